#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"
#include "ui/input/FloatingJoystick.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IInputService;

// The dialog that holds the scene's one on-screen joystick.
class JoystickDialog : public Dialog {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // set in the template
    engine::Ref<game::FloatingJoystick> floatingJoystick;

    static void Describe(engine::Schema<JoystickDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInputService& input);

    // None when the template has no joystick or it has been destroyed.
    game::FloatingJoystick* FloatingJoystick() const { return floatingJoystick.Get(); }
    // Only the layer's alpha changes; the dialog stays open.
    void Hide();
    void Show();

protected:
    // A stick held while the layer closes would keep the player walking.
    void BeforeClose() override;

private:
    void SetAlpha(float alpha);

    IInputService* input_ = nullptr;
};

}  // namespace game

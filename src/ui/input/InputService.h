#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "ui/input/FloatingJoystick.h"
#include "ui/input/IInputService.h"

namespace game {

// Reads the current scene's joystick every frame; the movement axes win whenever either of
// them is off zero. Without a UI manager or a joystick dialog there is no input.
class InputService : public IInputService, public engine::ITickable {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IInputService, engine::ITickable>;

    explicit InputService(UIManagerProvider& uiManagerProvider);

    engine::Event<bool>& OnInputToggle() override { return onInputToggle_; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override {
        return onInputDirectionChanged_;
    }
    bool InputExists() const override;
    engine::Vector2 InputDirection() const override { return inputDirection_; }
    bool Enabled() const override { return enabled_; }
    bool InputChanged() const override { return inputChanged_; }
    void SetInputChanged(bool changed) override { inputChanged_ = changed; }
    void Toggle(bool value) override;
    void ResetInput() override;
    bool IsTapReceived() const override;
    bool IsTapHeld() const override;
    bool IsTapReleased() const override;

    void Tick() override;

private:
    // The cached joystick while it lives, else the one of the current scene's joystick
    // dialog; looked up again at every use until one is found.
    FloatingJoystick* FindJoystick();

    UIManagerProvider& uiManagerProvider_;
    engine::Event<engine::Vector2> onInputDirectionChanged_;
    engine::Event<bool> onInputToggle_;
    engine::Vector2 inputDirection_;
    bool enabled_ = true;
    bool inputChanged_ = false;
    engine::Ref<FloatingJoystick> floatingJoystick_;
    // Kept for the whole run: a stick held while the game went to the background must not
    // keep steering once it comes back.
    engine::ScopedSubscription focus_;
};

}  // namespace game

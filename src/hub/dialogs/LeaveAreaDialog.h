#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace game {

class Button;
class ISounds;

// The floating confirmation to leave an area. Confirming runs the set action, if any, and
// always switches the music to exploring; the dialog does not close itself.
class LeaveAreaDialog final : public FloatingDialog {
public:
    engine::Ref<Button> confirmButton;

    static void Describe(engine::Schema<LeaveAreaDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    // Replaces the action the confirm runs.
    void SetupConfirmAction(std::function<void()> action) { confirmAction_ = std::move(action); }
    void OnConfirmClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ISounds* sounds_ = nullptr;
    std::function<void()> confirmAction_;
    engine::ScopedSubscription confirmClicked_;
};

}  // namespace game

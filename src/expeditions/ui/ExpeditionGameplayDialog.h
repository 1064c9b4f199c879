#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "expeditions/ui/BossWidget.h"
#include "expeditions/ui/LeaveExpeditionWidget.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {

// The in-run HUD over the main one: the leave widget and the pan-to-nearest-objective button.
// The play states close and reopen it with the main HUD; the finisher closes it at the end.
class ExpeditionGameplayDialog final : public Dialog {
public:
    engine::Ref<LeaveExpeditionWidget> leaveExpeditionWidget;
    engine::Ref<BossWidget> bossWidget;
    engine::Ref<Button> showNearestObjectiveButton;

    static void Describe(engine::Schema<ExpeditionGameplayDialog>& s) {
        s.Field("leaveExpeditionWidget", &ExpeditionGameplayDialog::leaveExpeditionWidget);
        s.Field("bossWidget", &ExpeditionGameplayDialog::bossWidget);
        s.Field("showNearestObjectiveButton",
                &ExpeditionGameplayDialog::showNearestObjectiveButton);
    }

    LeaveExpeditionWidget* LeaveExpedition() const { return leaveExpeditionWidget.Get(); }
    BossWidget* Boss() const { return bossWidget.Get(); }
    // Boss arenas and scripted enemy introductions switch the pan off and on.
    void SetPanInteractable(bool interactable) {
        if (Button* button = showNearestObjectiveButton.Get()) {
            button->SetInteractable(interactable, true);
        }
    }
};

}  // namespace game

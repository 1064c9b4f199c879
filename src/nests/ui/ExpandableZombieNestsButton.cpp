/*
 * Runs the nests entry in the expandable panel. Injection stores three services, enabling sets the
 * button's order and refreshes its dot, and a click toggles the panel and then opens the map
 * dialog. The dot is worked out from the services when CheckNotificationState runs; nothing here
 * polls for changes.
 */
#include "nests/ui/ExpandableZombieNestsButton.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

void ExpandableZombieNestsButton::Describe(engine::Schema<ExpandableZombieNestsButton>& s) {
    s.Base<ExpandableElementButton>();
    s.Field("notification", &ExpandableZombieNestsButton::notification);
}

void ExpandableZombieNestsButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableElementButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableZombieNestsButton::Construct);
}

void ExpandableZombieNestsButton::Construct(IUIManager& uiManager, IZombieNestsCoreFacade& core,
                                            ISkinsBattlepassFacade& battlepass) {
    uiManager_ = &uiManager;
    core_ = &core;
    battlepass_ = &battlepass;
}

void ExpandableZombieNestsButton::OnEnable() {
    ExpandableElementButton::OnEnable();
    SetOrder(kOrder);
    CheckNotificationState();
}

void ExpandableZombieNestsButton::CheckNotificationState() {
    if (engine::GameObject* dot = notification.Get()) {
        dot->SetActive(IsNotificationActive());
    }
}

// Construct sets the three pointers together, so testing core_ covers battlepass_ as well. Before
// injection the answer is false and the dot stays off. The checks stop at the first one that
// holds.
bool ExpandableZombieNestsButton::IsNotificationActive() const {
    if (core_ == nullptr) {
        return false;
    }
    return core_->PiggyBank().IsNotificationActive() ||
           battlepass_->Page().IsAnyRewardCanBeClaimed() ||
           core_->Levels().IsUncompletedLevelEnterAvailable();
}

void ExpandableZombieNestsButton::ClickPerformed() {
    if (ExpandableWidget* panel = GetExpandableWidget()) {
        panel->ToggleWidget();
    }
    // Opening is asynchronous and not waited for, so the click returns at once.
    if (uiManager_ != nullptr) {
        uiManager_->OpenDialogAsync<ZombieNestsMapDialog>().Forget();
    }
}

}  // namespace game

/*
 * Switches the loot tab between its start, in-progress and claim faces according to the scavenge
 * state. The state service's change event drives Refresh, which picks the face and has it update
 * itself. Process runs in between and only keeps the notification and the running progress bar
 * current. All of it hangs on the facade pointer, which stays null when a face is missing.
 */
#include "hub/scavengers/ui/ScavengersLootPage.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengeClaimWidget.h"
#include "hub/scavengers/ui/ScavengeInProgressWidget.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"

namespace game {

namespace {

// Tolerates an unset reference, so optional objects such as the notification need no check at the
// call.
void ShowLootFace(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ScavengersLootPage::Describe(engine::Schema<ScavengersLootPage>& s) {
    s.Field("lootNotification", &ScavengersLootPage::lootNotification);
    s.Field("focusResourceWidget", &ScavengersLootPage::focusResourceWidget);
    s.Field("startScavengeWidget", &ScavengersLootPage::startScavengeWidget);
    s.Field("scavengeInProgressWidget", &ScavengersLootPage::scavengeInProgressWidget);
    s.Field("scavengeClaimWidget", &ScavengersLootPage::scavengeClaimWidget);
}

void ScavengersLootPage::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersLootPage::Construct);
}

void ScavengersLootPage::Construct(IScavengersFacade& scavengers, ISceneService& scenes) {
    scavengers_ = &scavengers;
    subscriptions_.Clear();
    if (!startScavengeWidget || !scavengeInProgressWidget || !scavengeClaimWidget) {
        engine::log::Error("[ScavengersLootPage] " + gameObject()->Name() +
                           " misses one of its faces");
        // A null facade is the off switch: Refresh, Process and RefreshNotification all test it,
        // so the missing face is never dereferenced.
        scavengers_ = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    // Construct does not draw anything itself; the first face appears with the first state change
    // or a call to Refresh.
    subscriptions_.Add(scavengers.State().OnStateChange(), [this] { Refresh(); });
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void ScavengersLootPage::Refresh() {
    if (scavengers_ == nullptr) {
        return;
    }
    // The focus widget is closed on each refresh, whatever the state, so it does not stay open
    // over a face that has changed.
    if (focusResourceWidget) {
        focusResourceWidget->Close();
    }
    const ScavengeState state = scavengers_->State().GetScavengeState();
    // The holder object is switched, not the widget itself. The three tests name different states,
    // so at most one face is shown.
    ShowLootFace(startScavengeWidget->holder, state == ScavengeState::NotStarted);
    ShowLootFace(scavengeInProgressWidget->holder, state == ScavengeState::InProgress);
    ShowLootFace(scavengeClaimWidget->holder, state == ScavengeState::ReadyToClaim);
    switch (state) {
        case ScavengeState::ReadyToClaim:
            // The claim face loads its loot in a task that is not awaited, so the face can be
            // visible before its contents are.
            scavengeClaimWidget->ShowLoot().Forget();
            break;
        case ScavengeState::InProgress:
            scavengeInProgressWidget->RefreshProgressBar();
            break;
        case ScavengeState::NotStarted:
            startScavengeWidget->Refresh();
            break;
    }
}

void ScavengersLootPage::Process() {
    if (scavengers_ == nullptr) {
        return;
    }
    RefreshNotification();
    // Only a running scavenge has a bar that moves between state changes; the other faces are
    // drawn once by Refresh.
    if (scavengers_->State().GetScavengeState() == ScavengeState::InProgress) {
        scavengeInProgressWidget->RefreshProgressBar();
    }
}

// Has its own null check because OnDialogOpen calls it directly, without passing the one in
// Process.
void ScavengersLootPage::RefreshNotification() {
    if (scavengers_ != nullptr) {
        ShowLootFace(lootNotification,
                     scavengers_->State().GetScavengeState() == ScavengeState::ReadyToClaim);
    }
}

}  // namespace game

/*
 * Holds a chest that is shown but not yet unlocked. Entering it sets up the visuals and subscribes
 * to the player trigger and the unlock button; the trigger shows or hides the popup, and the
 * button moves the chest on to the rolling state. The subscriptions live in members, so they last
 * from OnEnter until a click or Exit resets them.
 */
#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/WorldGambleChestConfig.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "ui/core/Button.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

GambleChestWaitingForUnlockState::GambleChestWaitingForUnlockState(
    WorldGambleChestStateMachine& stateMachine, IAssets& assets, IConfigsService& configs)
    : GambleChestState(stateMachine), assets_(assets), configs_(configs) {}

void GambleChestWaitingForUnlockState::OnEnter(WorldGambleChest& chest) {
    chest.AddWaypoint();
    WorldGambleChestModularPopup* popup = chest.ModularPopup();
    // The raw pointer is tested again below: without a popup neither the trigger nor the button is
    // subscribed, while the animation and the asset warm-up still run.
    if (popup != nullptr) {
        popup->DisableAllStates();
    }
    if (WorldGambleChestAnimator* animator = chest.Animator()) {
        animator->HideArrow();
        // The appear animation gets Regular whatever type was rolled; the rolled type is used only
        // for the warm-up at the end.
        animator->PlayAppear(WorldGambleChestTypeId::Regular).Forget();
    }
    if (PlayerProximityTrigger* proximity = chest.PlayerProximityTriggerComponent()) {
        proximity->gameObject()->SetActive(false);
    }
    if (PlayerTrigger* trigger = chest.PlayerTriggerComponent(); trigger != nullptr && popup) {
        // The handlers outlive this call, so they hold a Ref and ask it for the popup on each
        // event instead of keeping the raw pointer.
        const engine::Ref<WorldGambleChestModularPopup> shown(popup);
        playerEnter_ = engine::ScopedSubscription(trigger->EnterTrigger, [shown] {
            if (WorldGambleChestModularPopup* target = shown.Get()) {
                target->Show();
                target->DisplayUnlockState().Forget();
            }
        });
        playerExit_ = engine::ScopedSubscription(trigger->ExitTrigger, [shown] {
            if (WorldGambleChestModularPopup* target = shown.Get()) {
                target->Hide();
            }
        });
    }
    if (Button* unlock = popup != nullptr ? popup->UnlockButton() : nullptr) {
        unlockClick_ =
            engine::ScopedSubscription(unlock->OnClick, [this] { HandleUnlockButtonClick(); });
    }
    WarmUpAssets(chest.Model().RolledGambleChestTypeId());
}

void GambleChestWaitingForUnlockState::HandleUnlockButtonClick() {
    // Dropped before the transition, so a second click cannot start rolling again.
    unlockClick_.Reset();
    if (Current() != nullptr) {
        // Entering the next state may release the machine's hold on this one; the local pointer
        // keeps the object alive until the call returns.
        const std::shared_ptr<IState> keep = shared_from_this();
        stateMachine_.Enter<GambleChestRollingState>(chest_);
    }
}

// Starts loading the visuals of the rolled type early and drops the result, so nothing here waits
// for it. A missing config, variation or prefab name just skips the load.
void GambleChestWaitingForUnlockState::WarmUpAssets(WorldGambleChestTypeId typeId) {
    const auto config = configs_.WorldGambleChestConfig();
    const WorldGambleChestVariation* variation =
        config != nullptr ? config->GetVariation(typeId) : nullptr;
    if (variation != nullptr && !variation->VisualsPrefab.empty()) {
        assets_
            .LoadAsync<const engine::Template>(variation->VisualsPrefab, IAssets::kCommonCategory)
            .Forget();
    }
}

// The click handler captures this object, so its subscription must not remain once the state is
// left.
void GambleChestWaitingForUnlockState::Exit() {
    playerEnter_.Reset();
    playerExit_.Reset();
    unlockClick_.Reset();
}

}  // namespace game

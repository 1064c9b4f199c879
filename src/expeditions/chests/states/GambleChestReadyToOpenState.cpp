/*
 * Waits for the player to open an unlocked chest. OnEnter shows the arrow and the ready look,
 * switches the proximity trigger on and subscribes to it; its OnTrigger event leads to the opening
 * state. Exit drops the subscriptions, then switches off the trigger and the arrow.
 */
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void GambleChestReadyToOpenState::OnEnter(WorldGambleChest& chest) {
    if (WorldGambleChestModularPopup* popup = chest.ModularPopup()) {
        popup->Hide();
        popup->DisableAllStates();
    }
    // Held as a Ref so that the callbacks below can copy it and look the animator up each time; a
    // raw pointer could outlive its object.
    const engine::Ref<WorldGambleChestAnimator> animator(chest.Animator());
    if (WorldGambleChestAnimator* shown = animator.Get()) {
        shown->ShowArrow();
        shown->PlayReadyToOpen();
    }
    PlayerProximityTrigger* proximity = chest.PlayerProximityTriggerComponent();
    // Without a trigger the chest still looks ready, but nothing in this state can open it.
    if (proximity == nullptr) {
        return;
    }
    proximity->gameObject()->SetActive(true);
    triggered_ = engine::ScopedSubscription(proximity->OnTrigger, [this] {
        if (Current() != nullptr) {
            // Exit resets the subscription this callback belongs to, and the machine may let go of
            // the state; the local reference keeps the state alive until the callback ends.
            const std::shared_ptr<IState> keep = shared_from_this();
            stateMachine_.Enter<GambleChestOpeningState>(chest_);
        }
    });
    // The arrow guides a player from afar, so it hides while the player is inside the trigger and
    // returns when they leave.
    entered_ = engine::ScopedSubscription(proximity->OnEnterTrigger(), [animator] {
        if (WorldGambleChestAnimator* shown = animator.Get()) {
            shown->HideArrow();
        }
    });
    left_ = engine::ScopedSubscription(proximity->OnExitTrigger(), [animator] {
        if (WorldGambleChestAnimator* shown = animator.Get()) {
            shown->ShowArrow();
        }
    });
}

void GambleChestReadyToOpenState::Exit() {
    // Dropped before the trigger is switched off, so that doing so cannot call back into a state
    // being left.
    triggered_.Reset();
    entered_.Reset();
    left_.Reset();
    WorldGambleChest* chest = chest_.Get();
    if (chest == nullptr) {
        return;
    }
    if (PlayerProximityTrigger* proximity = chest->PlayerProximityTriggerComponent()) {
        proximity->gameObject()->SetActive(false);
    }
    if (WorldGambleChestAnimator* animator = chest->Animator()) {
        animator->HideArrow();
    }
}

}  // namespace game

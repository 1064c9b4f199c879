/*
 * Closes the chest down on entering the used state: the opening animation starts, the popup and
 * both player triggers go away, and the chest leaves its waypoint and registration. Each component
 * is optional, so a chest lacking one still runs the remaining steps.
 */
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void GambleChestUsedState::OnEnter(WorldGambleChest& chest) {
    if (WorldGambleChestAnimator* animator = chest.Animator()) {
        // The animation is started and not awaited, so everything below runs while it may still be
        // playing.
        animator->PlayOpen(chest.Model().RolledGambleChestTypeId()).Forget();
        animator->HideArrow();
    }
    if (WorldGambleChestModularPopup* popup = chest.ModularPopup()) {
        popup->Hide();
        popup->DisableAllStates();
    }
    if (PlayerProximityTrigger* proximity = chest.PlayerProximityTriggerComponent()) {
        proximity->gameObject()->SetActive(false);
    }
    if (PlayerTrigger* trigger = chest.PlayerTriggerComponent()) {
        trigger->gameObject()->SetActive(false);
    }
    if (ResourceBehaviour* owner = chest.OwnerResourceBehaviour()) {
        owner->ToggleIndestructible(false);
    }
    // Counterpart of the AddWaypoint call made when the chest began waiting for its unlock.
    chest.RemoveWaypoint();
    chest.Unregister();
}

}  // namespace game

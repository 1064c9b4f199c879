/*
 * Feeds spent currency and fuel into the challenge counts. The constructor subscribes to the
 * inventory's removed event, and HandleOnResourceRemoved maps the resource key to a trigger,
 * ignoring other keys.
 */
#include "liveops/challenges/handlers/ChallengeResourceRemovedHandler.h"

#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "persistence/records/Resource.h"

namespace game {

ChallengeResourceRemovedHandler::ChallengeResourceRemovedHandler(IChallengesFacade& facade,
                                                                 IInventory& inventory)
    : facade_(facade), inventory_(inventory) {
    removed_ = engine::ScopedSubscription(
        inventory_.OnResourceRemoved(),
        [this](Resource& resource, int amount) { HandleOnResourceRemoved(resource, amount); });
}

// The inventory reports a loss as a change of 0 or less; the facade counts its size.
void ChallengeResourceRemovedHandler::HandleOnResourceRemoved(Resource& resource, int amount) {
    // Changes made while the inventory sets up its stock are not spending by the player.
    if (inventory_.InitializingResources()) {
        return;
    }
    // The amount goes on with its sign: 5 units of Gas lost arrive as -5 and are passed as -5, so
    // the sign must be dealt with behind IncreaseTrigger, not here.
    if (resource.Key() == "Gas") {
        facade_.IncreaseTrigger(ChallengeTrigger::Use_Fuel, amount);
    } else if (resource.Key() == "currency_coins") {
        facade_.IncreaseTrigger(ChallengeTrigger::Spend_Soft_Currency, amount);
    } else if (resource.Key() == "currency_gems") {
        facade_.IncreaseTrigger(ChallengeTrigger::Spend_Hard_Currency, amount);
    }
}

}  // namespace game

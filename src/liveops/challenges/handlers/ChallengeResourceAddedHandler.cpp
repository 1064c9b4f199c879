/*
 * Feeds currency gains into the challenge counts. The constructor subscribes to the inventory's
 * added event, and HandleOnResourceAdded picks the trigger by resource key.
 */
#include "liveops/challenges/handlers/ChallengeResourceAddedHandler.h"

#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "persistence/records/Resource.h"

namespace game {

ChallengeResourceAddedHandler::ChallengeResourceAddedHandler(IChallengesFacade& facade,
                                                             IInventory& inventory)
    : facade_(facade), inventory_(inventory) {
    added_ = engine::ScopedSubscription(
        inventory_.OnResourceAdded(),
        [this](Resource& resource, int amount) { HandleOnResourceAdded(resource, amount); });
}

void ChallengeResourceAddedHandler::HandleOnResourceAdded(Resource& resource, int amount) {
    // Stock restored from the save is no new gain; counting it would add old income to the
    // progress again.
    if (inventory_.InitializingResources()) {
        return;
    }
    // The amount is counted, not the event: a gain of 250 coins raises its trigger by 250.
    if (resource.Key() == "currency_coins") {
        facade_.IncreaseTrigger(ChallengeTrigger::Gain_Soft_Currency, amount);
    } else if (resource.Key() == "currency_gems") {
        facade_.IncreaseTrigger(ChallengeTrigger::Gain_Hard_Currency, amount);
    }
}

}  // namespace game

/*
 * Runs one step of automatic collection: compare stock with limit, stop or resume the converter,
 * then claim what is ready. Without a connection the step changes nothing.
 */
#include "economy/converters/ProduceAutoProccessor.h"

#include "economy/converters/ProduceConverter.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

ProduceAutoProccessor::ProduceAutoProccessor(ProduceConverter& converter, IInventory& inventory,
                                             ITimeService& timeService)
    : converter_(converter), inventory_(inventory), timeService_(timeService) {}

void ProduceAutoProccessor::Process(float&) {
    if (!timeService_.HasConnection()) {
        return;
    }
    ProcessIsLimitReached();
    // Passes on the limit just computed and must precede the claim test: a stopped converter
    // reports 0 units, and resuming restarts its unit.
    converter_.SetIsStopped(isInventoryLimitReached_);
    if (CanBeClaimed()) {
        converter_.Claim();
    }
}

void ProduceAutoProccessor::ProcessIsLimitReached() {
    const Resource* held = inventory_.GetResource(converter_.Config().Identifier());
    // A resource missing from the inventory counts as 0 held.
    isInventoryLimitReached_ =
        (held != nullptr ? held->Amount() : 0) >= converter_.GetProduceLimit();
}

bool ProduceAutoProccessor::CanBeClaimed() {
    return !isInventoryLimitReached_ && !converter_.IsStopped() &&
           converter_.GetProducedAmount() > 0;
}

}  // namespace game

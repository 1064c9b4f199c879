/*
 * Builds the two offer row pools, each passing its own name to the shared base. The interface
 * destructors need bodies even though the classes are abstract, because destroying a pool runs
 * them too.
 */
#include "economy/ui/OfferItemsPools.h"

namespace game {

ITraderOfferItemsPool::~ITraderOfferItemsPool() = default;
ITrainOfferItemsPool::~ITrainOfferItemsPool() = default;

TraderOfferItemsPool::TraderOfferItemsPool(IUiFactory& uiFactory, engine::World& world,
                                           engine::Scene& scene)
    : UiFactoryPool(uiFactory, world, scene, "TraderOfferItemsPool") {}
TraderOfferItemsPool::~TraderOfferItemsPool() = default;

TrainOfferItemsPool::TrainOfferItemsPool(IUiFactory& uiFactory, engine::World& world,
                                         engine::Scene& scene)
    : UiFactoryPool(uiFactory, world, scene, "TrainOfferItemsPool") {}
TrainOfferItemsPool::~TrainOfferItemsPool() = default;

}  // namespace game

#pragma once

#include "assets/pools/UiFactoryPool.h"
#include "economy/EconomyUiElements.h"

namespace game {

// The trader dialog's offer rows: a free one is reused, else the UI factory makes one.
class ITraderOfferItemsPool {
public:
    virtual ~ITraderOfferItemsPool();
    virtual engine::Task<TraderOfferWidget*> Take() = 0;
    virtual void Put(TraderOfferWidget* item) = 0;
};

// The train offers of the same dialog, likewise.
class ITrainOfferItemsPool {
public:
    virtual ~ITrainOfferItemsPool();
    virtual engine::Task<TrainOfferWidget*> Take() = 0;
    virtual void Put(TrainOfferWidget* item) = 0;
};

class TraderOfferItemsPool final : public UiFactoryPool<TraderOfferWidget, ITraderOfferItemsPool,
                                                        &IUiFactory::CreateTraderOfferWidget> {
public:
    TraderOfferItemsPool(IUiFactory& uiFactory, engine::World& world, engine::Scene& scene);
    ~TraderOfferItemsPool() override;
    void Put(TraderOfferWidget* item) override { AbstractPool::Put(item); }
};

class TrainOfferItemsPool final : public UiFactoryPool<TrainOfferWidget, ITrainOfferItemsPool,
                                                       &IUiFactory::CreateTrainOfferWidget> {
public:
    TrainOfferItemsPool(IUiFactory& uiFactory, engine::World& world, engine::Scene& scene);
    ~TrainOfferItemsPool() override;
    void Put(TrainOfferWidget* item) override { AbstractPool::Put(item); }
};

}  // namespace game

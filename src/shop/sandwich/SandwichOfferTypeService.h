#pragma once

#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

class IConfigsService;
class IFeatureUnlocks;
class ITimeService;

// The current sandwich kind. The first active window after the stored one has run out moves
// one place on in the remote order; the place indexes the whole order but selects from the
// kinds whose feature is unlocked.
class SandwichOfferTypeService final : public ISandwichOfferTypeService,
                                       public engine::IDisposable {
public:
    using Deps = engine::Deps<ISandwichOfferSaveService, ISandwichOfferTimeService, ITimeService,
                              IConfigsService, IFeatureUnlocks>;
    using Contracts = engine::Contracts<ISandwichOfferTypeService, engine::IDisposable>;

    SandwichOfferTypeService(ISandwichOfferSaveService& saves, ISandwichOfferTimeService& window,
                             ITimeService& time, IConfigsService& configs,
                             IFeatureUnlocks& featureUnlocks);

    OfferTypeId CurrentOfferTypeId() const override { return current_; }
    void CheckForOfferTypeSwitch() override;
    engine::Event<OfferTypeId>& OnOfferTypeChanged() override { return typeChanged_; }
    void Dispose() override { activityChanged_.Reset(); }

    // The place `priorityIndex` wraps to in a list of `count`: at or past the end is 0, and a
    // negative one (a change of kind made while the order was empty) is 0 too; -1 when the
    // list is empty.
    static int GetOfferIndexByPriority(int priorityIndex, int count);

private:
    OfferTypeId GetOfferTypeByPriority();
    std::vector<OfferTypeId> Order();

    ISandwichOfferSaveService& saves_;
    ISandwichOfferTimeService& window_;
    ITimeService& time_;
    IConfigsService& configs_;
    IFeatureUnlocks& unlocks_;
    OfferTypeId current_ = OfferTypeId::Unknown;
    engine::Event<OfferTypeId> typeChanged_;
    engine::ScopedSubscription activityChanged_;
};

}  // namespace game

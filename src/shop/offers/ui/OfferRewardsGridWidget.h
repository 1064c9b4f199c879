#pragma once

#include <memory>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IUiPool;
class RewardPackWidget;
class StoreProductConfig;

// The grid of a product's rewards: one pooled reward widget per pack, in the offer's look,
// handed back to the pool on the next set-up.
class OfferRewardsGridWidget final : public Widget {
public:
    engine::Ref<engine::Transform> content;  // the grid's parent, set in the template

    static void Describe(engine::Schema<OfferRewardsGridWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool);

    // One widget after the other; a pool that gives none ends the fill, logged, with the
    // widgets placed so far kept.
    engine::Task<void> Setup(OfferTypeId offerTypeId,
                             std::shared_ptr<const StoreProductConfig> config);
    const std::vector<RewardPackWidget*>& GetRewardPackWidgets() const {
        return resourcePackRewards_;
    }

private:
    IUiPool* uiPool_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    std::vector<RewardPackWidget*> resourcePackRewards_;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "config/records/RaceEventPlaceRewardConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class IItemWidgetUiPool;
class IRewardService;
class ItemWidget;
struct RewardPack;

// One place's row of the rewards panel: a 100 x 100 item cell per reward pack, from the item
// widget pool.
class RaceEventPlaceRewardsWidget final : public Widget {
public:
    static constexpr float ITEM_WIDGET_SIZE = 100.0F;

    // Set in the template.
    RaceEventPlaceTypeId placeTypeId = RaceEventPlaceTypeId::Unknown;
    engine::Ref<engine::RectTransform> rewardsParent;

    static void Describe(engine::Schema<RaceEventPlaceRewardsWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IItemWidgetUiPool& itemWidgetUiPool, IConfigsService& configsService,
                   IRewardService& rewardService);

    RaceEventPlaceTypeId TypeId() const { return placeTypeId; }
    void Setup(const RaceEventPlaceRewardConfig& config);
    // Every cell back to the pool; cells still being taken follow them.
    void Cleanup();
    void ShowRewards(const RaceEventPlaceRewardConfig& config);
    const std::vector<ItemWidget*>& ItemWidgets() const { return itemWidgets_; }

private:
    engine::Task<void> SetupReward(RewardPack pack);
    void SetupPosition(ItemWidget& cell);

    IItemWidgetUiPool* pool_ = nullptr;
    IRewardService* rewards_ = nullptr;
    std::vector<ItemWidget*> itemWidgets_;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

// The rewards of the four places, from their place reward configurations; a place without one
// leaves its row empty.
class RaceEventRewardInfoWidget final : public Widget {
public:
    // Set in the template.
    engine::Ref<Button> closeButton;
    engine::Ref<Button> secondaryCloseButton;
    std::vector<engine::Ref<RaceEventPlaceRewardsWidget>> rewardsWidgets;

    static void Describe(engine::Schema<RaceEventRewardInfoWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    void Setup();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IConfigsService* configs_ = nullptr;
    engine::SubscriptionBag closes_;
};

}  // namespace game

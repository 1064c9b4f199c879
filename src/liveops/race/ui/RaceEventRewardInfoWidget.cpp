/*
 * Fills a panel of reward rows with item cells borrowed from a shared pool. The panel's Setup
 * empties each row, looks up the configuration for that row's place and passes it on, and the row
 * then starts one coroutine per reward pack. Each coroutine waits for a cell, then places, fills
 * and records it. Cleanup raises the row's generation counter, which tells a coroutine that
 * resumes late that its showing is over and its cell must go back.
 */
#include "liveops/race/ui/RaceEventRewardInfoWidget.h"

#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ItemPack.h"
#include "config/records/RewardPack.h"
#include "economy/resources/IRewardService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Button.h"
#include "ui/widgets/IItemWidgetUiPool.h"
#include "ui/widgets/ItemWidget.h"

namespace game {
namespace {

// An empty address gives a null sprite instead of a sprite object that names nothing.
std::shared_ptr<const engine::Sprite> RewardSprite(const std::string& address) {
    return address.empty()
               ? nullptr
               : std::make_shared<const engine::Sprite>(engine::Sprite{address, {}, 100.0F});
}

}  // namespace

void RaceEventPlaceRewardsWidget::Describe(engine::Schema<RaceEventPlaceRewardsWidget>& s) {
    s.Field("placeTypeId", &RaceEventPlaceRewardsWidget::placeTypeId);
    s.Field("rewardsParent", &RaceEventPlaceRewardsWidget::rewardsParent);
}

void RaceEventPlaceRewardsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventPlaceRewardsWidget::Construct);
}

void RaceEventPlaceRewardsWidget::Construct(IItemWidgetUiPool& itemWidgetUiPool, IConfigsService&,
                                            IRewardService& rewardService) {
    pool_ = &itemWidgetUiPool;
    rewards_ = &rewardService;
}

void RaceEventPlaceRewardsWidget::Setup(const RaceEventPlaceRewardConfig& config) {
    Cleanup();
    ShowRewards(config);
}

void RaceEventPlaceRewardsWidget::Cleanup() {
    // A SetupReward still waiting for its cell kept the old number. If it started at 3 and this
    // makes it 4, it returns its cell instead of adding it to the next showing.
    ++*generation_;
    if (pool_ != nullptr) {
        for (ItemWidget* cell : itemWidgets_) {
            pool_->Put(cell);
        }
    }
    // Without this, the next Cleanup would put the same cells into the pool a second time.
    itemWidgets_.clear();
}

// Adds to whatever the row already holds, so Cleanup has to come first, as in both Setup methods.
// The tasks run independently, and itemWidgets_ follows the order in which they finish.
void RaceEventPlaceRewardsWidget::ShowRewards(const RaceEventPlaceRewardConfig& config) {
    for (const RewardPack& pack : config.rewards) {
        SetupReward(pack).Forget();
    }
}

// The pack is taken by value because the coroutine can outlive the configuration that ShowRewards
// iterates over.
engine::Task<void> RaceEventPlaceRewardsWidget::SetupReward(RewardPack pack) {
    if (pool_ == nullptr || rewards_ == nullptr) {
        co_return;
    }
    // The widget may be destroyed during the wait. The watch, the shared counter and the pool
    // pointer are therefore kept as locals, so the check after the wait reads no member.
    const engine::LifetimeWatch alive = Watch();
    const std::shared_ptr<int> generation = generation_;
    const int expected = *generation;
    IItemWidgetUiPool* pool = pool_;
    ItemWidget* cell = co_await pool->Take();
    if (cell == nullptr) {
        co_return;
    }
    // Taken for a showing that was cleaned up meanwhile.
    if (alive.Expired() || *generation != expected) {
        pool->Put(cell);
        co_return;
    }
    SetupPosition(*cell);
    const std::unique_ptr<ItemPack> item = pack.ToItemPack();
    // A pack that converts to no item still gets a cell, filled from a default CustomItemData.
    const CustomItemData data = item != nullptr ? rewards_->ParseReward(*item) : CustomItemData{};
    cell->Setup(RewardSprite(data.icon), RewardSprite(data.background), std::to_string(data.count),
                nullptr);
    // Nothing suspends between the generation check and this line, so the cell is recorded under
    // the showing it was taken for.
    itemWidgets_.push_back(cell);
}

void RaceEventPlaceRewardsWidget::SetupPosition(ItemWidget& cell) {
    engine::Transform* parent = rewardsParent.Get() != nullptr
                                    ? static_cast<engine::Transform*>(rewardsParent.Get())
                                    : transform();
    cell.transform()->SetParent(parent, false);
    // Reset after the parent is set, since local values are relative to the parent and a pooled
    // cell may carry its earlier placement.
    cell.transform()->ResetLocal();
    if (engine::RectTransform* rect = cell.GetRectTransform()) {
        rect->SetSizeDelta(engine::Vector2(ITEM_WIDGET_SIZE, ITEM_WIDGET_SIZE));
    }
}

void RaceEventRewardInfoWidget::Describe(engine::Schema<RaceEventRewardInfoWidget>& s) {
    s.Field("closeButton", &RaceEventRewardInfoWidget::closeButton);
    s.Field("secondaryCloseButton", &RaceEventRewardInfoWidget::secondaryCloseButton);
    s.Field("rewardsWidgets", &RaceEventRewardInfoWidget::rewardsWidgets);
}

void RaceEventRewardInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventRewardInfoWidget::Construct);
}

void RaceEventRewardInfoWidget::Construct(IConfigsService& configsService) {
    configs_ = &configsService;
}

void RaceEventRewardInfoWidget::OnEnable() {
    // Enabling again must not leave two handlers on one button.
    closes_.Clear();
    for (const auto& button : {closeButton, secondaryCloseButton}) {
        if (Button* live = button.Get()) {
            closes_.Add(live->OnClick, [this] { Close(); });
        }
    }
}

void RaceEventRewardInfoWidget::OnDisable() {
    closes_.Clear();
}

void RaceEventRewardInfoWidget::Setup() {
    if (configs_ != nullptr) {
        for (const auto& row : rewardsWidgets) {
            RaceEventPlaceRewardsWidget* live = row.Get();
            if (live == nullptr) {
                continue;
            }
            // Runs before the lookup, so a place without a configuration does not keep the cells
            // of the previous showing.
            live->Cleanup();
            if (const auto config = configs_->GetRaceEventPlaceRewardConfig(live->TypeId())) {
                live->ShowRewards(*config);
            }
        }
    }
    gameObject()->SetActive(true);
}

// Only hides the panel. The rows keep their cells out of the pool until a later Cleanup.
void RaceEventRewardInfoWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game

/*
 * Shows a boss's limited rewards as pooled tiles, each with the grants received out of its
 * maximum. Setup empties the row, waits for the reward packs, has them planned into tiles, takes
 * and fills a pool tile for each plan entry, and at the end writes the granted counts. It can be
 * overtaken at each wait, so a superseded run hands back the tile it just took and stops; the
 * tiles it had placed are in the lists, where the newer run's Cleanup has already returned them.
 */
#include "expeditions/bosses/BossLimitedRewardsWidget.h"

#include <memory>
#include <string>

#include "assets/pools/IUiPool.h"
#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/records/ItemPacks.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "expeditions/bosses/BossLimitedRewardTiles.h"
#include "expeditions/bosses/LimitedRewardTiles.h"

namespace game {

namespace {

// A new tile pops in: a short punch of its scale and a wobble.
void AnimateReward(engine::Transform& tile) {
    // Tweens left from an earlier use are killed before the scale is set to one, so they cannot
    // move the tile away from the size the punch starts from.
    engine::TweenManager::Current().KillTarget(&tile, true);
    tile.SetLocalScale(engine::Vector3::one);
    engine::DoPunchScale(tile, {0.03F, 0.03F, 0.03F}, 0.35F, 2, 1.0F).SetUpdate(true);
    engine::DoShakeRotation(tile, 0.1F, {1.5F, 1.5F, 1.5F}, 2, 90.0F, true).SetUpdate(true);
}

}  // namespace

void BossLimitedRewardsWidget::Describe(engine::Schema<BossLimitedRewardsWidget>& s) {
    s.Field("rewardsContent", &BossLimitedRewardsWidget::rewardsContent);
}

void BossLimitedRewardsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossLimitedRewardsWidget::Construct);
}

void BossLimitedRewardsWidget::Construct(IUiPool& uiPool, IBossFacade& bossFacade,
                                         IConfigsService& configs) {
    uiPool_ = &uiPool;
    bossFacade_ = &bossFacade;
    configs_ = &configs;
}

void BossLimitedRewardsWidget::Cleanup() {
    for (const auto& tile : unlockedResources_) {
        uiPool_->Put(tile.Get());
    }
    for (const auto& tile : unlockedEquipment_) {
        uiPool_->Put(tile.Get());
    }
    unlockedResources_.clear();
    unlockedEquipment_.clear();
}

void BossLimitedRewardsWidget::Place(engine::Component& tile) {
    engine::Transform* parent =
        rewardsContent.Get() != nullptr ? rewardsContent.Get() : transform();
    tile.transform()->SetParent(parent, false);
    tile.transform()->SetLocalPosition(engine::Vector3::zero);
    tile.transform()->SetLocalScale(engine::Vector3::one);
    AnimateReward(*tile.transform());
}

engine::Task<void> BossLimitedRewardsWidget::Setup(EnemyType enemyType, int difficultyLevel) {
    const engine::LifetimeWatch alive = Watch();
    const int setup = ++setups_;
    // Checked after every wait. Each call raises setups_, so when a second call starts during the
    // first, only the one numbered 2 goes on.
    const auto superseded = [&] { return alive.Expired() || setup != setups_; };
    // Runs before the first wait, so the old tiles leave the row at once instead of staying until
    // the packs arrive.
    Cleanup();
    const auto packs =
        co_await bossFacade_->Rewards().GetAllRewards(enemyType, difficultyLevel, {});
    if (superseded()) {
        co_return;
    }
    // Prefers the pack's own config, then the one found for its resource type, and gives an empty
    // key when neither exists.
    const auto keyOf = [this](const ResourcePack& pack) -> std::string {
        if (const ResourceBaseConfig* config = pack.resource.Get()) {
            return config->key;
        }
        const auto byType = configs_->GetResourceConfig(pack.resourceType);
        return byType != nullptr ? byType->key : std::string();
    };
    for (const LimitedRewardTile& plan : PlanLimitedRewardTiles(packs, keyOf)) {
        if (plan.equipment) {
            BossLimitedEquipmentRewardWidget* tile =
                co_await uiPool_->TakeBossLimitedEquipmentRewardWidget();
            if (superseded()) {
                uiPool_->Put(tile);
                co_return;
            }
            if (tile != nullptr) {
                Place(*tile);
                // The cast is unchecked, so plan.equipment must agree with the real type of the
                // pack. Received starts at 0 until the counts are written below.
                tile->Setup(std::static_pointer_cast<const EquipmentPack>(plan.pack), *configs_,
                            *GetUIManager(), 0, plan.maxAmount);
                unlockedEquipment_.emplace_back(tile);
            }
            continue;
        }
        BossLimitedResourceRewardWidget* tile =
            co_await uiPool_->TakeBossLimitedResourceRewardWidget();
        if (superseded()) {
            uiPool_->Put(tile);
            co_return;
        }
        if (tile != nullptr) {
            Place(*tile);
            auto pack = std::static_pointer_cast<const ResourcePack>(plan.pack);
            const ResourceBaseConfig* config = pack->resource.Get();
            // The lookup is skipped when the pack names a config itself. Its result is held in a
            // local so that the config lives while its icon is copied.
            const auto byType =
                config == nullptr ? configs_->GetResourceConfig(pack->resourceType) : nullptr;
            const SpriteAddress icon = config != nullptr   ? config->Icon()
                                       : byType != nullptr ? byType->Icon()
                                                           : SpriteAddress();
            tile->Setup(std::move(pack), icon, 0, plan.maxAmount);
            unlockedResources_.emplace_back(tile);
        }
    }
    // No wait follows from here on, so another Setup cannot interleave while the counts are
    // written. A tile planned for 3 with 2 granted goes from "0 / 3" to "2 / 3".
    IBossRewardsService& rewards = bossFacade_->Rewards();
    const EnemyType current = bossFacade_->CurrentBossType();
    for (const auto& tile : unlockedResources_) {
        if (tile) {
            tile->SetReceivedAmount(rewards.GetRewardGrantedCount(*tile->Pack(), current));
        }
    }
    for (const auto& tile : unlockedEquipment_) {
        if (tile) {
            tile->SetReceivedAmount(
                rewards.GetRewardGrantedCount(*tile->GetEquipmentPack(), current));
        }
    }
}

}  // namespace game

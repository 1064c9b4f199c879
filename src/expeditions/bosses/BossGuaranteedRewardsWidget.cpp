/*
 * Fills the guaranteed drops in two parts with different lives. Setup returns the old coins tile,
 * starts SetupTiles without waiting for it to finish and then writes the item find, so the number
 * can appear before the tiles. SetupTiles builds the fixed tiles on the first run that has a loot
 * table, then takes a coins tile for the given level. Because runs can overlap at the waits,
 * setups_ lets only the newest keep its coins tile.
 */
#include "expeditions/bosses/BossGuaranteedRewardsWidget.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/balance/ItemHolders.h"
#include "config/records/LootTableConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "ui/widgets/RewardPackTiles.h"

namespace game {

namespace {

// By its resource, so the tile's tooltip can tell what it holds.
void ShowResource(ResourcePackReward& tile, const std::string& key, int amount) {
    ResourceHolder holder;
    holder.key = key;
    holder.count = amount;
    tile.Setup(holder);
}

}  // namespace

void BossGuaranteedRewardsWidget::Describe(engine::Schema<BossGuaranteedRewardsWidget>& s) {
    s.Field("rewardsContent", &BossGuaranteedRewardsWidget::rewardsContent);
    s.Field("itemFindText", &BossGuaranteedRewardsWidget::itemFindText);
}

void BossGuaranteedRewardsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossGuaranteedRewardsWidget::Construct);
}

void BossGuaranteedRewardsWidget::Construct(IUiPool& uiPool, IBossFacade& bossFacade,
                                            IConfigsService& configs) {
    uiPool_ = &uiPool;
    bossFacade_ = &bossFacade;
    configs_ = &configs;
    // The TrainBoss table is the template whichever boss is current; the coins and item find
    // amounts use the current boss type instead. The table may be null here, and Setup then asks
    // again.
    lootTable_ = configs.GetLootTableConfig(EnemyType::TrainBoss);
}

// A pooled tile can arrive with values from earlier use, so its local position and scale are
// reset, after the parent is set because both are relative to it. Without a rewardsContent the
// tile goes under the widget itself.
void BossGuaranteedRewardsWidget::Place(engine::Component& tile) {
    engine::Transform* parent =
        rewardsContent.Get() != nullptr ? rewardsContent.Get() : transform();
    tile.transform()->SetParent(parent, false);
    tile.transform()->SetLocalPosition(engine::Vector3::zero);
    tile.transform()->SetLocalScale(engine::Vector3::one);
}

void BossGuaranteedRewardsWidget::Setup(int levelNumber) {
    uiPool_->Put(coins_.Get());
    coins_.Reset();
    if (lootTable_ == nullptr) {
        lootTable_ = configs_->GetLootTableConfig(EnemyType::TrainBoss);
    }
    SetupTiles(levelNumber).Forget();
    if (engine::Text* text = itemFindText.Get()) {
        text->SetText(std::to_string(bossFacade_->Calculator().CalculateFinalItemFindForDifficulty(
            bossFacade_->CurrentBossType(), levelNumber)));
    }
}

engine::Task<void> BossGuaranteedRewardsWidget::SetupTiles(int levelNumber) {
    const engine::LifetimeWatch alive = Watch();
    const int setup = ++setups_;
    // This return comes before fixedTilesBuilt_ is set, so a later call that finds the table still
    // builds the fixed tiles.
    if (lootTable_ == nullptr) {
        co_return;
    }
    // The fixed tiles are built once, even when the table lacks one of their kinds.
    if (!fixedTilesBuilt_) {
        // Set before the wait: a second call arriving during the build would otherwise build the
        // same tiles again.
        fixedTilesBuilt_ = true;
        co_await BuildFixedTiles();
        if (alive.Expired()) {
            co_return;
        }
    }
    // Several coin rows still give a single tile, whose amount comes from the calculator and not
    // from the row.
    bool hasCoins = false;
    for (const LootDropData& row : lootTable_->loot) {
        hasCoins = hasCoins || row.lootType == LootType::BossLevelBasedCoins;
    }
    if (!hasCoins) {
        co_return;
    }
    ResourcePackReward* coins = co_await uiPool_->TakeBossGuaranteedResourceReward();
    if (alive.Expired() || setup != setups_) {
        uiPool_->Put(coins);
        co_return;
    }
    if (coins == nullptr) {
        co_return;
    }
    Place(*coins);
    // Puts the coins in front of the fixed tiles, although they are taken after them.
    coins->transform()->SetSiblingIndex(0);
    ShowResource(*coins, kCoinsKey,
                 bossFacade_->Calculator().CalculateGuaranteedCoinsAmount(
                     bossFacade_->CurrentBossType(), levelNumber));
    coins_ = coins;
}

engine::Task<void> BossGuaranteedRewardsWidget::BuildFixedTiles() {
    const engine::LifetimeWatch alive = Watch();
    // A copy of the shared pointer keeps the table, and the row being read, alive across the waits
    // in the loop.
    const std::shared_ptr<const LootTableConfig> table = lootTable_;
    for (const LootDropData& row : table->loot) {
        if (row.lootType == LootType::Equipment) {
            AnyEquipmentPackReward* tile = co_await uiPool_->TakeAnyEquipmentRewardItem();
            if (alive.Expired()) {
                co_return;
            }
            if (tile != nullptr) {
                Place(*tile);
                tile->Setup(row.amount,
                            {ItemQuality::Common, ItemQuality::Fine, ItemQuality::Great});
                equipmentRewards_.emplace_back(tile);
            }
            continue;
        }
        // Rows of Equipment, BossLevelBasedCoins and DogTag give two fixed tiles, since the coins
        // row finds no key here.
        const char* key = row.lootType == LootType::PreferredScrap ? "material_scrap_random"
                          : row.lootType == LootType::PerkBooster  ? "PerkBooster"
                          : row.lootType == LootType::DogTag       ? "DogTag"
                                                                   : nullptr;
        if (key == nullptr) {
            continue;  // coins come last; the other kinds show nothing here
        }
        ResourcePackReward* tile = co_await uiPool_->TakeBossGuaranteedResourceReward();
        if (alive.Expired()) {
            co_return;
        }
        if (tile != nullptr) {
            Place(*tile);
            ShowResource(*tile, key, row.amount);
            resourceRewards_.emplace_back(tile);
        }
    }
    for (const engine::Ref<AnyEquipmentPackReward>& tile : equipmentRewards_) {
        if (auto* layout = tile ? tile->GetComponent<engine::LayoutElement>() : nullptr) {
            engine::LayoutElement::Sizes sizes = layout->GetSizes();
            sizes.preferredWidth = REWARD_LAYOUT_ELEMENT_SIZE;
            sizes.preferredHeight = REWARD_LAYOUT_ELEMENT_SIZE;
            layout->SetSizes(sizes);
        }
    }
}

}  // namespace game

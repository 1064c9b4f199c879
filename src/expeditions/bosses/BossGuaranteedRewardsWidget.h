#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class AnyEquipmentPackReward;
class IBossFacade;
class IConfigsService;
class IUiPool;
class LootTableConfig;
class ResourcePackReward;

// What every boss always drops, from one template loot table: the fixed tiles stay for the
// widget's life, the coins tile and the item find follow the difficulty. A newer set-up
// supersedes one still waiting for its coins tile.
class BossGuaranteedRewardsWidget final : public Widget {
public:
    static constexpr float REWARD_LAYOUT_ELEMENT_SIZE = 130.0F;
    static constexpr const char* kCoinsKey = "currency_coins";

    engine::Ref<engine::RectTransform> rewardsContent;
    engine::Ref<engine::Text> itemFindText;

    static void Describe(engine::Schema<BossGuaranteedRewardsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IUiPool& uiPool, IBossFacade& bossFacade, IConfigsService& configs);

    void Setup(int levelNumber);

    const ResourcePackReward* CoinsTile() const { return coins_.Get(); }
    std::size_t FixedTiles() const { return resourceRewards_.size() + equipmentRewards_.size(); }
    const std::vector<engine::Ref<AnyEquipmentPackReward>>& EquipmentTiles() const {
        return equipmentRewards_;
    }

private:
    engine::Task<void> SetupTiles(int levelNumber);
    engine::Task<void> BuildFixedTiles();
    void Place(engine::Component& tile);

    IUiPool* uiPool_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    std::shared_ptr<const LootTableConfig> lootTable_;
    std::vector<engine::Ref<ResourcePackReward>> resourceRewards_;
    std::vector<engine::Ref<AnyEquipmentPackReward>> equipmentRewards_;
    engine::Ref<ResourcePackReward> coins_;
    bool fixedTilesBuilt_ = false;
    int setups_ = 0;
};

}  // namespace game

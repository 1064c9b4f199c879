/*
 * Implements the reward contract on four injected services. The public grant methods bring their
 * input into holder form and pass it to the private Grant, whose helpers change the inventory. The
 * stock itself lives there; the only state kept here is the event.
 */
#pragma once

#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"

namespace game {

class RewardService final : public IRewardService {
public:
    using Deps = engine::Deps<IConfigsService, IInventory, IEquipmentFactory, IIdleCoinsCalculator>;
    using Contracts = engine::Contracts<IRewardService>;

    // Takes the types named in Deps in the same order, so the two lists have to be changed
    // together.
    RewardService(IConfigsService& configsService, IInventory& inventory,
                  IEquipmentFactory& equipmentFactory, IIdleCoinsCalculator& idleCoins);

    engine::Event<const ItemHolders&>& OnRewardGranted() override { return onRewardGranted_; }
    ItemHolders GrantRewards(const ItemPacks& packs, std::string_view source) override;
    ItemHolders GrantRewards(const std::vector<RewardPack>& packs,
                             std::string_view source) override;
    ItemHolders GrantRewards(const ItemHolders& holders, std::string_view source) override;
    ItemHolders GenerateRewards(const ItemPacks& packs) override;
    ItemHolders GenerateRewards(const std::vector<RewardPack>& packs) override;
    void GrantReward(const RewardPack& pack, std::string_view source) override;
    CustomItemData ParseReward(const ItemPack& pack) override;

private:
    std::vector<std::shared_ptr<const EquipmentConfig>> Candidates(ItemType itemType) const;
    ItemHolders Grant(const ItemHolders& holders, std::string_view source);
    // Appends to `granted` what was really given and never clears it, as Grant passes the same
    // list along for all holders.
    void GrantRandomMaterial(const RandomMaterialHolder& holder, std::string_view source,
                             ItemHolders& granted);
    void GrantResource(const std::string& key, int count, std::string_view source);
    void GrantEquipment(const std::shared_ptr<const EquipmentConfig>& config,
                        const QualityGrade& quality, std::string_view source, ItemHolders& granted);

    // The services are held by reference and not owned, so they must outlive this object.
    IConfigsService& configsService_;
    IInventory& inventory_;
    IEquipmentFactory& equipmentFactory_;
    IIdleCoinsCalculator& idleCoins_;
    engine::Event<const ItemHolders&> onRewardGranted_;
};

}  // namespace game

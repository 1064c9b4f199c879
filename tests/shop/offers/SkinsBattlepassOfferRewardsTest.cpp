/*
 * Checks how MergeColumnRewards folds one column of reward packs into the packs to show. Packs of
 * the same resource become one, random materials become one, and the other kinds tried here pass
 * through singly. The merged list is turned into strings of a name and an amount, so one
 * comparison covers order, kind and sum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/ItemPacks.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferRewards.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::offers_test {
namespace {

TEST(SkinsBattlepassOfferRewards, PacksOfOneResourceOrOfRandomMaterialsAddUpOthersStandAlone) {
    config_test::ServiceRig configs;
    configs.service.Load();
    auto resource = [&configs](const std::string& key, int amount) {
        RewardPack pack;
        pack.rewardType = RewardType::Resource;
        pack.amount = amount;
        pack.resourceConfig = engine::AssetRef<ResourceBaseConfig>(
            "Resource " + key, configs.service.GetResourceBaseConfig(key));
        return pack;
    };
    auto other = [](RewardType type, int amount) {
        RewardPack pack;
        pack.rewardType = type;
        pack.amount = amount;
        return pack;
    };
    // A merged pack stands where its first member stood: coins 200 + 400 = 600 come first,
    // materials 1 + 3 = 4 second, puzzle pieces 2 + 2 = 4 third. Idle loot and equipment stay
    // apart even when equal, so ten packs become seven.
    const std::vector<RewardPack> column{
        resource("currency_coins", 200),        other(RewardType::RandomMaterial, 1),
        resource("SkinPuzzlePieceSwimsuit", 2), resource("currency_coins", 400),
        other(RewardType::IdleLoot, 60),        other(RewardType::RandomMaterial, 3),
        resource("SkinPuzzlePieceSwimsuit", 2), other(RewardType::IdleLoot, 30),
        other(RewardType::RandomEquipment, 1),  other(RewardType::RandomEquipment, 1),
    };

    const auto merged = MergeColumnRewards(column);

    std::vector<std::string> shown;
    for (const auto& pack : merged) {
        // The kind is read from the dynamic type of the merged pack. Idle loot and equipment both
        // print as "other" and differ here only by amount.
        const auto* held = dynamic_cast<const ResourcePack*>(pack.get());
        const bool material = dynamic_cast<const RandomMaterialPack*>(pack.get()) != nullptr;
        shown.push_back((held       ? held->resource.Get()->key
                         : material ? "material"
                                    : "other") +
                        " " + std::to_string(pack->amount));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"currency_coins 600", "material 4",
                                               "SkinPuzzlePieceSwimsuit 4", "other 60", "other 30",
                                               "other 1", "other 1"}));
}

}  // namespace
}  // namespace game::offers_test

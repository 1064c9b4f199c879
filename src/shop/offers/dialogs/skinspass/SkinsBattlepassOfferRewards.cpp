/*
 * Builds the offer's reward list by adding up packs that give the same thing. MergeColumnRewards
 * walks the rewards in order and asks SameThing of the packs kept so far; a match takes the
 * amount, otherwise the pack joins the end of the list.
 */
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferRewards.h"

#include "config/records/ResourcePack.h"

namespace game {
namespace {

bool SameThing(const ItemPack& kept, const ItemPack& next) {
    const auto* keptResource = dynamic_cast<const ResourcePack*>(&kept);
    const auto* nextResource = dynamic_cast<const ResourcePack*>(&next);
    if (keptResource != nullptr && nextResource != nullptr) {
        // Resources match by configuration pointer. Two packs that both lack a configuration do
        // not match, so they stay apart.
        return keptResource->resource.Get() != nullptr &&
               keptResource->resource.Get() == nextResource->resource.Get();
    }
    const auto* keptMaterial = dynamic_cast<const RandomMaterialPack*>(&kept);
    const auto* nextMaterial = dynamic_cast<const RandomMaterialPack*>(&next);
    return keptMaterial != nullptr && nextMaterial != nullptr &&
           keptMaterial->key == nextMaterial->key;
}

}  // namespace

std::vector<std::unique_ptr<ItemPack>> MergeColumnRewards(const std::vector<RewardPack>& rewards) {
    std::vector<std::unique_ptr<ItemPack>> merged;
    for (const RewardPack& reward : rewards) {
        std::unique_ptr<ItemPack> pack = reward.ToItemPack();
        if (pack == nullptr) {
            continue;
        }
        bool added = false;
        for (const auto& kept : merged) {
            if (SameThing(*kept, *pack)) {
                // Packs of 100 A, 5 B and 50 A become 150 A and 5 B. The sum goes into the pack
                // ToItemPack made for this list, not into the column's configuration.
                kept->amount += pack->amount;
                added = true;
                break;
            }
        }
        if (!added) {
            merged.push_back(std::move(pack));
        }
    }
    return merged;
}

}  // namespace game

/*
 * Draws the daily shop's material and equipment offers and returns them without saving anything.
 * Materials are picked first and discounted in a second pass, while each equipment deal is drawn
 * whole in one pass. Both take rolls from the current random sequence, so under a fixed seed the
 * number and order of the rolls decide the result: adding, dropping or moving one changes the
 * deals after it.
 */
#include "shop/store/resets/DailyDeals.h"

#include <array>
#include <span>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Helper.h"

namespace game {
namespace {

constexpr int kDealDiscount = 20;
constexpr float kMaterialDiscountChance = 0.35F;
constexpr float kEquipmentDiscountChance = 0.15F;

int DrawDiscount(float chance) {
    return Helper::RollChance(chance) ? kDealDiscount : 0;
}

}  // namespace

std::vector<DailyOfferData> DrawMaterialDeals(IConfigsService& configs, IInventory& inventory,
                                              int count) {
    std::vector<std::string> chosen;
    // A count of zero or less never enters the loop and gives no deals.
    while (static_cast<int>(chosen.size()) < count) {
        // The keys chosen so far are passed along so that the next pick can take them into
        // account.
        const MaterialResourceConfig* material = inventory.GetPreferredMaterial(&chosen);
        if (material == nullptr) {
            engine::log::Error("Daily deals: only " + std::to_string(chosen.size()) +
                               " scrap materials to offer today");
            // Without this break the loop would never end, since `chosen` stops growing. The
            // materials already found are still offered.
            break;
        }
        chosen.push_back(material->key);
    }
    const MaterialResourceConfig* leastOwned = inventory.GetLeastOwnedMaterial();
    const int leastOwnedDiscount =
        configs.RemoteGameConfig().shopBalance.leastOwnedEquipmentMaterialDiscount;
    std::vector<DailyOfferData> deals;
    for (const std::string& key : chosen) {
        // The least-owned material takes the configured discount and makes no roll. With three
        // materials, one of them the least owned, only two discount rolls are made.
        const bool isLeastOwned = leastOwned != nullptr && leastOwned->key == key;
        deals.push_back(
            {key, isLeastOwned ? leastOwnedDiscount : DrawDiscount(kMaterialDiscountChance)});
    }
    return deals;
}

std::vector<DailyOfferEquipmentData> DrawEquipmentDeals(IConfigsService& configs, int count) {
    std::vector<const EquipmentConfig*> equipment;
    // A missing database leaves the list empty and ends in the same error as one without
    // equipment; null entries are skipped so that every drawn pointer can be dereferenced.
    if (const ConfigPtr<DatabaseConfig> database = configs.Database()) {
        for (const auto& entry : database->equipment) {
            if (entry.Get() != nullptr) {
                equipment.push_back(entry.Get());
            }
        }
    }
    if (equipment.empty()) {
        engine::log::Error("Daily deals: the database holds no equipment to offer today");
        return {};
    }
    const ShopBalance& balance = configs.RemoteGameConfig().shopBalance;
    // Weights and qualities are matched by position, so the two arrays must keep the same order
    // and length.
    const std::array<int, 2> weights{balance.dailyEquipmentFineWeight,
                                     balance.dailyEquipmentGreatWeight};
    const std::array<ItemQuality, 2> qualities{ItemQuality::Fine, ItemQuality::Great};
    std::vector<DailyOfferEquipmentData> deals;
    for (int i = 0; i < count; ++i) {
        DailyOfferEquipmentData deal;
        // Each draw is made from the full list, so two deals of one day may offer the same
        // equipment.
        deal.key = equipment[engine::Random::Range(0, static_cast<int>(equipment.size()))]->Id;
        // The first deal makes no quality roll. With a count of 2, deal 0 is Fine and only deal 1
        // is weighted.
        deal.quality = i == 0 ? ItemQuality::Fine
                              : Helper::WeightedRandom<ItemQuality>(std::span<const int>(weights),
                                                                    std::span(qualities));
        deal.discount = DrawDiscount(kEquipmentDiscountChance);
        deals.push_back(std::move(deal));
    }
    return deals;
}

}  // namespace game

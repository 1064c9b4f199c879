/*
 * Settles a merge in one pass over the selection and then pays two totals out. Tokens are charged
 * to their stock, pieces leave the inventory, and upgrade prices add up in 64-bit sums that go to
 * the soft currency and to one scrap material. That material is looked up from the last piece
 * handled, so the sum reaches the right stock when the pieces share one equipment type.
 */
#include "items/equipment/MergeRefund.h"

#include <cstdint>
#include <string>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

constexpr const char* kSource = "merge_refund";

}  // namespace

bool MergeRefund::Refund() {
    const UpgradeBalance& balance = configsService.RemoteGameConfig().upgradeBalance;
    std::int64_t coinsBack = 0;
    std::int64_t scrapBack = 0;
    const EquipmentConfig* lastConfig = nullptr;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const IItem& item = *items[index];
        if (dynamic_cast<const TokenResourceConfig*>(item.ItemConfig()) != nullptr) {
            if (Resource* token = inventoryService.GetResource(item.UniqueId())) {
                token->TrySpend(1, kSource);
            }
            continue;
        }
        const auto* piece = dynamic_cast<const Equipment*>(&item);
        if (piece == nullptr || piece->Config() == nullptr) {
            engine::log::Error("MergeRefund: " + item.UniqueId() +
                               " is neither a token nor a piece of equipment; it is skipped");
            continue;
        }
        // Index 0 is the target and adds nothing, though it is removed below like the others. With
        // pieces at levels 5, 3 and 2 in that order, only the prices for levels 3 and 2 are added.
        if (index > 0) {
            const UpgradePrice upgrades = balance.GetUpgradeCosts(1, piece->Level());
            coinsBack += upgrades.coins;
            scrapBack += upgrades.scrap;
        }
        lastConfig = piece->Config();
        inventoryService.RemoveItem(piece->UniqueId(), kSource);
    }
    if (Resource* coins = inventoryService.GetResource(std::string(Constants::SOFT_CURRENCY_KEY))) {
        coins->Add(balance::SaturateToInt(coinsBack), kSource);
    }
    const MaterialResourceConfig* material =
        lastConfig != nullptr ? configsService.Database()->FindMaterialConfig(lastConfig->GetType())
                              : nullptr;
    // With no piece handled or no material for the type, scrap stays null and the coins above are
    // still paid.
    if (Resource* scrap =
            material != nullptr ? inventoryService.GetResource(material->key) : nullptr) {
        scrap->Add(balance::SaturateToInt(scrapBack), kSource);
    }
    return true;
}

}  // namespace game

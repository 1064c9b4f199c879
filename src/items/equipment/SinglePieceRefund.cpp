/*
 * Gathers what a refund of one piece needs before anything is changed: the held piece, the two
 * stocks to pay into and the price of its upgrades. RefundTarget chains these lookups and stops at
 * the first that fails, while Preview builds items for display from the same stocks' configs. No
 * stock is altered here; that is left to the classes that derive from this one.
 */
#include "items/equipment/SinglePieceRefund.h"

#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"

namespace game {

SinglePieceRefund::SinglePieceRefund(IItem& item, IInventory& inventoryService,
                                     IEquipmentFactory& equipmentFactory,
                                     IConfigsService& configsService,
                                     IAnalyticsService& analyticsService)
    : item(item),
      inventoryService(inventoryService),
      equipmentFactory(equipmentFactory),
      configsService(configsService),
      analyticsService(analyticsService) {}

game::Equipment* SinglePieceRefund::Equipment(std::string_view refund) const {
    // The item passed in may be another object with the same id, so the inventory's own piece is
    // looked up and returned; changes must go to that one.
    game::Equipment* held = dynamic_cast<const game::Equipment*>(&item) != nullptr
                                ? inventoryService.FindItem(item.UniqueId())
                                : nullptr;
    if (held == nullptr || held->Config() == nullptr) {
        engine::log::Error(std::string(refund) + ": " + item.UniqueId() +
                           " is no owned piece of equipment; nothing is refunded");
        return nullptr;
    }
    return held;
}

UpgradePrice SinglePieceRefund::UpgradeCostSum(const game::Equipment& equipment) const {
    // A piece at level 4 asks for the range 1 to 4, priced by the current config and not by what
    // was once paid.
    return configsService.RemoteGameConfig().upgradeBalance.GetUpgradeCosts(1, equipment.Level());
}

std::optional<SinglePieceRefund::Stocks> SinglePieceRefund::StocksFor(
    const game::Equipment& equipment, std::string_view refund) {
    const MaterialResourceConfig* material =
        configsService.Database()->FindMaterialConfig(equipment.Config()->GetType());
    Stocks stocks{inventoryService.GetResource(std::string(Constants::SOFT_CURRENCY_KEY)),
                  material != nullptr ? inventoryService.GetResource(material->key) : nullptr};
    // Both stocks are needed: with one missing the refund is off, so coins are not paid without
    // the scrap.
    if (stocks.coins == nullptr || stocks.material == nullptr) {
        engine::log::Error(std::string(refund) + ": no coins or scrap material for " +
                           equipment.Config()->name + "; nothing is refunded");
        return std::nullopt;
    }
    return stocks;
}

std::optional<SinglePieceRefund::Target> SinglePieceRefund::RefundTarget(std::string_view refund) {
    game::Equipment* equipment = Equipment(refund);
    const std::optional<Stocks> stocks =
        equipment != nullptr ? StocksFor(*equipment, refund) : std::nullopt;
    if (!stocks) {
        return std::nullopt;
    }
    // Price and level are copied by value, so they keep the old figures after the piece's level is
    // lowered.
    return Target{equipment, *stocks, UpgradeCostSum(*equipment), equipment->Level()};
}

ItemList SinglePieceRefund::Preview(const game::Equipment& equipment, QualityGrade quality,
                                    UpgradePrice price) {
    const std::optional<Stocks> stocks = StocksFor(equipment, "Refund preview");
    std::optional<game::Equipment> copy =
        equipmentFactory.CreateEquipment(equipment.Config()->Id, quality, 1, equipment.UniqueId());
    if (!stocks || !copy) {
        return {};
    }
    // RefundWidget maps entries to slots by index, so a list in this order shows the piece, then
    // its scrap, then its coins.
    return {std::make_shared<game::Equipment>(std::move(*copy)),
            std::make_shared<Resource>(stocks->material->GetResourceConfig(), price.scrap),
            std::make_shared<Resource>(stocks->coins->GetResourceConfig(), price.coins)};
}

void SinglePieceRefund::RecomputeCombatPower() {
    // With no player or no equipment plugin there is nothing to update and the call does nothing.
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (auto* equipment = player != nullptr ? player->GetPlugin<PlayerEquipment>() : nullptr) {
        equipment->HandleCombatPowerChange();
    }
}

}  // namespace game

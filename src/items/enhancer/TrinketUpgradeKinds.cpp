/*
 * Answers the base panel's questions for its two kinds: one asks TrinketsUpgrade about the whole
 * trinket, the other asks CharmsUpgrade about a single slot. Both run CommonSetup before setting
 * up the combat-power part. Without the trinket service the queries give no bonus, no price and no
 * maximum level, and an upgrade attempt reports failure.
 */
#include "items/enhancer/TrinketUpgradeKinds.h"

#include "engine/core/Log.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/TrinketsCPWidget.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/ItemRecords.h"

namespace game {
namespace {

// The trinket the dialog has selected; the panel's own type when it stands alone.
TrinketType Selected(EnhancerDialog* dialog, TrinketType fallback) {
    return dialog != nullptr ? dialog->SelectedTrinket() : fallback;
}

}  // namespace

void EnhancementUpgradeWidget::Setup(TrinketType type) {
    CommonSetup(type);
    if (TrinketsCPWidget* power = trinketsCPWidget.Get()) {
        power->Setup(type);
    }
}

bool EnhancementUpgradeWidget::TryUpgrade(TrinketType type,
                                          std::unique_ptr<ITrinketUpgradeResult>& result) {
    // The service writes into the concrete result type, which is then handed over as the
    // interface. This happens on failure too, because the base reads the lacking resource and its
    // amount from it.
    auto upgrade = std::make_unique<TrinketUpgradeResult>();
    const bool done = Trinkets() != nullptr &&
                      Trinkets()->TrinketsUpgrade().TryUpgrade(Selected(Owner(), type), *upgrade);
    result = std::move(upgrade);
    return done;
}

std::vector<TrinketBonus> EnhancementUpgradeWidget::GetTrinketBonus(TrinketType type) {
    if (Trinkets() == nullptr) {
        return {};
    }
    // The service gives a single bonus here; wrapped in a vector, it makes the base fill one row.
    return {Trinkets()->TrinketsUpgrade().GetTrinketBonus(type)};
}

std::optional<trinkets::ResourcePrice> EnhancementUpgradeWidget::GetUpgradePrice(TrinketType type) {
    return Trinkets() != nullptr ? Trinkets()->TrinketsUpgrade().GetTrinketPrice(type)
                                 : std::nullopt;
}

bool EnhancementUpgradeWidget::IsMaxLevel() {
    // Asks about the type stored by CommonSetup, so the answer fits the shown trinket only after
    // that call.
    return Trinkets() != nullptr && Trinkets()->TrinketsUpgrade().IsTrinketMaxRarity(Type());
}

void CharmUpgradeWidget::Setup(TrinketType type) {
    // Keeps the slot set last, or slot 0 when none has been set yet.
    Setup(type, charmIndex_);
}

void CharmUpgradeWidget::Setup(TrinketType type, int charmIndex) {
    // Checked before anything changes, so a refused index leaves both the slot and the shown panel
    // as they were. Slots count from 0, so an index equal to CHARM_SLOTS is already outside.
    if (charmIndex < 0 || charmIndex >= TrinketData::CHARM_SLOTS) {
        engine::log::Error("[CharmUpgradeWidget] Charm index " + std::to_string(charmIndex) +
                           " is outside 0 to 2; the panel keeps slot " +
                           std::to_string(charmIndex_));
        return;
    }
    // Stored before CommonSetup, because the price, bonus and level queries made from there read
    // it; the other way round the panel would be filled for the former slot.
    charmIndex_ = charmIndex;
    CommonSetup(type);
    if (TrinketsCPWidget* power = trinketsCPWidget.Get()) {
        power->Setup(type, charmIndex);
    }
}

bool CharmUpgradeWidget::TryUpgrade(TrinketType type,
                                    std::unique_ptr<ITrinketUpgradeResult>& result) {
    auto upgrade = std::make_unique<CharmUpgradeResult>();
    const bool done = Trinkets() != nullptr && Trinkets()->CharmsUpgrade().TryUpgrade(
                                                   Selected(Owner(), type), charmIndex_, *upgrade);
    result = std::move(upgrade);
    return done;
}

std::vector<TrinketBonus> CharmUpgradeWidget::GetTrinketBonus(TrinketType type) {
    return Trinkets() != nullptr ? Trinkets()->CharmsUpgrade().GetCharmBonus(type, charmIndex_)
                                 : std::vector<TrinketBonus>{};
}

std::optional<trinkets::ResourcePrice> CharmUpgradeWidget::GetUpgradePrice(TrinketType type) {
    return Trinkets() != nullptr ? Trinkets()->CharmsUpgrade().GetCharmPrice(type, charmIndex_)
                                 : std::nullopt;
}

bool CharmUpgradeWidget::IsMaxLevel() {
    return Trinkets() != nullptr && Trinkets()->CharmsUpgrade().IsMaxLevel(Type(), charmIndex_);
}

}  // namespace game

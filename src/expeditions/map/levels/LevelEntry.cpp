/*
 * Decides whether the player may enter a level. TryEnter looks up the level's configuration,
 * checks gas and then combat power, and puts the gas on hold once both suffice. Each outcome is
 * returned to the caller, which has to start the expedition itself.
 */
#include "expeditions/map/levels/LevelEntry.h"

#include <string>

#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/run/IExpeditionEntryFee.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/utils/EnumInfo.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

LevelEntry::LevelEntry(IInventory& inventory, IPaidProductsFacade& paidProducts,
                       IPlayerCalculatorFacade& playerCalculator, IZonesFacade& zonesFacade,
                       IExpeditionEntryFee& entryFee)
    : inventory_(inventory),
      paidProducts_(paidProducts),
      playerCalculator_(playerCalculator),
      zonesFacade_(zonesFacade),
      entryFee_(entryFee) {}

// Can be asked on its own, without opening a dialog. It does not check the zone or index, which go
// to the facade as given.
bool LevelEntry::HaveEnoughCombatPower(ExpeditionZoneName zone, int levelIndex) {
    return playerCalculator_.CombatPowerCalculator().HaveEnoughCombatPower(
        zonesFacade_.GetRequiredCombatPower(zone, levelIndex));
}

LevelEntry::Outcome LevelEntry::TryEnter(ExpeditionZoneName zone, int levelIndex) {
    const auto zoneConfig = zonesFacade_.GetZoneConfig(zone);
    // The range is checked here because the level is indexed directly below; no dialog opens on
    // this refusal.
    if (zoneConfig == nullptr || levelIndex < 0 ||
        levelIndex >= static_cast<int>(zoneConfig->Levels.size())) {
        engine::log::Error("[LevelEntry] No level " + std::to_string(levelIndex) + " in zone " +
                           EnumText(zone) + ": nothing entered");
        return Outcome::NotEnoughGas;
    }
    const int required = zoneConfig->Levels[static_cast<std::size_t>(levelIndex)].requiredGasAmount;
    if (!inventory_.HaveEnoughResourceAmount(IExpeditionEntryFee::kGasKey, required)) {
        paidProducts_.OpenGetMoreGasDialog(required, kGetMoreGasAdKey, kGetMoreGasHardOutcome,
                                           kGetMoreGasSource);
        return Outcome::NotEnoughGas;
    }
    // A player with 8 gas for a level that needs 5 but too little power gets the power dialog, and
    // the gas is untouched.
    if (!HaveEnoughCombatPower(zone, levelIndex)) {
        paidProducts_.OpenLowCombatPowerDialog(
            zonesFacade_.GetRequiredCombatPower(zone, levelIndex));
        return Outcome::NotEnoughCombatPower;
    }
    // Comes last, so a refused entry leaves no hold behind.
    entryFee_.Hold(zone, levelIndex, required);
    return Outcome::Entered;
}

}  // namespace game

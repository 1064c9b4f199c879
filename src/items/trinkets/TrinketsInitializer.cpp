/*
 * Brings the saved trinket list into one fixed shape: one trinket for each entry of kTrinketTypes,
 * in that order, each with a rarity in range and a full set of charms within the level limit.
 * Initialize loads the inventory record, swaps in the list that Repaired builds and saves it back.
 * NeedsRepair tests the same rules without changing anything, so a rule changed on one side has to
 * change on the other. The charm limit comes from the remote game config, while the rarity limit
 * is a constant.
 */
#include "items/trinkets/TrinketsInitializer.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/TrinketTypes.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

// The result points into the given vector, so it holds only while that vector is left unchanged;
// null means the type is absent.
const TrinketData* FirstOfType(const std::vector<TrinketData>& saved, TrinketType type) {
    const auto found = std::ranges::find(saved, type, &TrinketData::type);
    return found != saved.end() ? &*found : nullptr;
}

std::string Named(TrinketType type) {
    return "Trinket " + EnumText(type);
}

}  // namespace

TrinketsInitializer::TrinketsInitializer(ISaveDataService& saveDataService,
                                         IConfigsService& configs)
    : saveDataService_(saveDataService), configs_(configs) {}

void TrinketsInitializer::Initialize() {
    const auto record = saveDataService_.LoadData<InventorySaveData>();
    // A sound list comes out with the same values, so a second run under the same config changes
    // nothing.
    record->trinkets = Repaired(record->trinkets);
    saveDataService_.SaveData(record);
}

bool TrinketsInitializer::NeedsRepair(const InventorySaveData& record) const {
    const std::vector<TrinketData>& saved = record.trinkets;
    // Equal sizes also make every index of the loop below valid for kTrinketTypes.
    if (saved.size() != kTrinketTypes.size()) {
        return true;
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const TrinketData& trinket = saved[i];
        const int rarity = static_cast<int>(trinket.rarity);
        const bool charmsSound =
            trinket.charms.size() == TrinketData::CHARM_SLOTS &&
            std::ranges::all_of(trinket.charms, [this](const CharmData& charm) {
                return charm.level >= 0 && charm.level <= MaxCharmLevel();
            });
        // Types are compared by position, so a complete list in the wrong order needs repair too.
        if (trinket.type != kTrinketTypes[i] || rarity < 0 || rarity > kMaxRarityValue ||
            !charmsSound) {
            return true;
        }
    }
    return false;
}

int TrinketsInitializer::MaxCharmLevel() const {
    return configs_.RemoteGameConfig().trinketsBalance.maxCharmLevel;
}

std::vector<TrinketData> TrinketsInitializer::Repaired(
    const std::vector<TrinketData>& saved) const {
    // This pass only logs. An unknown type is dropped because the loop below looks up the entries
    // of kTrinketTypes and nothing else.
    for (const TrinketData& trinket : saved) {
        if (!EnumName(trinket.type)) {
            engine::log::Error("A saved trinket of unknown type " + EnumText(trinket.type) +
                               " is dropped");
        }
    }
    std::vector<TrinketData> repaired;
    for (const TrinketType type : kTrinketTypes) {
        const TrinketData* kept = FirstOfType(saved, type);
        const auto copies = std::ranges::count(saved, type, &TrinketData::type);
        if (copies > 1) {
            engine::log::Error(Named(type) + " is saved " + std::to_string(copies) +
                               " times; the first is kept");
        }
        TrinketData trinket;
        trinket.type = type;
        if (kept == nullptr) {
            // An empty list is filled without any error; once at least one trinket is saved, each
            // absent type is logged.
            if (!saved.empty()) {
                engine::log::Error(Named(type) + " was missing from the save; added at None");
            }
        } else {
            trinket = *kept;
        }
        const int rarity = static_cast<int>(trinket.rarity);
        if (rarity < 0 || rarity > kMaxRarityValue) {
            // A rarity of -1 is held at 0, and one above the maximum is held at kMaxRarityValue.
            const int held = std::clamp(rarity, 0, kMaxRarityValue);
            engine::log::Error(Named(type) + " has rarity " + std::to_string(rarity) +
                               " outside 0 to " + std::to_string(kMaxRarityValue) + "; " +
                               std::to_string(held) + " is kept");
            trinket.rarity = static_cast<TrinketsRarity>(held);
        }
        RepairCharms(trinket);
        repaired.push_back(std::move(trinket));
    }
    return repaired;
}

void TrinketsInitializer::RepairCharms(TrinketData& trinket) const {
    if (trinket.charms.size() != TrinketData::CHARM_SLOTS) {
        engine::log::Error(Named(trinket.type) + " has " + std::to_string(trinket.charms.size()) +
                           " charms; it keeps " + std::to_string(TrinketData::CHARM_SLOTS));
        // Surplus charms are cut from the end and absent ones are added as default values, so the
        // charms that stay keep their index. The level check below then covers the added ones as
        // well.
        trinket.charms.resize(TrinketData::CHARM_SLOTS);
    }
    const int maxLevel = MaxCharmLevel();
    for (std::size_t i = 0; i < trinket.charms.size(); ++i) {
        CharmData& charm = trinket.charms[i];
        if (charm.level < 0 || charm.level > maxLevel) {
            // With a limit of 5, level 8 becomes 5 and level -2 becomes 0.
            const int held = std::clamp(charm.level, 0, maxLevel);
            engine::log::Error(Named(trinket.type) + " charm " + std::to_string(i) + " has level " +
                               std::to_string(charm.level) + " outside 0 to " +
                               std::to_string(maxLevel) + "; " + std::to_string(held) + " is kept");
            charm.level = held;
        }
    }
}

}  // namespace game

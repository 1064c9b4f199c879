/*
 * Reads and writes how many minor and major perks the player has bought, and works out which
 * upgrade comes next and whether it can be bought. The counts live in the progress record and the
 * ladder in the configuration, so reads go through ReadCount, which fits a saved count to the
 * current ladder. The two availability queries combine those counts with remote prices, held
 * resources and, for minor perks, expedition progress. The setters store a new count and then
 * raise the matching event; they neither check nor charge the price.
 */
#include "liveops/perks/PerkService.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/PlayerBonusDatabase.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "player/core/PlayerBonusDatabaseLookups.h"

namespace game {
namespace {

// Compares the configured text with the enum's listed names exactly, so a difference in case or
// spacing gives no zone.
std::optional<ExpeditionZoneName> ZoneNamed(const std::string& name) {
    for (const auto& [zone, text] : EnumInfo<ExpeditionZoneName>::entries) {
        if (text == name) {
            return zone;
        }
    }
    return std::nullopt;
}

}  // namespace

PerkService::PerkService(ISaveDataService& saveDataService, IConfigsService& configsService,
                         IZonesQueries& zones, IInventory& inventory)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      zones_(zones),
      inventory_(inventory) {}

// Null when the main database is not there and also when its perk reference is empty; callers
// treat both as a ladder without levels.
const PlayerBonusDatabase* PerkService::Database() const {
    const auto database = configsService_.Database();
    return database != nullptr ? database->playerBonusDatabase.Get() : nullptr;
}

int PerkService::LevelCount() const {
    const PlayerBonusDatabase* database = Database();
    return database != nullptr ? static_cast<int>(database->levels.size()) : 0;
}

// Fits a saved count into 0 to LevelCount. On a ladder of 20 levels, -1 reads as 0, 12 as 12 and
// 25 as 20. The saved record itself is left unchanged.
int PerkService::ReadCount(int saved, const char* field) const {
    const int levels = LevelCount();
    if (saved <= levels) {
        return std::max(saved, 0);
    }
    // These reads happen often, so a value equal to the one logged last is not logged again.
    if (lastClampLogged_ != saved) {
        lastClampLogged_ = saved;
        engine::log::Error(std::string(field) + " " + std::to_string(saved) +
                           " is past the perk ladder's " + std::to_string(levels) +
                           " levels: read as its end");
    }
    return levels;
}

int PerkService::GetPurchasedMinorPerk() const {
    return ReadCount(saveDataService_.LoadData<GameSaveDataV2>()->purchasedMinorBoosts,
                     "purchasedMinorBoosts");
}

int PerkService::GetPurchasedMajorPerk() const {
    return ReadCount(saveDataService_.LoadData<GameSaveDataV2>()->purchasedMajorBoosts,
                     "purchasedMajorBoosts");
}

// A resource missing from the inventory counts as an amount of 0.
int PerkService::Held(const char* resource) {
    const Resource* held = inventory_.GetResource(resource);
    return held != nullptr ? held->Amount() : 0;
}

// Every level up to the last one can be offered, the one after the bought ones checked.
PerkAvailability PerkService::NextMinorUpgradeAvailable() {
    const PlayerBonusDatabase* database = Database();
    const int p = GetPurchasedMinorPerk();
    const int n = LevelCount();
    // This guard also protects the index below: with p perks bought, levels 0 to p - 1 are owned
    // and p is the next one, which exists only while p is below n.
    if (database == nullptr || p >= n) {
        return {};
    }
    if (!ExpeditionRequirementMet(database->levels[static_cast<std::size_t>(p)])) {
        return {};
    }
    // The price grows by one base price per minor perk owned: with a base of 100 and 2 owned, the
    // third costs 300.
    const int price = configsService_.RemoteGameConfig().bonusBalance.bonusBasePrice * (p + 1);
    return {std::clamp(p - 1, 0, n), Held(kCoins) >= price};
}

// A major perk waits for its level's minor perk; its price rises a step per major owned.
PerkAvailability PerkService::NextMajorUpgradeAvailable() {
    const PlayerBonusDatabase* database = Database();
    const int m = GetPurchasedMajorPerk();
    const int p = GetPurchasedMinorPerk();
    // The minor count may not lag behind the major count, and a major count at the ladder's end
    // leaves nothing to offer.
    if (database == nullptr || m >= LevelCount() || p < m) {
        return {};
    }
    const int owned = bonus_lookups::GetMajorBoosterIndex(*database, m);
    const int next = bonus_lookups::GetNextAvailableMajorBoosterIndex(*database, m);
    // With a base price of 5 and owned at 2, the next major perk costs 15 boosters.
    const int price =
        configsService_.RemoteGameConfig().bonusBalance.bonusBaseMajorPrice * (owned + 1);
    // Here -1 stands for no further major perk. Indexes start at 0 and p is a count, so a major
    // perk at index 4 needs at least 5 minor perks.
    const bool minorOfItsLevelOwned = next != -1 && p - 1 >= next;
    // The index is returned even when the perk can't be bought yet, so a caller can still tell
    // which one comes next.
    return {next, minorOfItsLevelOwned && Held(kPerkBooster) >= price};
}

// Takes the new total, not an increment. The record is saved before the event is raised, so
// listeners are told after the count has been handed over for saving.
void PerkService::SetPurchasedMajorPerk(int value) {
    const std::shared_ptr<GameSaveDataV2> progress = saveDataService_.LoadData<GameSaveDataV2>();
    progress->purchasedMajorBoosts = value;
    saveDataService_.SaveData(progress);
    majorPurchased_.Raise();
}

// Saved at once like the major count: the coins it cost are spent already.
void PerkService::SetPurchasedMinorPerk(int value) {
    const std::shared_ptr<GameSaveDataV2> progress = saveDataService_.LoadData<GameSaveDataV2>();
    progress->purchasedMinorBoosts = value;
    saveDataService_.SaveData(progress);
    minorPurchased_.Raise();
}

bool PerkService::IsAllPerksUnlocked() {
    return GetPurchasedMinorPerk() >= LevelCount() &&
           GetPurchasedMajorPerk() >= GetMajorBoostersCount();
}

// Scans from the top for the last level that has a major perk. With major perks at indexes 2 and 5
// the result is 6, not 2: it is a position on the ladder, comparable with the purchased major
// count, and not a tally of major perks.
int PerkService::GetMajorBoostersCount() const {
    const PlayerBonusDatabase* database = Database();
    if (database == nullptr) {
        return 0;
    }
    for (int i = static_cast<int>(database->levels.size()) - 1; i >= 0; --i) {
        if (database->levels[static_cast<std::size_t>(i)].rightBoost.boost !=
            PlayerStatTypeId::None) {
            return i + 1;
        }
    }
    return 0;
}

// Levels that don't ask for an expedition pass at once. An unknown zone name is logged and
// refused, so a configuration typo locks the level instead of opening it.
bool PerkService::ExpeditionRequirementMet(const BoosterLevelData& level) {
    if (!level.requiresExpeditionUnlock) {
        return true;
    }
    const std::optional<ExpeditionZoneName> zone = ZoneNamed(level.zoneName);
    if (!zone) {
        engine::log::Error("Perk level requires the unknown zone \"" + level.zoneName +
                           "\": it stays locked");
        return false;
    }
    const SpecificExpedition furthest = zones_.GetLastCompletedExpedition();
    // Zones compare by their enum values, so the enum's order must follow the order of progress.
    // An earlier zone than the furthest one passes whatever its level; in the same zone, a
    // required level of 5 needs a levelIndex of 5 or more.
    return static_cast<int>(*zone) < static_cast<int>(furthest.zoneName) ||
           (*zone == furthest.zoneName && furthest.levelIndex >= level.level);
}

}  // namespace game

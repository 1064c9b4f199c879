/*
 * Answers lookups over the perk database: frames, icons, major perk positions and text keys. The
 * functions keep no state, and the two index searches share HasMajorPerk, so they agree on which
 * levels count. Indexes out of range are tolerated, not rejected.
 */
#include "player/core/PlayerBonusDatabaseLookups.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game::bonus_lookups {
namespace {

constexpr const char* kNoInfo = "NO_INFO";

// Indexed by stat value, up to KillDropsGems.
constexpr std::array<const char*, 18> kNames = {
    "BOOST_ITEM_FIND",
    "BOOST_ARMOR",
    "BOOST_CRIT_RATE",
    "BOOST_MOVEMENT_SPEED",
    "BOOST_ATK",
    "BOOST_CRONDEL_TOOL_SPEED",
    "BOOST_HP",
    kNoInfo,
    "BOOST_ZOMBIES_DROP",
    "BOOST_ZOMBIES_CHANCE_DROP_RANDOM_POWERUPS",
    "BOOST_YOUR_CHANCE_SKIP_ULTIMATE_COOLDOWN",
    "BOOST_CHANCE_FIND_ADDITIONAL_EQUIPMENT",
    "BOOST_ZOMBIES_CHANCE_DROP_RANDOM_SCRAP",
    "BOOST_CHANCE_GET_ADDITIONAL_RESOURCES_FROM_OBJECTS",
    "BOOST_KILLS_REDUCE_COOLDOWN_OF_ULTIMATE",
    "BOOST_CRITICAL_DAMAGE_TO_ZOMBIES",
    "BOOST_CHANCE_DEAL_DOUBLE_DAMAGE_TO_OBJECTS",
    "BOOST_CHANCE_ZOMBIES_DROP_GEMS",
};

bool HasMajorPerk(const BoosterLevelData& level) {
    return level.rightBoost.boost != PlayerStatTypeId::None;
}

}  // namespace

std::pair<SpriteAddress, SpriteAddress> GetFrames(const PlayerBonusDatabase& database,
                                                  bool isMinor) {
    return isMinor
               ? std::pair(database.purchasedMinorBoostFrame, database.unpurchasedMinorBoostFrame)
               : std::pair(database.purchasedMajorBoostFrame, database.unpurchasedMajorBoostFrame);
}

// The result points into the database's own list, so it is good only while that list lives
// unchanged.
const PlayerBonusSprites* GetIcon(const PlayerBonusDatabase& database, PlayerStatTypeId stat) {
    const auto& sprites = database.playerBonusSprites;
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [stat](const auto& entry) { return entry.statTypeId == stat; });
    if (found != sprites.end()) {
        return &*found;
    }
    // The emptiness check is needed because front() on an empty list is undefined.
    return sprites.empty() ? nullptr : &sprites.front();
}

// With major perks at levels 1 and 3, a minorIndex of 3 looks at levels 0 to 2 and gives 1.
int GetMajorBoosterIndex(const PlayerBonusDatabase& database, int minorIndex) {
    // Negatives become 0 before the cast, since -1 as an unsigned size would be huge and count
    // every level. The upper clamp keeps the end iterator inside the list.
    const auto end = static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(minorIndex, 0)), 0, database.levels.size()));
    return static_cast<int>(
        std::count_if(database.levels.begin(), database.levels.begin() + end, HasMajorPerk));
}

// With major perks at levels 1 and 3, starting from 1 gives 1 and starting from 2 gives 3.
int GetNextAvailableMajorBoosterIndex(const PlayerBonusDatabase& database, int fromIndex) {
    const auto count = static_cast<int>(database.levels.size());
    for (int i = std::max(fromIndex, 0); i < count; ++i) {
        if (HasMajorPerk(database.levels[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

std::string GetName(PlayerStatTypeId stat) {
    // A negative value would turn into a huge index, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(stat);
    return index < kNames.size() ? kNames[index] : kNoInfo;
}

}  // namespace game::bonus_lookups

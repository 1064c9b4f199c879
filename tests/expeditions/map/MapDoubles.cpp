/*
 * A test fills these doubles through Hold and Configure, or by writing their public maps directly,
 * and the lookups here answer from the same maps. They search with find, so asking for an unknown
 * key or zone gives null or nullopt and adds no entry.
 */
#include "tests/expeditions/map/MapDoubles.h"

namespace map_test {

Checkpoints::~Checkpoints() = default;

HeldInventory::~HeldInventory() = default;

// Returns the object the map itself shares, so a change made through the reference shows in later
// lookups. Holding a key again puts a new object in its place, and references from the earlier
// call no longer reach the held one.
game::Resource& HeldInventory::Hold(const std::string& key, int amount) {
    held[key] = std::make_shared<game::Resource>(key, amount);
    return *held[key];
}

game::Resource* HeldInventory::GetResource(const std::string& key) {
    const auto found = held.find(key);
    return found != held.end() ? found->second.get() : nullptr;
}

// A resource that is not held counts as 0: a requirement of 0 passes for an unknown key, a
// requirement of 1 fails.
bool HeldInventory::HaveEnoughResourceAmount(const std::string& key, int required) {
    const game::Resource* resource = GetResource(key);
    return (resource != nullptr ? resource->Amount() : 0) >= required;
}

ConfiguredZones::~ConfiguredZones() = default;

// Builds a new config on each call and replaces the zone's previous one. Gas values become levels
// in order, so {5, 8} makes level 0 need 5 and level 1 need 8.
void ConfiguredZones::Configure(Zone zone, std::vector<int> gasPerLevel, int requiredCombatPower) {
    auto config = std::make_shared<game::ExpeditionZoneConfigEditor>();
    config->ZoneName = zone;
    for (const int gas : gasPerLevel) {
        game::ExpeditionLevelConfigEditor level;
        level.requiredGasAmount = gas;
        config->Levels.push_back(level);
    }
    configs[zone] = config;
    combatPower[zone] = requiredCombatPower;
}

ConfiguredZones::ZoneConfig ConfiguredZones::GetZoneConfig(Zone zone) {
    const auto found = configs.find(zone);
    return found != configs.end() ? found->second : nullptr;
}

std::optional<game::SpecificExpedition> ConfiguredZones::GetExpeditionWithItem(
    const std::string& key) {
    const auto found = itemLevels.find(key);
    return found != itemLevels.end() ? std::optional(found->second) : std::nullopt;
}

SetCombatPower::~SetCombatPower() = default;

RecordingPaidProducts::~RecordingPaidProducts() = default;

// Joins the request into one string, so 5, "a", "b", "c" is recorded as "5 a b c" and a test can
// compare whole calls.
void RecordingPaidProducts::OpenGetMoreGasDialog(int required, const std::string& ad,
                                                 const std::string& hard,
                                                 const std::string& source) {
    gasCalls.push_back(std::to_string(required) + " " + ad + " " + hard + " " + source);
}

}  // namespace map_test

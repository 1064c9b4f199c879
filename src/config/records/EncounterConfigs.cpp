/*
 * Picks the arena for an encounter in a given zone and binds the encounter records to their schema
 * names.
 */
#include "config/records/EncounterConfigs.h"

#include <algorithm>

namespace game {

void EncounterArena::Describe(engine::Schema<EncounterArena>& s) {
    s.Field("zoneName", &EncounterArena::zoneName);
    s.Field("zoneArenaPrefab", &EncounterArena::zoneArenaPrefab);
    s.Field("encounterWorldOffset", &EncounterArena::encounterWorldOffset);
    s.Field("playerAppearOffset", &EncounterArena::playerAppearOffset);
}

const EncounterArena* EncounterConfig::GetWorldArena(ExpeditionZoneName zoneName) const {
    // Needed before the fallback below, as front() on an empty vector is undefined.
    if (encounterWorlds.empty()) {
        return nullptr;
    }
    // Compares by the zoneName member, and the first match wins. The list's first arena also
    // serves zones without one, so its position matters.
    const auto own = std::ranges::find(encounterWorlds, zoneName, &EncounterArena::zoneName);
    return own != encounterWorlds.end() ? &*own : &encounterWorlds.front();
}

void EncounterConfig::Describe(engine::Schema<EncounterConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("encounterName", &EncounterConfig::encounterName);
    s.Field("encounterWorlds", &EncounterConfig::encounterWorlds);
}

void EncounterDatabase::Describe(engine::Schema<EncounterDatabase>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("encounters", &EncounterDatabase::encounters);
}

}  // namespace game

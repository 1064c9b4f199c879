#pragma once

#include <string>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "engine/math/Vector3.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Where an encounter is played in one zone.
struct EncounterArena {
    ExpeditionZoneName zoneName = ExpeditionZoneName::VacationDistrict;
    engine::AssetRef<engine::Template> zoneArenaPrefab;
    engine::Vector3 encounterWorldOffset;
    engine::Vector3 playerAppearOffset;

    static void Describe(engine::Schema<EncounterArena>& s);
};

class EncounterConfig : public engine::NamedAsset {
public:
    std::string encounterName;
    std::vector<EncounterArena> encounterWorlds;

    // The zone's own arena, else the first one; null only when there is no arena at all.
    const EncounterArena* GetWorldArena(ExpeditionZoneName zoneName) const;

    static void Describe(engine::Schema<EncounterConfig>& s);
};

class EncounterDatabase : public engine::NamedAsset {
public:
    std::vector<engine::AssetRef<EncounterConfig>> encounters;

    static void Describe(engine::Schema<EncounterDatabase>& s);
};

}  // namespace game

/*
 * Keeps four tunable numbers and an on/off flag, and binds them to schema names so they can be set
 * by name; no logic here acts on them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The settings of a military encounter's boss adds; it spawns nothing itself.
class MilitaryEncounterSpawner final : public engine::Component {
public:
    int enemyLevelModifier = -5;
    int spawnCount = 2;
    int waveCountPerHealth = 4;
    int healthDropCounter = 0;

    static void Describe(engine::Schema<MilitaryEncounterSpawner>& s) {
        s.Field("enemyLevelModifier", &MilitaryEncounterSpawner::enemyLevelModifier);
        s.Field("spawnCount", &MilitaryEncounterSpawner::spawnCount);
        s.Field("waveCountPerHealth", &MilitaryEncounterSpawner::waveCountPerHealth);
        s.Field("healthDropCounter", &MilitaryEncounterSpawner::healthDropCounter);
        // The flag is private, so it is set from outside only through this entry or SetEnabled.
        s.Field("isEnabled", &MilitaryEncounterSpawner::isEnabled_);
    }

    void SetEnabled(bool enabled) { isEnabled_ = enabled; }

private:
    bool isEnabled_ = true;
};

}  // namespace game

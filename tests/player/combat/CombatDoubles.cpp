/*
 * Implements the doubles' recording and announcing methods. Calls are appended to public vectors,
 * which a test compares afterwards, while spawning and respawning also raise an event before they
 * return. Asset loads are answered from what the test put in the two containers.
 */
#include "tests/player/combat/CombatDoubles.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/audio/SoundEvent.h"
#include "engine/scenefile/Template.h"

namespace game::combat_test {

// Defined out of line, so under the Itanium C++ ABI the vtables are emitted here.
ListedEnemies::~ListedEnemies() = default;
AnnouncedDeaths::~AnnouncedDeaths() = default;
RecordingExplosions::~RecordingExplosions() = default;
RecordingAlerts::~RecordingAlerts() = default;
SwitchedCinematics::~SwitchedCinematics() = default;
HeldGuidance::~HeldGuidance() = default;
AnnouncedSpawner::~AnnouncedSpawner() = default;
RecordingGameplay::~RecordingGameplay() = default;
RecordingReviveDialogs::~RecordingReviveDialogs() = default;
CountingAssets::~CountingAssets() = default;

void RecordingExplosions::SpawnExplosion(const std::string& templateGuid, float radius,
                                         float lifeTime, float knockbackForce, IDamageable* owner,
                                         engine::Vector3 position, int damage) {
    blasts.push_back({templateGuid, radius, lifeTime, knockbackForce, owner, position, damage});
}

void RecordingAlerts::Alert(IDamageable&, const engine::Vector3& pivot, float range) {
    // Casts drop fractions toward zero: a pivot at z 4.0 with range 2.5 ends in "4 2".
    alerts.push_back(std::to_string(static_cast<int>(pivot.x)) + " " +
                     std::to_string(static_cast<int>(pivot.z)) + " " +
                     std::to_string(static_cast<int>(range)));
}

void AnnouncedSpawner::SpawnAt(const engine::Vector3&) {
    // Set before the event, so a listener asking PlayerHasSpawned already hears true.
    spawned = true;
    spawnedEvent.Raise();
}

void RecordingGameplay::RespawnPlayer() {
    journal.push_back("respawn");
    respawn.Raise();
}

void RecordingReviveDialogs::OpenExpeditionResultWithoutCancel() {
    opened.push_back("ExpeditionResultDialog without cancel");
}

engine::Task<engine::LoadedAsset> CountingAssets::LoadUntypedAsync(
    std::string key, std::string category, engine::CancellationToken token) {
    if (!soundEvents.contains(key)) {
        return NoAssets::LoadUntypedAsync(std::move(key), std::move(category), token);
    }
    // A fresh object per call: loading one key twice gives two distinct sounds.
    auto sound = std::make_shared<engine::SoundEvent>();
    sound->name = key;
    return engine::Task<engine::LoadedAsset>::FromResult(
        {sound, typeid(engine::SoundEvent), nullptr, key});
}

engine::LoadedAsset CountingAssets::LoadUntyped(std::string_view key) {
    // Recorded before the lookup, so misses and repeats count too.
    loads.emplace_back(key);
    const auto held = templates.find(std::string(key));
    if (held == templates.end()) {
        return {};
    }
    // The cast shares ownership of the held template itself, so a change made through the result
    // shows in the map.
    return {std::const_pointer_cast<engine::Template>(held->second), typeid(engine::Template),
            nullptr, held->first};
}

}  // namespace game::combat_test

/*
 * Turns the calls that combat code makes on its side services into values a test can compare. The
 * recorders append in call order and do nothing else, and their tasks come back completed, so
 * awaiting code goes straight on. Parts of the player facade that have no fake throw when they are
 * reached.
 */
#include "tests/combat/enemies/SideDoubles.h"

#include <stdexcept>

namespace game {

RecordingLoot::~RecordingLoot() = default;

engine::Task<void> RecordingLoot::DropLoot(std::shared_ptr<const LootTableConfig> table,
                                           engine::Vector3 spawnPoint, float interval) {
    // Boss and difficulty keep their defaults here, which tells an ordinary drop from a boss drop
    // in the same list.
    drops.push_back({std::move(table), spawnPoint, interval});
    return engine::CompletedTask();
}

engine::Task<void> RecordingLoot::DropBossLoot(EnemyType enemyType, int bossDifficulty,
                                               std::shared_ptr<const LootTableConfig> table,
                                               engine::Vector3 spawnPoint, float interval) {
    drops.push_back({std::move(table), spawnPoint, interval, enemyType, bossDifficulty});
    return engine::CompletedTask();
}

RecordingWaypoints::~RecordingWaypoints() = default;

void RecordingWaypoints::AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                                     std::shared_ptr<const engine::Sprite>, bool pulsating) {
    // The transform, type and sprite are left out, so calls that differ only in those read the
    // same.
    calls.push_back("add " + tag + (pulsating ? " pulsating" : ""));
}

void RecordingWaypoints::RemoveWaypoint(const std::string& tag, bool withAnimation) {
    calls.push_back("remove " + tag + (withAnimation ? " animated" : ""));
}

EveryKeySounds::~EveryKeySounds() = default;

// Makes a new event on each call and never returns null; two lookups of one key give equal but
// separate objects.
std::shared_ptr<const engine::SoundEvent> EveryKeySounds::FindEvent(std::string_view key) {
    auto event = std::make_shared<engine::SoundEvent>();
    event->name = key;
    event->clip = {"clip", 4800, 48000, 1};
    return event;
}

FakePlayerGameplay::~FakePlayerGameplay() = default;

IPlayerExpeditionService& FakePlayerGameplay::Expedition() {
    // The return type is a reference, so there is no empty value to give back.
    throw std::logic_error("no expedition");
}

IPlayerSpawnerService& FakePlayerGameplay::Spawner() {
    throw std::logic_error("no spawner");
}

IPlayerReviveService& FakePlayerGameplay::Reviving() {
    throw std::logic_error("no reviving");
}

RecordingAlerts::~RecordingAlerts() = default;

void RecordingAlerts::Alert(IDamageable& owner, const engine::Vector3& pivot, float range) {
    callers.emplace_back(&owner, range);
    // The casts cut toward zero: a range of 300.9 reads as 300 and an x of -0.5 as 0. The uncut
    // range is kept in callers.
    alerts.push_back(std::to_string(static_cast<int>(range)) + " at " +
                     std::to_string(static_cast<int>(pivot.x)) + "," +
                     std::to_string(static_cast<int>(pivot.y)) + "," +
                     std::to_string(static_cast<int>(pivot.z)));
}

}  // namespace game

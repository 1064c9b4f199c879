#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundEvent.h"
#include "engine/math/Vector3.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/combat/IEnemyDeaths.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/combat/IExplosionSpawner.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "foundation/contracts/player/IReviveDialogs.h"
#include "support/NoAssets.h"

namespace game::combat_test {

// The registered enemies as the test lists them.
class ListedEnemies : public IEnemyRegistry {
public:
    ~ListedEnemies() override;
    // Returns a copy of the list, so a caller's loop survives the test clearing or extending the
    // original, though the pointed-to enemies must still be alive.
    std::vector<IDamageable*> Enemies() const override { return enemies; }
    bool AnyEnemyTargets(const IDamageable& target) const override {
        // Compares by address; with targeting left null the answer is false for whichever target
        // is asked about.
        return targeting != nullptr && targeting == &target;
    }
    bool AnyBossAlive() const override { return bossAlive; }

    std::vector<IDamageable*> enemies;
    const IDamageable* targeting = nullptr;
    bool bossAlive = false;
};

// Enemy deaths the test announces.
class AnnouncedDeaths : public IEnemyDeaths {
public:
    ~AnnouncedDeaths() override;
    // Hands out the event itself: code under test subscribes to it, and the test raises died to
    // announce a death.
    engine::Event<>& OnAnyEnemyDeath() override { return died; }
    engine::Event<> died;
};

// Every explosion asked for, with what it was asked with.
class RecordingExplosions : public IExplosionSpawner {
public:
    ~RecordingExplosions() override;
    // SpawnExplosion fills this by position, so the field order must match its braces. Three
    // neighbouring floats would swap without a compile error.
    struct Blast {
        std::string templateGuid;
        float radius = 0.0F;
        float lifeTime = 0.0F;
        float knockbackForce = 0.0F;
        IDamageable* owner = nullptr;
        engine::Vector3 position;
        int damage = 0;
    };
    void SpawnExplosion(const std::string& templateGuid, float radius, float lifeTime,
                        float knockbackForce, IDamageable* owner, engine::Vector3 position,
                        int damage) override;
    std::vector<Blast> blasts;
};

// Every alert, as "x z range".
class RecordingAlerts : public IAlertService {
public:
    ~RecordingAlerts() override;
    void Alert(IDamageable&, const engine::Vector3& pivot, float range) override;
    std::vector<std::string> alerts;
};

// Answers whether a cinematic is showing with a flag the test flips.
class SwitchedCinematics : public ICinematicState {
public:
    ~SwitchedCinematics() override;
    bool IsShowingCinematic() const override { return showing; }
    bool showing = false;
};

// Guidance whose state and events are moved separately: changing inProgress raises neither started
// nor ended, so a test that needs both does both.
class HeldGuidance : public IGuidanceEvents {
public:
    ~HeldGuidance() override;
    engine::Event<const std::string&>& OnGuidanceStart() override { return started; }
    engine::Event<const std::string&>& OnGuidanceEnd() override { return ended; }
    bool GuidanceInProgress() const override { return inProgress; }
    bool inProgress = false;
    engine::Event<const std::string&> started;
    engine::Event<const std::string&> ended;
};

// A spawner whose spawn the test announces.
class AnnouncedSpawner : public IPlayerSpawnerService {
public:
    ~AnnouncedSpawner() override;
    bool PlayerHasSpawned() const override { return spawned; }
    IPlayerSpawnStrategy* Strategy() override { return nullptr; }
    engine::Event<>& OnPlayerSpawned() override { return spawnedEvent; }
    void SpawnAt(const engine::Vector3&) override;
    // Does nothing, so a started sequence leaves spawned false until SpawnAt is called or the test
    // sets the flag.
    void StartSpawnSequence() override {}
    // Stays at the origin even after SpawnAt, which ignores the position it is given.
    engine::Vector3 GetCurrentSpawnSpot() override { return engine::Vector3::zero; }

    bool spawned = false;
    engine::Event<> spawnedEvent;

protected:
    // A reference return leaves no null to give back, so a call throws and shows up in the test.
    IPlayerSpawnStrategyFactory& StrategyFactory() override { throw std::logic_error("unused"); }
    void DisposeStrategy() override {}
    // Taken by value and not stored, so the strategy is destroyed as the call ends and
    // DisposeStrategy has nothing to release.
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy>) override {}
};

// The in-play services around the player: the respawns and kills it is asked for, the revive
// calls, and which enemy is after the player.
class RecordingGameplay : public IPlayerGameplayFacade,
                          public IPlayerCombatService,
                          public IPlayerReviveService {
public:
    ~RecordingGameplay() override;
    // This object plays the combat and reviving services too, so kills, revives and respawns land
    // in one journal and their relative order can be checked.
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerExpeditionService& Expedition() override { throw std::logic_error("unused"); }
    IPlayerSpawnerService& Spawner() override { return spawner; }
    IPlayerReviveService& Reviving() override { return *this; }
    // Null until set; the fixture's UnarmedPlayer fills it in once the player is made.
    IDamageable* GetPlayer() override { return player; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }

    // Separate from ListedEnemies::targeting: a test that wants both services to agree sets both.
    bool AnyEnemyIsTargetingPlayer() override { return targeted; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    void RespawnPlayer() override;
    // Just notes the request; the player's health is left as it was.
    void KillPlayer() override { journal.push_back("kill"); }

    IPlayerReviveStrategy* CurrentStrategy() const override { return nullptr; }
    // The choice is dropped, so CurrentStrategy still returns null afterwards.
    void SetStrategy(ReviveStrategy) override {}
    void RevivePlayer() override { journal.push_back("revive"); }
    void ReviveRejected() override { journal.push_back("rejected"); }

    IDamageable* player = nullptr;
    AnnouncedSpawner spawner;
    bool targeted = false;
    std::vector<std::string> journal;
    engine::Event<> respawn;
};

// Opens no dialog; a request adds a name to the list, so its size shows how often dialogs were
// asked for.
class RecordingReviveDialogs : public IReviveDialogs {
public:
    ~RecordingReviveDialogs() override;
    void OpenPaidRevive() override { opened.push_back("PaidReviveDialog"); }
    void OpenExpeditionResultWithoutCancel() override;
    void OpenZombieNestsResult() override { opened.push_back("ZombieNestsResultDialog"); }
    std::vector<std::string> opened;
};

// Counts the typed loads asked of it; holds only the templates and sound events a test gives it.
class CountingAssets : public test_support::NoAssets {
public:
    ~CountingAssets() override;
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override;
    engine::LoadedAsset LoadUntyped(std::string_view key) override;
    // One entry per LoadUntyped call, found or not; sound events served by LoadUntypedAsync leave
    // no entry here.
    std::vector<std::string> loads;
    // Templates the test holds under their addresses.
    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
    // Keys of the sound events the catalog holds; every other load fails.
    std::set<std::string> soundEvents;
};

}  // namespace game::combat_test

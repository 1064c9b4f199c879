/*
 * Supplies test doubles for the collaborators of an expedition builder, which append short text
 * entries to one shared Journal so that a test can check which steps ran and in what order. Each
 * double keeps a reference to the Journal, and the generator and the factory also keep one to the
 * World, so both must outlive them. Calls without a journal entry mostly do nothing or return a
 * fixed neutral value. The enemy facade throws for the services that the tests don't expect to be
 * used.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/enemies/IEnemyFacade.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/build/IExpeditionsFactory.h"
#include "expeditions/generation/ChunkTemplate.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/SpawnPointMarkers.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "tests/expeditions/build/WaveDoubles.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"

namespace build_test {

using namespace game;

// Every step the builder's collaborators were asked for, in order.
struct Journal {
    // Entries are only appended here, so an index is a position in time. A test that builds more
    // than once clears the list itself.
    std::vector<std::string> steps;
    void Add(std::string step) { steps.push_back(std::move(step)); }
    // The position of the first step that starts with `prefix`; -1 when none does.
    int At(const std::string& prefix) const {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Searching backwards from position 0 makes this a starts-with test. A prefix also
            // matches longer entries: "enemy level 1" would find "enemy level 10" too.
            if (steps[i].rfind(prefix, 0) == 0) {
                return static_cast<int>(i);
            }
        }
        // A missing step compares as earlier than each recorded one. "Comes after" checks
        // therefore fail for it, but a "comes before" check alone does not prove that the step
        // happened.
        return -1;
    }
    // Counts by prefix, so "challenge 11" counts "challenge 11 by 1" as well as the same trigger
    // with another amount.
    int Count(const std::string& prefix) const {
        int count = 0;
        for (const std::string& step : steps) {
            count += step.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
};

// Generation puts a chunk with two chest markers in the world.
class JournalGenerator final : public IExpeditionLocationGenerator {
public:
    ~JournalGenerator() override;
    JournalGenerator(Journal& journal, engine::World& world) : journal_(journal), world_(world) {}
    void Generate(std::uint32_t seed, const ChunkTemplates& primary, const ChunkTemplates& special,
                  const ChunkTemplates& secondary, const ChunkTemplates& oneByOne,
                  bool cleanUpExisting) override;
    engine::Transform& Parent() override { return *parent_->transform(); }
    // Cleaning up is journaled but destroys nothing, so chunks made by an earlier Generate stay in
    // the world.
    void CleanUp() override { journal_.Add("clean up"); }

private:
    Journal& journal_;
    engine::World& world_;
    // This initializer uses `world_`, which therefore has to be declared above it, since members
    // are initialized in declaration order.
    engine::GameObject* parent_ = world_.CreateGameObject("Generator");
};

// Loads resolve at once, one missing template per reference; the truck is a real one.
class JournalFactory final : public IExpeditionsFactory {
public:
    ~JournalFactory() override;
    JournalFactory(Journal& journal, engine::World& world) : journal_(journal), world_(world) {}
    engine::Task<ExpeditionArriveTruck*> CreateExpeditionArriveTruck() override;
    engine::Task<engine::GameObject*> CreateGround(const ExpeditionZoneConfigEditor&,
                                                   engine::Transform&) override;
    engine::Task<engine::GameObject*> CreateEncounterWorld(const BossLevelConfig&,
                                                           ExpeditionZoneName,
                                                           engine::Transform&) override;
    engine::Task<std::shared_ptr<const ChunkTemplate>> LoadExpeditionChunkPrefab(
        engine::AssetRef<engine::Template> reference) override;
    engine::Task<ChunkTemplates> LoadExpeditionChunksPrefabs(
        const ChunkReferences& references) override;

    // When false, the truck request completes with null instead of a truck.
    bool makeTruck = true;
    // The latest truck made, null until there is one. The pointer does not own it: the object was
    // created in the world.
    ExpeditionArriveTruck* truck = nullptr;
    // Hands the new truck its services, as the scene's container would.
    std::function<void(ExpeditionArriveTruck&)> onTruck;

private:
    Journal& journal_;
    engine::World& world_;
};

// The enemy switches and the spawner cache, journaled.
class JournalEnemies final : public IEnemyFacade,
                             public IEnemyCombatService,
                             public IEnemySpawningService {
public:
    ~JournalEnemies() override;
    explicit JournalEnemies(Journal& journal) : journal_(journal) {}
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    // The facade hands itself out as its spawning and combat services, so calls made through
    // either one land in the same journal.
    IEnemySpawningService& Spawning() override { return *this; }
    IEnemyCombatService& Combat() override { return *this; }
    // Throwing makes an unexpected use of this or the next three services visible at once, where a
    // default answer could let it go unnoticed.
    IEnemyUnlockService& Unlock() override { throw std::logic_error("unused"); }
    IEnemyRegistryService& Registry() override { throw std::logic_error("unused"); }
    IEnemyPool& Pool() override { throw std::logic_error("unused"); }
    IEnemyGuidanceService& Guidance() override { throw std::logic_error("unused"); }
    int GetAliveEnemyCount() override { return 0; }
    // The level is part of the entry, so a test can tell which of several possible levels was
    // applied, such as "enemy level 3".
    void SetEnemyLevel(int level) override { journal_.Add("enemy level " + std::to_string(level)); }
    std::vector<const IEnemy*> GetBossEnemies() override { return {}; }
    // The zone is not recorded, and the wording differs from SetEnemyLevel's, so counting "enemy
    // level" entries leaves this call out.
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName) override { journal_.Add("boss level"); }
    bool IsAnyBossAlive() override { return false; }
    bool HasAnyEnemy() override { return false; }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) override {
        return nullptr;
    }
    void PauseAllCombat(bool value) override {
        journal_.Add(std::string("combat ") + (value ? "paused" : "resumed"));
    }
    // Navigation has its own pair of words, "paused" and "running", while combat uses "paused" and
    // "resumed". A test has to search for the matching one.
    void PauseAllNavigation(bool value) override {
        journal_.Add(std::string("navigation ") + (value ? "paused" : "running"));
    }
    void HandleEnemyDeath(ActorEnemy&) override {}
    engine::Event<IEnemy&>& OnEnemyDeath() override { return death; }

    bool TrySpawnEnemiesAround(int) override { return false; }
    // Nothing is cached: the entry marks the moment of the call, and GetExistingSpawners keeps
    // returning an empty list.
    void CacheEnemySpawners() override { journal_.Add("cache spawners"); }
    engine::Task<ActorEnemy*> SpawnEnemy(EnemyType, engine::Vector3, int,
                                         engine::CancellationToken) override;
    void DisableAvailableEnemies() override {}
    void RegisterUnclearableEnemy(ActorEnemy&) override {}
    void UnregisterUnclearableEnemy(ActorEnemy&) override {}
    std::vector<EnemySpawner2*> GetExistingSpawners() override { return {}; }
    engine::Event<ActorEnemy&>& OnEnemySpawned() override { return spawned; }

    // The accessors return references to these members, so subscribers attach to this object. No
    // method here raises either event.
    engine::Event<IEnemy&> death;
    engine::Event<ActorEnemy&> spawned;

private:
    Journal& journal_;
};

// Of the navigation calls, the global rescan alone leaves an entry. Local rescans and graph bounds
// are dropped, so a test cannot see them through the journal.
class JournalNavigation final : public INavigationService {
public:
    ~JournalNavigation() override;
    explicit JournalNavigation(Journal& journal) : journal_(journal) {}
    void RequestLocalRescan(engine::Vector3, float) override {}
    engine::Task<void> GlobalRescan() override;
    void SetGraphBounds(const engine::Bounds&) override {}
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}

private:
    Journal& journal_;
};

class JournalInput final : public IInputService {
public:
    ~JournalInput() override;
    explicit JournalInput(Journal& journal) : journal_(journal) {}
    engine::Event<bool>& OnInputToggle() override { return toggle; }
    bool InputExists() const override { return false; }
    engine::Vector2 InputDirection() const override { return {}; }
    bool Enabled() const override { return enabled; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    // Stores the state that Enabled() reports and journals the change, but does not raise
    // `toggle`, so subscribers to OnInputToggle are not told.
    void Toggle(bool value) override {
        enabled = value;
        journal_.Add(std::string("input ") + (value ? "on" : "off"));
    }
    void ResetInput() override {}
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return direction; }

    // Input starts enabled, so the first "input off" entry records a real change of state.
    bool enabled = true;
    engine::Event<bool> toggle;
    engine::Event<engine::Vector2> direction;

private:
    Journal& journal_;
};

class JournalSounds final : public ISounds {
public:
    ~JournalSounds() override;
    explicit JournalSounds(Journal& journal) : journal_(journal) {
        // Gives this event a recognizable name. Played at a position, it is journaled as "sound
        // Sound expeditionArriveTruck", because PlayAt adds its own prefix.
        events.expeditionArriveTruck = "Sound expeditionArriveTruck";
    }
    void SetSoundSettings() override {}
    void SetMusicSettings() override {}
    void InitVolumes() override {}
    float SoundVolume() const override { return 1.0f; }
    void SetSoundVolume(float) override {}
    float MusicVolume() const override { return 1.0f; }
    void SetMusicVolume(float) override {}
    const game::Events& Events() const override { return events; }
    // Leaves no entry, unlike PlayAt, so the journal says nothing about 2D sounds.
    void Play2D(std::string_view, const engine::SoundParameters&) override {}
    void PlayAt(std::string_view event, const engine::Vector3&,
                const engine::SoundParameters&) override {
        journal_.Add("sound " + std::string(event));
    }
    game::Events events;

private:
    Journal& journal_;
};

class JournalChallenges final : public IChallengesFacade {
public:
    ~JournalChallenges() override;
    explicit JournalChallenges(Journal& journal) : journal_(journal) {}
    // The trigger is written as its enum number, so a test that looks for "challenge 11" depends
    // on the numbering of ChallengeTrigger.
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override {
        journal_.Add("challenge " + std::to_string(static_cast<int>(trigger)) + " by " +
                     std::to_string(amount));
    }

private:
    Journal& journal_;
};

}  // namespace build_test

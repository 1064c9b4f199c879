/*
 * Builds one run's gameplay facade over the real nests core, with real registries for barrels,
 * puddles, spawn points, revive points and completable handlers, and inert doubles for the
 * factory, progress, generator and enemy cap. A test derives from the rig and puts components into
 * the world through Place, which hands them the facade before they wake. What they then do shows
 * in the registries held here and in the unfinished nest that the constructor opens in the core.
 * Teardown runs the other way: the world's objects go first, while the services are still alive.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/nests/IZombieNestsEnemyTracker.h"
#include "nests/gameplay/ZombieNestBarrelsRegistryService.h"
#include "nests/gameplay/ZombieNestEnemySpawnPointsRegistry.h"
#include "nests/gameplay/ZombieNestGooPuddleRegistryService.h"
#include "nests/gameplay/ZombieNestRevivePointsRegistryService.h"
#include "nests/gameplay/ZombieNestsCompletableHandlersRegistry.h"
#include "nests/gameplay/ZombieNestsGameplayFacade.h"
#include "nests/generator/IZombieNestsChunkFactory.h"
#include "support/WorldFrames.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "ui/popups/ICompletable.h"

namespace game::nests_test {

// The run services these tests do not look at, each doing nothing.
class ParentOnlyFactory final : public IZombieNestsChunkFactory {
public:
    void SetGeneratedChunksParent(engine::Transform& parent) override { parent_ = &parent; }
    engine::Transform* ChunksParent() const override { return parent_; }
    engine::Task<ZombieNestChunk*> CreateChunk(engine::Vector3, std::string,
                                               engine::Transform*) override {
        // The task is already finished and carries a null chunk, so a caller awaiting it continues
        // at once with no chunk.
        return engine::Task<ZombieNestChunk*>::FromResult(nullptr);
    }

private:
    engine::Transform* parent_ = nullptr;
};
class NoProgress final : public IZombieNestGameplayProgressService {
public:
    void AccumulateMutagen(int) override {}
    int GetCollectedMutagen() override { return 0; }
    bool IsLevelBuildingFinished() const override { return false; }
    void SetIsLevelBuildingFinished(bool) override {}
    void CheckForDefeat() override {}
    void CheckForAllMutagenCollected() override {}
    void Initialize() override {}
    bool IsAllCurrentLevelMutagenCollected() override { return false; }
    // Handed out by reference, so a real event must stand behind it for subscribers; nothing in
    // this class raises it.
    engine::Event<int>& OnMutagenCollected() override { return collected_; }
    engine::Event<>& OnAllMutagenCompleted() override { return completed_; }

private:
    engine::Event<int> collected_;
    engine::Event<> completed_;
};
class NoEnemyCap final : public IZombieNestsEnemyTracker {
public:
    void FilterAvailableEnemies(EnemyType&) override {}
};
class NoGenerator final : public IZombieNestsGeneratorService {
public:
    engine::Task<void> GenerateChunks(MTRandomModule&) override { return engine::CompletedTask(); }
};

// A completable that counts its completions and tells each one.
class CountingCompletable final : public engine::Component, public ICompletable {
public:
    engine::Event<>& OnComplete() override { return completed_; }
    void Complete() override {
        // Counted before the event is raised, so a subscriber that reads completions already sees
        // this one.
        ++completions;
        completed_.Raise();
    }
    int completions = 0;

private:
    engine::Event<> completed_;
};

// One run's facade over the real nests core, with its revive points and completable handlers;
// the other services do nothing.
class NestRunRig : public NestsCoreRig {
public:
    // The saved run state is reached through this optional, so it must hold a value before a test
    // or a handler reads it.
    NestRunRig() { Nests().UnfinishedNest.emplace(); }
    // The body runs before any member is destroyed, so components that leave their registries on
    // destruction still find them there.
    ~NestRunRig() { test_support::DestroyAllObjects(world); }
    NestRunRig(const NestRunRig&) = delete;
    NestRunRig& operator=(const NestRunRig&) = delete;

    // Made dormant, handed the run, then woken, as a chunk's objects are.
    template <typename T>
    T* Place(const std::string& name, const engine::Vector3& at) {
        // Held until the function returns, after Construct. Without it the component could wake
        // before it has the facade.
        const auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform()->SetPosition(at);
        T* component = object->AddComponent<T>();
        component->Construct(facade);
        return component;
    }

    ParentOnlyFactory factory;
    ZombieNestBarrelsRegistryService barrels;
    NoProgress progress;
    ZombieNestGooPuddleRegistryService puddles;
    NoGenerator generator;
    ZombieNestEnemySpawnPointsRegistry spawnPoints;
    NoEnemyCap enemyCap;
    ZombieNestRevivePointsRegistryService revivePoints;
    ZombieNestsCompletableHandlersRegistry completables{core};
    // Must stay the last member: members are initialised in declaration order, and the facade
    // takes those above it.
    ZombieNestsGameplayFacade facade{factory, core,         barrels,   progress,    revivePoints,
                                     puddles, completables, generator, spawnPoints, enemyCap};
};

}  // namespace game::nests_test

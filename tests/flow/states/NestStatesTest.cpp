/*
 * Runs the nest states from the scene load through the build into play, over barrels and numbers
 * that each test sets up. One Nest object stands behind the scene services and the nests core, so
 * both sides see the same barrels, seed and saved amounts. A test lays barrels, sets the totals
 * and calls Build, which enters the load state, finishes the scene change by hand and runs frames.
 * What happened is then read from the shared journal, the drop stages written into the barrels,
 * the saved amounts and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "flow/states/LoadZombieNestState.h"
#include "flow/states/RunRig.h"
#include "foundation/utils/MTRandomModule.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestBarrel.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "persistence/records/ZombieNestsData.h"
#include "support/ManualBoosts.h"
#include "support/WorldFrames.h"
#include "tests/player/core/CoreDoubles.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game::states_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;
using ::testing::Pair;

// A barrel without a scene object: the build writes its drop stages and switches it on or off, and
// the test reads both back.
class Barrel : public IZombieNestBarrel {
public:
    explicit Barrel(std::string id) : guid_(std::move(id)) {}
    const std::string& Guid() const override { return guid_; }
    std::string Name() const override { return "Barrel " + guid_; }
    void SetActive(bool state) override { active = state; }
    bool InPlay() const override { return active; }
    std::vector<ResourceDropStage>& ResourceDropStages() override { return stages; }
    const std::vector<ResourceDropStage>& ResourceDropStages() const override { return stages; }
    // There is no transform to return a reference to, so a call fails loudly instead of handing
    // out something invalid.
    engine::Transform& BarrelTransform() const override {
        throw std::logic_error("the build never asks where a barrel stands");
    }
    // Flattens the drops of the stages into one list, in stage order, so a split such as 3, 3, 3,
    // 1 can be compared directly. It also checks in passing that each drop is Mutagen.
    std::vector<int> Amounts() const {
        std::vector<int> amounts;
        for (const ResourceDropStage& stage : stages) {
            for (const ResourceDropInfo& drop : stage.resourceDropInfo) {
                EXPECT_EQ(drop.resourceConfig.Key(), "Mutagen");
                amounts.push_back(drop.amount);
            }
        }
        return amounts;
    }

    bool active = true;
    std::vector<ResourceDropStage> stages;

private:
    std::string guid_;
};

// The nest run's scene services and the nests core over barrels the test lays out.
class Nest : public Recorder,
             public IZombieNestsGameplayServices,
             public IZombieNestGameplayProgressService,
             public IZombieNestsGeneratorService,
             public IZombieNestBarrelsRegistry,
             public IZombieNestRevivePointsRegistry,
             public IZombieNestGooPuddleRegistry,
             public IZombieNestGooPuddle,
             public IZombieNestsCompletableHandlersRegistry,
             public IZombieNestsCoreFacade,
             public IZombieNestsCoreGameplay,
             public IZombieNestsGlobalProgressService,
             public IZombieNestsLevels,
             public IZombieNestsSaveService,
             public IZombieNestsCalculator {
public:
    using Recorder::Recorder;

    // Replaces the barrels with new ones, numbered through both kinds: Lay(2, 1) gives r0, r1 and
    // f2. The saved amounts are not cleared, so a second build in one test still finds those of
    // the first.
    void Lay(int regular, int finals) {
        owned.clear();
        barrels.clear();
        finalBarrels.clear();
        for (int i = 0; i < regular + finals; ++i) {
            // The lists hold plain pointers into owned. They stay valid while owned grows, because
            // the barrels live on the heap.
            owned.push_back(
                std::make_unique<Barrel>((i < regular ? "r" : "f") + std::to_string(i)));
            (i < regular ? barrels : finalBarrels).push_back(owned.back().get());
        }
    }
    // Lists the regular barrels still registered, in their laid order, since erasing keeps the
    // order of the rest. Two results are equal only if the same barrels were kept.
    std::vector<std::string> KeptGuids() const {
        std::vector<std::string> guids;
        for (IZombieNestBarrel* barrel : barrels) {
            guids.push_back(barrel->Guid());
        }
        return guids;
    }
    // The index counts the barrels still in the list, not the number in the guid, so after
    // removals Regular(0) need not be r0. The cast holds because only Lay fills these lists, and
    // only with Barrel objects.
    Barrel& Final(std::size_t index) { return static_cast<Barrel&>(*finalBarrels[index]); }
    Barrel& Regular(std::size_t index) { return static_cast<Barrel&>(*barrels[index]); }

    engine::Vector3 PlayerSpawnPosition() const override { return entry; }
    // The services hand out this same object, so the progress, registries and generator that the
    // states reach share their fields with the core.
    IZombieNestsGameplayProgress& GameplayProgress() override { return *this; }
    IZombieNestRevivePointsRegistry& RevivePointsRegistry() override { return *this; }
    IZombieNestsChunkFactory& ChunkFactory() override { throw Unused(); }
    void SetPlayerSpawnPoint(const engine::Vector3& position) override { entry = position; }
    IZombieNestGameplayProgressService& GameplayProgressService() override { return *this; }
    IZombieNestsGeneratorService& GeneratorService() override { return *this; }
    IZombieNestBarrelsRegistry& BarrelsRegistry() override { return *this; }
    IZombieNestGooPuddleRegistry& PuddlesRegistry() override { return *this; }
    IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() override {
        return *this;
    }
    // The amount is only noted in the journal. The collected count stays as the test set it, so a
    // shortfall sent to progress does not change later readings.
    void AccumulateMutagen(int amount) override {
        Write("progress gets " + std::to_string(amount));
    }
    int GetCollectedMutagen() override { return collected; }
    bool IsLevelBuildingFinished() const override { return buildingFinished; }
    void SetIsLevelBuildingFinished(bool finished) override {
        buildingFinished = finished;
        Write(finished ? "building finished" : "building started");
    }
    void CheckForDefeat() override { Write("defeat checked"); }
    void CheckForAllMutagenCollected() override { Write("all collected checked"); }
    // Generation draws from the run's generator as the real layout does.
    engine::Task<void> GenerateChunks(MTRandomModule& mtRandom) override {
        // This function is no coroutine, so the exception leaves the call itself instead of
        // travelling in the returned task. Nothing has been drawn or written to the journal by
        // then.
        if (!generationFailure.empty()) {
            throw std::runtime_error(generationFailure);
        }
        // The number is dropped; what counts is that the generator moves on, so that later draws
        // of the build follow one made here.
        mtRandom.GetRandomRange(0, 100);
        return Written("chunks generated");
    }
    const std::vector<IZombieNestBarrel*>& Barrels() const override { return barrels; }
    const std::vector<IZombieNestBarrel*>& FinalBarrels() const override { return finalBarrels; }
    // Adds up the amounts of barrels still registered as regular or final. It walks owned because
    // Amounts belongs to Barrel, and skips those removed: with 16 regular barrels of 10, one of
    // them removed, and a final of 80, the sum is 230 and not 240.
    int GetMutagenInBarrelsAmount() const override {
        int sum = 0;
        for (const auto& barrel : owned) {
            if (std::ranges::count(barrels, barrel.get()) +
                    std::ranges::count(finalBarrels, barrel.get()) >
                0) {
                for (const int amount : barrel->Amounts()) {
                    sum += amount;
                }
            }
        }
        return sum;
    }
    const engine::Transform* GetBarrelWithLowestCoordinateZ() const override { return nullptr; }
    const engine::Transform* GetClosestRevivePoint(const engine::Vector3&) const override {
        return nullptr;
    }
    const std::vector<const engine::Transform*>& RevivePoints() const override {
        return revivePoints;
    }
    void RegisterRevivePoint(const engine::Transform*) override {}
    void UnregisterRevivePoint(const engine::Transform*) override {}
    // The barrel leaves the list but stays in owned, so references to it remain valid and the test
    // can inspect it later. The list is the one Barrels returns by reference, so a caller must not
    // be iterating over it while it unregisters. The frame number goes into the journal for the
    // test of one removal per frame.
    void UnregisterBarrel(IZombieNestBarrel& barrel) override {
        std::erase(barrels, &barrel);
        Write("removed " + barrel.Guid() + " at frame " +
              std::to_string(engine::Time::FrameCount()));
    }
    void RegisterBarrel(IZombieNestBarrel&) override { throw Unused(); }
    void RegisterFinalBarrel(IZombieNestBarrel&) override { throw Unused(); }
    void UnregisterFinalBarrel(IZombieNestBarrel&) override { throw Unused(); }
    void UnregisterBarrelsOutOfPlay() override {}
    IZombieNestBarrel* NextBarrel() const override { throw Unused(); }
    IZombieNestBarrel* GetClosestBarrel(const engine::Vector3&) const override { throw Unused(); }
    engine::Event<IZombieNestBarrel&>& OnBarrelRegistered() override { throw Unused(); }
    engine::Event<IZombieNestBarrel&>& OnBarrelUnregistered() override { throw Unused(); }
    IZombieNestEnemySpawnPointsRegistry& SpawnPointsRegistry() override { throw Unused(); }
    IZombieNestsEnemyTracker& EnemyTracker() override { throw Unused(); }
    void Initialize() override { throw Unused(); }
    bool IsAllCurrentLevelMutagenCollected() override { throw Unused(); }
    engine::Event<int>& OnMutagenCollected() override { throw Unused(); }
    engine::Event<>& OnAllMutagenCompleted() override { throw Unused(); }
    // The one puddle in this list is the Nest itself, so a build that checks the puddles leads to
    // CheckForDestroyedBarrels below and leaves a line in the journal.
    const std::vector<IZombieNestGooPuddle*>& Puddles() const override { return puddles; }
    void RegisterPuddle(IZombieNestGooPuddle&) override { throw Unused(); }
    void UnregisterPuddle(IZombieNestGooPuddle&) override { throw Unused(); }
    void CheckForDestroyedBarrels() override { Write("puddle checked"); }
    void RestoreState() override { Write("completables restored"); }
    void RegisterCompletableHandler(IZombieNestCompletableHandler*) override {}
    void UnregisterCompletableHandler(IZombieNestCompletableHandler*) override {}
    void SaveCompletion(const std::string&) override {}

    IZombieNestsGlobalProgressService& GlobalProgress() override { return *this; }
    IZombieNestsLevels& Levels() override { return *this; }
    IZombieNestsSaveService& Saves() override { return *this; }
    IZombieNestsCalculator& Calculator() override { return *this; }
    IZombieNestsPiggyBankService& PiggyBank() override { throw Unused(); }
    IZombieNestsGasMasksService& GasMasks() override { throw Unused(); }
    IZombieNestsAnalyticsService& Analytics() override { throw Unused(); }
    void StartZombieNest(int, bool, int) override { throw Unused(); }
    void FinishZombieNest() override { throw Unused(); }
    // Does nothing, unlike the throwing calls around it, so a continued run can pass through here
    // without effect.
    void ContinueZombieNest() override {}
    void FailZombieNest() override { throw Unused(); }
    // Only notes the call. No state change follows from it, which is why a test of a failed build
    // still finds the build state active.
    void AbandonZombieNest() override { Write("nest abandoned"); }
    // Beyond the build's reach.
    void SetNestActive(bool, bool) override { throw Unused(); }
    void AddCollectedMutagenToCurrentNest(int) override { throw Unused(); }
    bool IsNestsActive() override { return true; }
    void GiveLevelMutagen(int) override { throw Unused(); }
    void CompleteLevel(int) override { throw Unused(); }
    void CompleteArea(int) override { throw Unused(); }
    void CollectTotalMutagenForArea() override { throw Unused(); }
    int GetLastUncompletedAreaNumber() override { throw Unused(); }
    int GetMutagenForUncompletedArea(int) override { throw Unused(); }
    int CalculateAreaWidgetNumber(int) override { throw Unused(); }
    int GetAreaNestsCount() override { throw Unused(); }
    int GetTotalLevelsCount() override { throw Unused(); }
    int GetLastLevelForAutoComplete(int) override { throw Unused(); }
    bool CanCompleteArea(int) override { throw Unused(); }
    bool IsLevelCompleted(int) override { throw Unused(); }
    bool IsAreaLevelsCompleted(int) override { throw Unused(); }
    bool IsLevelInCurrentArea(int) override { throw Unused(); }
    bool IsAllLevelsCompleted() override { throw Unused(); }
    bool IsUncompletedLevelEnterAvailable() override { throw Unused(); }
    bool IsEnoughCombatPowerToEnter(int) override { throw Unused(); }
    bool IsPlayerDead() override { return false; }
    bool IsPlayedAtLeastOnce() override { return false; }
    void DecreaseMutagenInBarrel(const std::string&, int) override { throw Unused(); }
    bool IsFinishScreenShown() override { return false; }
    void SetFinishScreenShown() override { throw Unused(); }
    void SaveCompletableCompletion(const std::string&) override { throw Unused(); }
    bool IsCompletableCompleted(const std::string&) override { return false; }
    std::vector<ResourceInfo>& GetCollectedResources() override { throw Unused(); }
    int GetReviveAmount() override { return 0; }
    float CalculateHp(int) override { throw Unused(); }
    float CalculateDamage(int) override { throw Unused(); }
    float CalculateIncreasePercent(int) override { throw Unused(); }
    float CalculateCombatPowerRequirement(int) override { throw Unused(); }
    int CalculateMutagenFromRegularBarrels(int) override { throw Unused(); }
    int CalculateBoostedMutagenAmount(int) override { throw Unused(); }
    int CalculateGasMasksRequirement(int) override { throw Unused(); }
    // Returned for the caller to throw. A state that begins to use one of these members then fails
    // with a clear message instead of working on a made-up value; such a member needs a real
    // answer before a test can rely on it.
    static std::logic_error Unused() { return std::logic_error("not reached by the nest states"); }
    IZombieNestsGameplayFacade* Gameplay() override { return this; }
    void SetGameplay(IZombieNestsGameplayFacade*) override {}
    // True even while the save data holds no unfinished nest; a test that needs that record fills
    // it itself.
    bool HasUnfinishedNestData() override { return true; }
    // The level is fixed at 4, which the tests expect again as the enemy level and in the error
    // log of a failed build.
    int GetCurrentLevel() override { return 4; }
    int GetCurrentNestCollectedMutagen() override { return collected; }
    int GetLastUncompletedLevelNumber() override { return 4; }
    std::uint32_t GetCurrentSeed() override { return seed; }
    ZombieNestsData& GetZombieNestsSaveData() override { return data; }
    // GetMutagenInBarrel uses at(), which throws for an unknown guid, so this check has to come
    // first for a barrel that may be new.
    bool HasAmountOfMutagenInBarrel(const std::string& guid) override {
        return saved.contains(guid);
    }
    int GetMutagenInBarrel(const std::string& guid) override { return saved.at(guid); }
    void SetMutagenInBarrel(const std::string& guid, int amount) override { saved[guid] = amount; }
    void SaveFirstTimePlay() override { Write("first play saved"); }
    // The calculator ignores the level and returns the numbers the test set, so expected amounts
    // do not depend on the game's balance formulas.
    int CalculateMutagenPerRegularBarrel(int) override { return perRegular; }
    int CalculateMutagenFromFinalBarrels(int) override { return finalTotal; }
    int CalculateTotalMutagensToCollect(int) override { return total; }

    // Owns the barrels until the next Lay, including those already removed from the two lists
    // below.
    std::vector<std::unique_ptr<Barrel>> owned;
    std::vector<IZombieNestBarrel*> barrels;
    std::vector<IZombieNestBarrel*> finalBarrels;
    // Holds a pointer to this object, so a Nest must stay where it was built: a copy would still
    // point at the original.
    std::vector<IZombieNestGooPuddle*> puddles{this};
    std::vector<const engine::Transform*> revivePoints;
    std::map<std::string, int> saved;
    ZombieNestsData data;
    // Starts as true, so the build has to mark itself as started and does not get that state for
    // free.
    bool buildingFinished = true;
    std::uint32_t seed = 50;
    // Read both as the scene's progress and as the core's collected amount, so the two cannot
    // disagree.
    int collected = 0;
    int perRegular = 10;
    int finalTotal = 80;
    // With the default of 0 the barrels already hold at least as much as the level asks for, so
    // nothing is topped up. Tests of plain splitting rely on that.
    int total = 0;
    engine::Vector3 entry{3.0F, 1.0F, -8.0F};
    std::string generationFailure;
};

// Binds the doubles into a container of the scene's own, below the rig's container, and lets the
// states be made from it.
class NestStates : public FlowRig {
protected:
    NestStates() {
        auto& c = *scene;
        // Three interfaces resolve to the one nest; the states would otherwise see separate
        // barrels and progress.
        c.Bind<IZombieNestsGameplayServices, IZombieNestsCoreFacade, IZombieNestsCoreGameplay>()
            .To<Nest>()
            .FromInstance(nest);
        c.Bind<IPlayerSpawnerService>().To<World>().FromInstance(world);
        c.Bind<IPlayerCoreFacade>().To<core_test::FakePlayerCore>().FromInstance(playerCore);
        c.Bind<IBoostsService>().To<test_support::ManualBoosts>().FromInstance(boosts);
        c.Bind<IResourceHandleService>().To<Player>().FromInstance(player);
        c.Bind<IEnemyFacade>().To<Arena>().FromInstance(arena);
        c.Bind<ILightService>().To<testing::FakeLightService>().FromInstance(light);
        c.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(nestDialogs);
        // The bindings come before this call, and the instantiator handed to the provider and the
        // world is taken after it.
        c.Build();
        provider.SetInstantiator(c.Instantiator(), {});
        world.strategyInstantiator = &c.Instantiator();
        nestDialogs.Register(*objective);
        // The allowance that most tests build on: regular barrels beyond 15 are removed, so
        // Lay(18, 0) loses three.
        configs.RemoteGameConfig().zombieNestBalance.regularBarrelsInLevel = 15;
    }
    // The dialogs and the runner go before the doubles they reach.
    ~NestStates() override {
        test_support::DestroyAllObjects(engineWorld);
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        // Members are destroyed in reverse order of declaration, so the container, declared first,
        // would outlive the doubles bound into it. Resetting it here lets it go while they still
        // exist.
        scene.reset();
    }
    // Takes the run from the load state through the build. The scene change is finished by hand,
    // since no real scene loads, and the frames give the build time for its waits and for removing
    // one barrel per frame. A test that lays many more barrels may need more than 40.
    void Build(int frames = 40) {
        machine->Enter<LoadZombieNestState>();
        FinishSceneChange("ZombieNests", MapType::ZombieNest);
        RunFrames(frames);
    }

    std::unique_ptr<engine::DiContainer> scene = container.CreateSubContainer();
    Nest nest{journal};
    Player player{journal};
    Arena arena;
    core_test::FakePlayerCore playerCore;
    test_support::ManualBoosts boosts;
    testing::FakeLightService light;
    // Declared before nestDialogs, whose initializer adds a canvas to this object.
    engine::GameObject* nestCanvas = engineWorld.CreateGameObject("NestCanvas");
    testing::FakeUiManager nestDialogs{*nestCanvas->AddComponent<engine::Canvas>()};
    ZombieNestsObjectiveDialog* objective =
        engineWorld.CreateGameObject("Objective")->AddComponent<ZombieNestsObjectiveDialog>();
};

TEST_F(NestStates, TheBuildAndPlayRunTheirStepsInOrder) {
    nest.Lay(16, 1);
    // The total counts all 16 regular barrels although one will be removed, which leaves an amount
    // for the final barrel to take up.
    nest.total = 16 * 10 + 80;

    Build();

    EXPECT_EQ(ActiveState(), "ZombieNestState");
    EXPECT_THAT(scenes.loadRequests, ElementsAre("ZombieNests"));
    EXPECT_EQ(arena.enemyLevel, 4);
    // Only the order of these entries is checked. The journal also holds others, such as the
    // removal of the sixteenth barrel.
    EXPECT_TRUE(InOrder(
        journal,
        {"building started", "chunks generated", "puddle checked",
         "spawn strategy ZombieNestSpawnStrategy", "player spawn", "map init", "map location other",
         "completables restored", "building finished", "progress curtain hidden after 0.3 s",
         "curtain hidden over 0.2 s", "defeat checked", "all collected checked", "first play saved",
         "tickables released"}));
    EXPECT_TRUE(light.active);
    EXPECT_TRUE(objective->IsActive());
    // 15 regular barrels of 10, the final 80 and the 10 no barrel holds, added to the final.
    EXPECT_TRUE(log.Contains("Level building finished. Seed: 50, Mutagen on level: 240"));
}

// A level that cannot be built is dropped, not retried at every boot: logged with its level
// and seed, the curtain gone, the run abandoned (no reward, no failure event) and no play.
TEST_F(NestStates, ALevelThatCannotBeBuiltIsAbandonedForTheHub) {
    nest.generationFailure = "Zombie nest chunk list 'startChunks' has no chunk to pick";

    Build();

    // The build state is still active because the abandon call of the double only writes to the
    // journal and does not lead to the hub.
    EXPECT_EQ(ActiveState(), "BuildZombieNestState");
    EXPECT_TRUE(
        InOrder(journal, {"building started", "progress curtain hidden", "nest abandoned"}));
    // The level must not be reported as built, since play would then go on in a half-made nest.
    EXPECT_THAT(journal, Not(Contains("building finished")));
    EXPECT_THAT(journal, Not(Contains("player spawn")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "The build of nest level 4 seed 50 failed: Zombie nest chunk list "
                             "'startChunks' has no chunk to pick; back to the hub"));
    EXPECT_FALSE(log.Contains("Level building finished"));
}

TEST_F(NestStates, TheBuildsStrategyFindsTheRunThroughTheNestsCore) {
    nest.Lay(1, 0);
    Build();
    ASSERT_NE(world.Strategy(), nullptr);
    // The entry point is set only on the nest, so equal positions show that the strategy got its
    // spot from there.
    EXPECT_EQ(world.Strategy()->GetCurrentSpawnSpot(), nest.entry);
}

TEST_F(NestStates, BarrelsBeyondTheAllowanceAreRemovedOnePerFrame) {
    // Three more than the allowance of 15, so three removals are expected.
    nest.Lay(18, 0);

    Build();

    std::vector<std::string> removals;
    std::ranges::copy_if(journal, std::back_inserter(removals),
                         [](const std::string& entry) { return entry.starts_with("removed"); });
    ASSERT_EQ(removals.size(), 3U);
    std::set<std::string> frames;
    for (const std::string& removal : removals) {
        // Only the part from the frame text on is kept. Three different strings in the set then
        // mean three different frames; two removals in one frame would collapse into one entry.
        frames.insert(removal.substr(removal.find(" at frame ")));
    }
    EXPECT_EQ(frames.size(), 3U);
    EXPECT_EQ(nest.barrels.size(), 15U);
    // A removed barrel must also be switched off, not just taken off the list, or it would stay in
    // the scene holding an amount no longer counted.
    EXPECT_EQ(std::ranges::count_if(nest.owned, [](const auto& barrel) { return !barrel->active; }),
              3);
}

TEST_F(NestStates, OneSeedKeepsTheSameBarrels) {
    nest.Lay(20, 0);
    Build();
    const auto first = nest.KeptGuids();

    // New barrels with the same guids as before, so only the seed can make the two results agree.
    // Five of the 20 are removed in each build.
    nest.Lay(20, 0);
    Build();
    EXPECT_EQ(nest.KeptGuids(), first);

    nest.Lay(20, 0);
    nest.seed = 51;
    Build();
    // Different seeds do not have to give different barrels; these two do. A change to the number
    // or order of draws in the build may call for another seed here.
    EXPECT_NE(nest.KeptGuids(), first);
}

// The amounts given to the barrels and the stages expected from them. Each case lays one regular
// barrel, and an empty list means that no drop is expected.
struct SplitCase {
    const char* name;
    int perRegular;
    int finalTotal;
    int finals;
    std::vector<int> regularStages;
    std::vector<int> finalStages;
};

class MutagenSplit : public NestStates, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(MutagenSplit, SplitsEachBarrelsAmountIntoStages) {
    const SplitCase& split = GetParam();
    nest.Lay(1, split.finals);
    nest.perRegular = split.perRegular;
    nest.finalTotal = split.finalTotal;

    Build();

    EXPECT_THAT(nest.Regular(0).Amounts(), ElementsAreArray(split.regularStages));
    // Final(0) would index an empty list when the case has no final barrel.
    if (split.finals > 0) {
        EXPECT_THAT(nest.Final(0).Amounts(), ElementsAreArray(split.finalStages));
    }
}

// The expected values follow from a quarter of the amount, rounded up, handed out until nothing is
// left. For 10 the share is 3, giving 3, 3, 3 and a last 1; for 2 it is 1, which fills only two
// stages. The final total is first divided between the final barrels as whole numbers: 81 over two
// gives 40 each, so four stages of 10, and the odd 1 is not put into the first barrel.
INSTANTIATE_TEST_SUITE_P(
    Stages, MutagenSplit,
    ::testing::Values(SplitCase{"RegularTen", 10, 0, 0, {3, 3, 3, 1}, {}},
                      SplitCase{"RegularTwo", 2, 0, 0, {1, 1}, {}},
                      SplitCase{"FinalEighty", 0, 80, 1, {}, {20, 20, 20, 20}},
                      SplitCase{"FinalThree", 0, 3, 1, {}, {1, 1, 1}},
                      SplitCase{"FinalShareTruncated", 0, 81, 2, {}, {10, 10, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NestStates, AContinuedRunKeepsEachBarrelsSavedAmountAndSavesTheNewOnes) {
    nest.Lay(2, 1);
    // Two of the three barrels have a saved amount. For r0 the saved 4 replaces the usual 10 and
    // splits into four ones; for f2 the saved 8 replaces the 80 and splits into four twos.
    nest.saved = {{"r0", 4}, {"f2", 8}};
    // The optional has to be filled before its resources can be added to.
    nest.data.UnfinishedNest.emplace();
    nest.data.UnfinishedNest->collectedResources.push_back(ResourceInfo("Mutagen", 6, false));

    Build();

    EXPECT_THAT(nest.Regular(0).Amounts(), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(nest.Regular(1).Amounts(), ElementsAre(3, 3, 3, 1));
    EXPECT_THAT(nest.Final(0).Amounts(), ElementsAre(2, 2, 2, 2));
    // No amount was saved for r1, so it got the regular 10, and that was stored for the next time
    // the run is continued.
    EXPECT_EQ(nest.saved.at("r1"), 10);
    EXPECT_EQ(nest.saved.at("r0"), 4);
    // What was already collected in the run is given back to the player's tracker when the run
    // continues.
    EXPECT_THAT(player.tracker.resources, ElementsAre(Pair("Mutagen", 6)));
}

// The barrels laid, the amount already collected, and the log line that tells where the shortfall
// went.
struct MissingCase {
    const char* name;
    int regular;
    int finals;
    int collected;
    const char* outcome;  // the log line, or "" when nothing is missing
};

class MissingMutagen : public NestStates, public ::testing::WithParamInterface<MissingCase> {};

// Total 100: each regular barrel holds 10 and the final ones share 35.
TEST_P(MissingMutagen, GoesToTheLastBarrelOrStraightToProgress) {
    const MissingCase& missing = GetParam();
    nest.Lay(missing.regular, missing.finals);
    nest.finalTotal = 35;
    nest.total = 100;
    nest.collected = missing.collected;

    Build();

    // Each of the other outcomes contains the words missing mutagen, so their absence shows that
    // no shortfall was handled.
    if (*missing.outcome == '\0') {
        EXPECT_FALSE(log.Contains("missing mutagen"));
    } else {
        EXPECT_TRUE(log.Contains(missing.outcome)) << missing.outcome;
    }
}

// The shortfall is the total less what was collected and what the barrels hold. Two regular
// barrels hold 20 and two finals 17 each, as 35 is halved without the remainder, making 54; 100
// less 54 leaves 46 for the last final. With 40 collected 6 are left, with 46 none. Without finals
// three regular barrels hold 30, so the last of them takes 70. With no barrels the amount goes to
// the progress.
INSTANTIATE_TEST_SUITE_P(
    Shortfall, MissingMutagen,
    ::testing::Values(
        MissingCase{"ToTheLastFinal", 2, 2, 0, "Added missing mutagen to final Barrel f3: 46"},
        MissingCase{"CollectedLowersIt", 2, 2, 40, "Added missing mutagen to final Barrel f3: 6"},
        MissingCase{"NothingLeft", 2, 2, 46, ""},
        MissingCase{"ToTheLastRegular", 3, 0, 0, "Added missing mutagen to regular Barrel r2: 70"},
        MissingCase{"NoBarrels", 0, 0, 0,
                    "No barrels to add missing mutagen to, auto added to progress"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NestStates, ANegativeAllowanceKeepsNoRegularBarrel) {
    nest.Lay(3, 0);
    // A negative allowance behaves like zero: the three barrels are removed and the value is
    // logged. Taken literally, 3 less -2 would ask for five removals from three barrels.
    configs.RemoteGameConfig().zombieNestBalance.regularBarrelsInLevel = -2;

    Build();

    EXPECT_TRUE(nest.barrels.empty());
    EXPECT_TRUE(log.Contains("regularBarrelsInLevel is -2"));
}

}  // namespace
}  // namespace game::states_test

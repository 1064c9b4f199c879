/*
 * Checks how ExpeditionsFactory loads a list of chunk templates, places a boss arena and frees its
 * asset category. HeldAssets takes the place of the asset service and hands out tasks that stay
 * pending, so a test decides by request index which load finishes or fails, and when. Finish and
 * Fail both run the queued continuations before they return, which lets a test read the factory's
 * reaction on its next line. The fixture shares one HeldAssets between the factory and the
 * assertions.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/BossLevelConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/build/ExpeditionsFactory.h"
#include "expeditions/generation/ChunkTemplate.h"
#include "support/NoAssets.h"
#include "tests/expeditions/build/ChunkTemplateFiles.h"

namespace build_test {
namespace {

using game::GridPositionPreference;

// Loads that finish when the test says so; every load request and clean-up is kept.
class HeldAssets final : public test_support::NoAssets {
public:
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken) override {
        requests.push_back(key + " in " + category);
        engine::TaskCompletionSource<engine::LoadedAsset> load;
        // The source kept here and the local one must share their state: the returned task comes
        // from the local, while Finish and Fail complete the stored copy.
        pending.emplace_back(key, load);
        return load.GetTask();
    }
    void CleanUpCategory(const std::string& category) override { cleaned.push_back(category); }
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const game::Placement& placement) override {
        copies.push_back(prefab.Source());
        placements.push_back(placement);
        // No scene object is made, so the arena task completes with null; the tests look at the
        // recorded placement instead.
        return nullptr;
    }

    // The index counts load requests from zero over the whole test, and at() throws for a load
    // that was not requested. The cast drops const because LoadedAsset holds a mutable object.
    void Finish(std::size_t index, std::shared_ptr<const engine::Template> prefab) {
        engine::LoadedAsset asset;
        asset.object = std::const_pointer_cast<engine::Template>(prefab);
        asset.type = typeid(engine::Template);
        pending.at(index).second.TrySetResult(asset);
        engine::TaskScheduler::Current().RunContinuations();
    }
    // The exception is wrapped without being thrown here, so it reaches the factory through the
    // task alone.
    void Fail(std::size_t index) {
        pending.at(index).second.TrySetException(
            std::make_exception_ptr(std::runtime_error("disk gone")));
        engine::TaskScheduler::Current().RunContinuations();
    }

    std::vector<std::string> requests;
    // Gains one entry per load in step with requests, and entries stay after they complete, so an
    // index keeps its meaning throughout a test.
    std::vector<std::pair<std::string, engine::TaskCompletionSource<engine::LoadedAsset>>> pending;
    std::vector<std::string> cleaned;
    std::vector<std::string> copies;
    std::vector<game::Placement> placements;
};

// Holds a key and no template, so the factory has to ask HeldAssets for it.
engine::AssetRef<engine::Template> Ref(const std::string& key) {
    return engine::AssetRef<engine::Template>(key);
}

// A null entry is written as "missing", so one comparison of vectors covers order, length and gaps
// together.
std::vector<std::string> Names(const game::ChunkTemplates& chunks) {
    std::vector<std::string> names;
    for (const auto& chunk : chunks) {
        names.push_back(chunk != nullptr ? chunk->Name() : "missing");
    }
    return names;
}

class Factory : public ::testing::Test {
protected:
    // Declared before the factory, which is built on a reference to it and is destroyed first.
    HeldAssets assets;
    game::ExpeditionsFactory factory{assets};
};

TEST_F(Factory, KeepsReferenceOrderWhenLaterLoadsFinishFirst) {
    const engine::Task<game::ChunkTemplates> loads =
        factory.LoadExpeditionChunksPrefabs({Ref("A"), Ref("B"), Ref("C")});
    ASSERT_EQ(assets.requests,
              (std::vector<std::string>{"A in ExpeditionsFactory", "B in ExpeditionsFactory",
                                        "C in ExpeditionsFactory"}))
        << "every load starts before any finishes";
    assets.Finish(2, ChunkFile("C", GridPositionPreference::Middle, 1));
    assets.Finish(0, ChunkFile("A", GridPositionPreference::LeftBottomCorner, 2));
    // Two of three loads are done, the last and the first; the list must wait for B in the middle.
    EXPECT_TRUE(loads.IsPending());
    assets.Finish(1, ChunkFile("B", GridPositionPreference::RightUpperCorner, 1));
    ASSERT_TRUE(loads.IsCompleted());
    const game::ChunkTemplates chunks = loads.Result();
    EXPECT_EQ(Names(chunks), (std::vector<std::string>{"A", "B", "C"}));
    // LeftBottomCorner was given to A alone, so this shows that slot 0 holds A's own template and
    // not that of C, which finished first.
    EXPECT_EQ(chunks[0]->preference, GridPositionPreference::LeftBottomCorner);
    EXPECT_EQ(chunks[0]->SetCellsCount(), 4);
}

TEST_F(Factory, KeepsDuplicatesAndLeavesATemplateWithoutChunkAsAMissingEntry) {
    const engine::Task<game::ChunkTemplates> loads =
        factory.LoadExpeditionChunksPrefabs({Ref("A"), Ref("Plain"), Ref("A")});
    assets.Finish(0, ChunkFile("A", GridPositionPreference::Middle, 1));
    // A last argument of 0 gives a template without a chunk: the load itself succeeds, yet its
    // slot stays null and keeps the second A at index 2.
    assets.Finish(1, ChunkFile("Plain", GridPositionPreference::Middle, 0));
    assets.Finish(2, ChunkFile("A", GridPositionPreference::Middle, 1));
    ASSERT_TRUE(loads.IsCompleted());
    EXPECT_EQ(Names(loads.Result()), (std::vector<std::string>{"A", "missing", "A"}));
}

TEST_F(Factory, AnEmptyListResolvesAtOnce) {
    const engine::Task<game::ChunkTemplates> loads = factory.LoadExpeditionChunksPrefabs({});
    // There is no load to finish here, so one run of the continuations has to be enough.
    engine::TaskScheduler::Current().RunContinuations();
    ASSERT_TRUE(loads.IsCompleted());
    EXPECT_TRUE(loads.Result().empty());
}

TEST_F(Factory, AFailedLoadFaultsTheListAfterNamingItsKey) {
    // Created before the loads begin, so the message logged during Fail is caught.
    engine::LogCapture capture;
    const engine::Task<game::ChunkTemplates> loads =
        factory.LoadExpeditionChunksPrefabs({Ref("A"), Ref("Broken")});
    // One good load does not rescue the list: the failure of the second still faults the whole
    // task.
    assets.Finish(0, ChunkFile("A", GridPositionPreference::Middle, 1));
    assets.Fail(1);
    EXPECT_TRUE(loads.IsFaulted());
    loads.Exception();
    EXPECT_EQ(capture.Count("[ExpeditionsFactory] Failed to load Broken"), 1);
}

TEST_F(Factory, ABossArenaStandsAtItsOffsetUnderTheParentWhateverTheZone) {
    game::BossLevelConfig boss;
    boss.arenaReference = Ref("Arena");
    boss.arenaOffset = {12.0F, 0.0F, -40.0F};
    engine::World world;
    engine::Transform& parent = *world.CreateGameObject("Generator")->transform();
    for (const auto zone :
         {game::ExpeditionZoneName::VacationDistrict, game::ExpeditionZoneName::TrainCrash}) {
        // Finished loads stay in pending, so its size before the call is the index of the coming
        // arena load: 0 for the first zone, 1 for the second.
        const std::size_t load = assets.pending.size();
        const engine::Task<engine::GameObject*> arena =
            factory.CreateEncounterWorld(boss, zone, parent);
        // The arena is made with 0 and thus has no chunk, which shows that an encounter world does
        // not need one.
        assets.Finish(load, ChunkFile("Arena", GridPositionPreference::Middle, 0));
        EXPECT_TRUE(arena.IsCompleted());
        ASSERT_EQ(assets.placements.size(), load + 1);
        const game::Placement& placed = assets.placements.back();
        ASSERT_TRUE(placed.at.has_value());
        EXPECT_EQ(*placed.at, boss.arenaOffset);
        EXPECT_EQ(placed.rotation, engine::Vector3::zero);
        EXPECT_EQ(placed.parent, &parent);
    }
}

TEST_F(Factory, DisposeFreesItsCategory) {
    factory.Dispose();
    // The same category that the load requests carry, so what the factory loaded is what gets
    // released.
    EXPECT_EQ(assets.cleaned, (std::vector<std::string>{"ExpeditionsFactory"}));
}

}  // namespace
}  // namespace build_test

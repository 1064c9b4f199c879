/*
 * Checks how assets are loaded, shared, recorded and released. Requests go through assets_, while
 * registry_ underneath sets the latency, forces failures and counts loads and releases, so a test
 * can tell a shared load from a repeated one. Finish runs a task to its end and hands back its
 * result; tasks expected to fault are driven by the loop until they are done instead. Handles are
 * kept per key, and a category is a separate list of the keys delivered under it, so the two are
 * checked separately.
 */
#include <gmock/gmock.h>

#include "config/records/AssetCollectionConfig.h"
#include "engine/core/Log.h"
#include "tests/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AssetsLoadTest = AssetsFixture;

TEST_F(AssetsLoadTest, LoadsOfOneKeyShareOneLoadAndEachDeliveryIsRecordedInItsCategory) {
    // With two frames of latency the first load is still pending when the next two are requested,
    // so the single load counted below comes from joining it, not from reusing a finished handle.
    registry_.SetLatencyFrames(2);
    auto first = assets_.LoadAsync<Part>("Engine");
    auto second = assets_.LoadAsync<Part>("Engine");
    auto elsewhere = assets_.LoadAsync<Part>("Engine", "ExpeditionsFactory");
    const auto engine = Finish(first);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(Finish(second), engine);
    EXPECT_EQ(Finish(elsewhere), engine);
    EXPECT_EQ(registry_.LoadCount("Engine"), 1);
    // The list has one entry per delivery, not per key: the two loads under the default category
    // give "Engine" twice, and the third goes to its own category only.
    EXPECT_THAT(assets_.CategoryKeys("common"), ElementsAre("Engine", "Engine"));
    EXPECT_THAT(assets_.CategoryKeys("ExpeditionsFactory"), ElementsAre("Engine"));

    // A finished key is delivered at once, and by reference it is a key of its own.
    auto again = assets_.LoadAsync<Part>("Engine");
    // No frame runs between the request and this check, so a completed task means the latency is
    // not paid again.
    EXPECT_TRUE(again.IsCompleted());
    auto byReference = assets_.LoadAsync<const engine::Template>(game::AssetReference(kSparkGuid));
    EXPECT_NE(Finish(byReference), nullptr);
    // The handle is filed under the guid and not under the address, so cleaning up or querying one
    // form of the key says nothing about the other.
    EXPECT_TRUE(assets_.HasHandle(kSparkGuid));
    EXPECT_FALSE(assets_.HasHandle("Spark"));
}

TEST_F(AssetsLoadTest, CleaningACategoryReleasesItsKeysForEveryOwnerAndLogsTheCount) {
    const auto engine = Finish(assets_.LoadAsync<Part>("Engine", "ExpeditionsFactory"));
    Finish(assets_.LoadAsync<Part>("Engine", "ExpeditionsFactory"));
    Finish(assets_.LoadAsync<Part>("Engine"));
    Finish(assets_.LoadAsync<Part>("Wheel"));
    engine::LogCapture capture;

    assets_.CleanUpCategory("ExpeditionsFactory");

    // The category lists "Engine" twice, yet the count is 1 and there is one release: repeated
    // entries are one asset.
    EXPECT_EQ(capture.Count("Cleaned up 1 assets from category ExpeditionsFactory"), 1);
    EXPECT_EQ(registry_.ReleaseCount("Engine"), 1);
    EXPECT_FALSE(assets_.HasHandle("Engine"));
    EXPECT_TRUE(assets_.HasHandle("Wheel"));  // only "common" lists it
    EXPECT_THAT(assets_.CategoryKeys("ExpeditionsFactory"), IsEmpty());
    // "common" still lists the key, but the next load from anyone loads afresh.
    const auto reloaded = Finish(assets_.LoadAsync<Part>("Engine"));
    EXPECT_NE(reloaded, engine);
    EXPECT_EQ(registry_.LoadCount("Engine"), 2);

    // A category nobody has used is not an error; it cleans up nothing and still logs its zero.
    assets_.CleanUpCategory("NeverUsed");
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Info, "Cleaned up 0 assets from category NeverUsed"));
}

TEST_F(AssetsLoadTest, BlockingLoadsShareTheHandleAndJoinNoCategory) {
    const auto delivered = Finish(assets_.LoadAsync<Part>("Engine"));
    EXPECT_EQ(assets_.Load<Part>("Engine"), delivered);
    EXPECT_EQ(registry_.LoadCount("Engine"), 1);

    const auto wheel = assets_.Load<Wheel>("Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(assets_.HasHandle("Wheel"));
    // "Wheel" has a handle by now but is not listed, so cleaning up a category cannot release an
    // asset that only blocking loads have asked for.
    EXPECT_THAT(assets_.CategoryKeys("common"), ElementsAre("Engine"));
    EXPECT_EQ(Finish(assets_.LoadAsync<Wheel>("Wheel")), wheel);
}

TEST_F(AssetsLoadTest, AFailedLoadFailsItsCallersAndLeavesNoHandleSoTheNextLoadRetries) {
    // One frame of latency lets the second caller join before the failure arrives, so both must
    // see the same load fail.
    registry_.SetLatencyFrames(1);
    registry_.ForceFailure("Engine", "disk on fire");
    engine::LogCapture capture;
    auto failing = assets_.LoadAsync<Part>("Engine");
    auto sharing = assets_.LoadAsync<Part>("Engine");
    loop_.RunUntil([&] { return failing.IsDone() && sharing.IsDone(); }, 5, 0.1f);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(sharing.IsFaulted());
    EXPECT_NE(sharing.Exception(), nullptr);
    EXPECT_THROW(failing.Result(), engine::AssetLoadError);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "disk on fire"));
    EXPECT_FALSE(assets_.HasHandle("Engine"));
    // Only deliveries are recorded, so two failed loads leave the category empty.
    EXPECT_THAT(assets_.CategoryKeys("common"), IsEmpty());

    registry_.ClearForcedFailures();
    EXPECT_NE(Finish(assets_.LoadAsync<Part>("Engine")), nullptr);

    auto unknown = assets_.LoadAsync<Part>("Nobody");
    // Latency is still one frame, but no frame is run here: a key that is not in the catalog
    // faults at once instead of waiting for a load.
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_NE(unknown.Exception(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "No asset \"Nobody\" in the catalog"));
    // The blocking form reports the same failure with a null result, where the task form faults
    // and throws from Result.
    EXPECT_EQ(assets_.Load<Part>("Nobody"), nullptr);
    EXPECT_FALSE(assets_.HasHandle("Nobody"));
}

TEST_F(AssetsLoadTest, CancellingTheOnlyCallerAbandonsTheLoadWhileOtherCallersKeepIt) {
    // One of the three frames passes before the cancel, so the load is under way but not finished
    // when its only caller leaves.
    registry_.SetLatencyFrames(3);
    engine::CancellationTokenSource quitter;
    auto alone = assets_.LoadAsync<Part>("Engine", "common", quitter.Token());
    Frames(1);
    quitter.Cancel();
    Frames(1);
    EXPECT_TRUE(alone.IsCancelled());
    EXPECT_FALSE(assets_.HasHandle("Engine"));
    // Five frames have now passed since the request, more than the latency of three. A load that
    // had merely lost its caller would have been counted by now.
    Frames(3);
    EXPECT_EQ(registry_.LoadCount("Engine"), 0);
    EXPECT_NE(Finish(assets_.LoadAsync<Part>("Engine")), nullptr);

    engine::CancellationTokenSource leaver;
    auto cancelled = assets_.LoadAsync<Part>("Wheel", "common", leaver.Token());
    auto staying = assets_.LoadAsync<Part>("Wheel");
    leaver.Cancel();
    EXPECT_NE(Finish(staying), nullptr);
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_TRUE(assets_.HasHandle("Wheel"));
    // "Engine" comes from the retry and "Wheel" from the caller that stayed; neither cancelled
    // request adds an entry.
    EXPECT_THAT(assets_.CategoryKeys("common"), ElementsAre("Engine", "Wheel"));
}

TEST_F(AssetsLoadTest, AnAssetOfAnotherTypeIsNoneWithoutAMessage) {
    engine::LogCapture capture;
    // The key exists and loads as Part elsewhere, so null here means only that the type does not
    // match. Callers cannot expect a fault or a log line to tell them.
    EXPECT_EQ(Finish(assets_.LoadAsync<Wheel>("Engine")), nullptr);
    EXPECT_EQ(assets_.Load<Wheel>("Engine"), nullptr);
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, ""));
}

TEST_F(AssetsLoadTest, LabelsListAndLoadInCatalogOrder) {
    // The typed listing drops "Engine", which is not a Wheel; the untyped one below returns both
    // members of the label.
    EXPECT_THAT(assets_.GetAssetsAddresses<Wheel>("parts"), ElementsAre("Wheel"));
    EXPECT_THAT(Finish(assets_.GetAssetsAddressesAsync("parts")), ElementsAre("Engine", "Wheel"));

    const auto parts = Finish(assets_.GetAssetsAsync<Part>("parts", "RaceEventBotSkinsService"));
    ASSERT_EQ(parts.size(), 2u);
    // The weights identify the assets: 300 is Engine and 12 is Wheel, the same order in which the
    // label lists them.
    EXPECT_EQ(parts[0]->weight, 300);
    EXPECT_EQ(parts[1]->weight, 12);
    EXPECT_THAT(assets_.CategoryKeys("RaceEventBotSkinsService"), ElementsAre("Engine", "Wheel"));
    EXPECT_THAT(Finish(assets_.GetAssetsAsync<Part>("no_such_label")), IsEmpty());
    EXPECT_THAT(assets_.GetAssets<Part>("no_such_label"), IsEmpty());

    // An explicit list is answered in the order of its keys, not of the catalog: Wheel, Spare,
    // Engine give 12, 10, 300.
    const auto all = Finish(assets_.LoadAllAsync<Part>({"Wheel", "Spare", "Engine"}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->weight, 12);
    EXPECT_EQ(all[1]->weight, 10);
    EXPECT_EQ(all[2]->weight, 300);
}

TEST_F(AssetsLoadTest, AConfigGroupKeepsItsLengthWithAnEmptySlotForAMemberOfAnotherType) {
    const auto collection = assets_.Load<game::AssetCollectionConfig>("Collection");
    ASSERT_NE(collection, nullptr);
    // The capture starts after the collection is loaded, so the single entry expected at the end
    // belongs to GetConfigs alone.
    engine::LogCapture capture;
    const auto wheels = collection->GetConfigs<Wheel>("wheels");
    ASSERT_EQ(wheels.size(), 3u);
    EXPECT_EQ(wheels[0]->name, "Wheel");
    // The mismatched member leaves a null in its place, so later indexes still match the group;
    // callers must check each slot.
    EXPECT_EQ(wheels[1], nullptr);
    EXPECT_EQ(wheels[2]->name, "Spare");
    EXPECT_EQ(capture.Count("Config Engine is not of type Wheel"), 1);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(AssetsLoadTest, InitializeReadsTheCatalogOnceAndDisposalReleasesEveryHandle) {
    // A registry of its own has not read the catalog yet, so with two frames of latency Initialize
    // has something to wait for.
    engine::AssetRegistry fresh{data_.Root()};
    fresh.SetLatencyFrames(2);
    game::Assets service(provider_, fresh);
    engine::LogCapture capture;
    auto ready = service.Initialize();
    EXPECT_TRUE(ready.IsPending());
    Finish(ready);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Asset system initialized"));
    EXPECT_TRUE(fresh.IsInitialized());

    Finish(service.LoadAsync<Part>("Engine", "ZombieNestsChunkFactory"));
    // This load joins no category, so disposal has to go through the handles; walking the category
    // lists would leave "Wheel" loaded.
    ASSERT_NE(service.Load<Wheel>("Wheel"), nullptr);
    service.Dispose();
    EXPECT_FALSE(service.HasHandle("Engine"));
    EXPECT_FALSE(service.HasHandle("Wheel"));
    EXPECT_FALSE(fresh.IsLoaded("Engine"));
    EXPECT_FALSE(fresh.IsLoaded("Wheel"));
    EXPECT_THAT(service.CategoryKeys("ZombieNestsChunkFactory"), IsEmpty());
}

TEST_F(AssetsLoadTest, InitializeFailsWhenTheCatalogCannotBeRead) {
    engine::AssetRegistry missing{data_.Root() / "nowhere"};
    game::Assets service(provider_, missing);
    engine::LogCapture capture;
    auto ready = service.Initialize();
    // The task is expected to fault, so the loop waits for IsDone and the exception is examined
    // afterwards.
    loop_.RunUntil([&] { return ready.IsDone(); }, 3, 0.1f);
    EXPECT_TRUE(ready.IsFaulted());
    EXPECT_NE(ready.Exception(), nullptr);
    EXPECT_FALSE(capture.Contains("Asset system initialized"));
}

}  // namespace
}  // namespace assets_test

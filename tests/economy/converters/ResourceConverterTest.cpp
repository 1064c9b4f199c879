/*
 * Checks converters that turn a batch of one resource into another: Convert() takes the input and
 * starts the clock, Claim() pays the finished batch, Cancel() settles one early and Skip() offers
 * to move its start back. The numbers follow from the wood machine: 4 wood give one plank, and
 * each wood takes 10 s. The very first batch is short until its claim completes a checkpoint.
 * Tests move the rig's clock with Advance(), and Step() lets the scene notice what has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/converters/ConverterClock.h"
#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {
namespace {

class ResourceConverterTest : public ::testing::Test {
protected:
    ResourceConverterTest() {
        rig.Scene();
        rig.Hold("Wood", 40);
        rig.Hold("WoodenPlank", 0);
    }
    // After the first claim, so durations follow the batch size.
    void UsedBefore() { rig.checkpoints.CompleteCheckpoint("FIRST_TIME_USED_CONVERTER"); }

    ConverterRig rig;
};

TEST_F(ResourceConverterTest, HalfOfFortyWoodTakesTwentyAndGivesFiveAfterTheirTime) {
    UsedBefore();
    ResourceConverter& wood = rig.Wood();
    // Half of 40 is 20 wood, enough for five planks, at 20 * 10 s = 200 s. The input leaves the
    // stock at once; the output comes with the claim.
    wood.Convert(0.5F);
    EXPECT_EQ(rig.Held("Wood"), 20);
    EXPECT_TRUE(wood.InProgress());
    EXPECT_EQ(wood.GetSecondsLeft(), 200.0);
    rig.Advance(199);
    EXPECT_FALSE(wood.IsCompleted());
    rig.Advance(1);
    EXPECT_TRUE(wood.IsCompleted());
    wood.Claim();
    EXPECT_EQ(rig.Held("WoodenPlank"), 5);
    EXPECT_FALSE(wood.InProgress());
    // The amount of the settled batch can still be read after its claim.
    EXPECT_EQ(wood.GetProducedAmount(), 5);
}

TEST_F(ResourceConverterTest, TheFirstBatchTakesThreeSecondsAndItsClaimEndsThat) {
    ResourceConverter& wood = rig.Wood();
    wood.Convert(0.5F);
    EXPECT_EQ(wood.GetSecondsLeft(), 3.0);
    rig.Advance(3);
    wood.Claim();
    EXPECT_TRUE(rig.checkpoints.IsCheckpointCompleted("FIRST_TIME_USED_CONVERTER"));
    // Half of the 20 left is 10 wood, but only whole planks are made, so 8 go in and 2 stay in
    // stock.
    wood.Convert(0.5F);
    EXPECT_EQ(wood.GetSecondsLeft(), 80.0);  // 8 wood of the 20 left
}

TEST_F(ResourceConverterTest, LessThanOneUnitsWorthStartsNothing) {
    rig.Hold("Wood", 3);
    // Half of 3 wood is below the 4 a plank needs. The input stays and no record is written.
    rig.Wood().Convert(0.5F);
    EXPECT_EQ(rig.Held("Wood"), 3);
    EXPECT_FALSE(rig.Wood().InProgress());
    EXPECT_EQ(rig.Record("Wood"), nullptr);
}

TEST_F(ResourceConverterTest, CancelGivesTheUnitsMadeAndTheInputWorthTheRest) {
    UsedBefore();
    struct Case {
        int after;
        int planks;
        int woodBack;
    };
    for (const Case& c : {Case{100, 2, 12}, Case{0, 0, 20}, Case{200, 5, 0}}) {
        // Hold() sets the stock rather than adding to it, so every case begins from 40 wood and no
        // planks.
        rig.Hold("Wood", 40);
        rig.Hold("WoodenPlank", 0);
        rig.Wood().Convert(0.5F);
        rig.Advance(c.after);
        // After 100 s 2.5 planks are done: 2 are paid, and the half-made one goes back as input
        // with the other two, 3 * 4 = 12 wood. The batch is fully accounted for, as 2 * 4 + 12 =
        // 20.
        rig.Wood().Cancel();
        EXPECT_EQ(rig.Held("WoodenPlank"), c.planks) << c.after;
        EXPECT_EQ(rig.Held("Wood"), 20 + c.woodBack) << c.after;
        EXPECT_FALSE(rig.Wood().InProgress());
    }
}

TEST_F(ResourceConverterTest, UnitsShowWholeAndTheBatchCompletesOnlyAtItsEnd) {
    UsedBefore();
    ResourceConverter& wood = rig.Wood();
    wood.Convert(0.5F);
    rig.Advance(198);  // progress 0.99
    // 0.99 * 5 = 4.95 is cut to 4, not rounded to 5 planks that cannot be claimed yet.
    EXPECT_EQ(wood.GetProducedAmount(), 4);
    EXPECT_FALSE(wood.IsCompleted());
}

TEST_F(ResourceConverterTest, SettledOrRunningBatchesAreNeverPaidOrDroppedAgain) {
    UsedBefore();
    ResourceConverter& wood = rig.Wood();
    wood.Convert(0.5F);
    wood.Claim();        // not finished
    wood.Convert(0.5F);  // one runs
    EXPECT_EQ(rig.Held("WoodenPlank"), 0);
    EXPECT_EQ(rig.Held("Wood"), 20);
    rig.Advance(200);
    wood.Claim();
    // The batch is settled by the first claim, so the second claim and the cancel find nothing to
    // pay or give back.
    wood.Claim();
    wood.Cancel();
    EXPECT_EQ(rig.Held("WoodenPlank"), 5);
    EXPECT_EQ(rig.Held("Wood"), 20);
}

TEST_F(ResourceConverterTest, OfflineNothingChangesButQueriesAnswer) {
    ResourceConverter& wood = rig.Wood();
    wood.Convert(0.5F);
    rig.time.hasConnection = false;
    rig.Advance(3);
    // Queries go by the clock and answer offline; the calls below, which would change stock or
    // record, do nothing without a connection.
    EXPECT_TRUE(wood.IsCompleted());
    wood.Claim();
    wood.Cancel();
    wood.Skip({});
    EXPECT_EQ(rig.Held("WoodenPlank"), 0);
    EXPECT_TRUE(wood.InProgress());
    rig.Hold("Metal", 40);
    rig.Find<ResourceConverter>("Metal")->Convert(0.5F);
    EXPECT_EQ(rig.Held("Metal"), 40);
}

TEST_F(ResourceConverterTest, ARecordWithoutInputIsIdle) {
    // An amount of 0 marks an idle record, whatever its start time. Convert() fills it again
    // instead of adding a second one for the same identifier.
    rig.Records().push_back({"Wood", 0, rig.Now() - 100, false});
    ResourceConverter& wood = rig.Wood();
    EXPECT_FALSE(wood.InProgress());
    EXPECT_FALSE(wood.IsCompleted());
    wood.Claim();
    EXPECT_EQ(rig.Held("WoodenPlank"), 0);
    wood.Convert(0.5F);
    EXPECT_EQ(std::count_if(rig.Records().begin(), rig.Records().end(),
                            [](const ConverterData& r) { return r.identifier == "Wood"; }),
              1);
    EXPECT_EQ(rig.Record("Wood")->amount, 20);
}

// Who hears what, in which order, for each operation of the effects table.
TEST_F(ResourceConverterTest, EachOperationHasItsEffectsInOrder) {
    ResourceConverter& wood = rig.Wood();
    ConverterFacade& facade = *rig.facade;
    std::vector<std::string> heard;
    wood.OnStateChanged().Subscribe([&](ConverterState state) {
        heard.push_back("state " + std::to_string(static_cast<int>(state)));
    });
    facade.OnConverterCompleted().Subscribe([&](IConverter&) { heard.push_back("completed"); });
    facade.OnConvertedClaimed().Subscribe([&](IConverter&) { heard.push_back("claimed"); });
    facade.OnConverterCancelled().Subscribe([&](IConverter&) { heard.push_back("cancelled"); });
    rig.inventory.OnAnyResourceChanged().Subscribe([&] { heard.push_back("stock"); });
    rig.checkpoints.OnCheckpointCompleted().Subscribe(
        [&](const std::string& id) { heard.push_back(id); });
    const auto passes = [&] { return rig.saves.localPasses.size(); };

    struct Step {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> expected;
        std::size_t savePasses;
    };
    // The steps run on one converter and build on each other: the claim needs the finished batch,
    // and the checkpoint is heard just once, on the first claim. Stock changes come before the
    // state change, so a state listener already finds the new amounts.
    const std::vector<Step> steps{
        {"convert", [&] { wood.Convert(0.5F); }, {"stock", "state 1"}, 1},
        {"finish",
         [&] {
             // Two steps, one report: completion is announced once in a scene and saves nothing.
             rig.Advance(3);
             rig.Step();
             rig.Step();
         },
         {"completed"},
         0},
        {"claim",
         [&] { wood.Claim(); },
         {"stock", "state 0", "claimed", "FIRST_TIME_USED_CONVERTER"},
         1},
        {"cancel",
         [&] {
             // Cancelled at once, the batch has made nothing, so a single stock change returns the
             // wood. Converting and cancelling save once each.
             wood.Convert(0.5F);
             wood.Cancel();
         },
         {"stock", "state 1", "stock", "state 3", "cancelled"},
         2},
    };
    for (const Step& step : steps) {
        heard.clear();
        const std::size_t before = passes();
        step.run();
        EXPECT_EQ(heard, step.expected) << step.name;
        EXPECT_EQ(passes() - before, step.savePasses) << step.name;
    }
    EXPECT_TRUE(std::all_of(rig.saves.localPasses.begin(), rig.saves.localPasses.end(),
                            [](bool instant) { return instant; }));
}

TEST_F(ResourceConverterTest, AFinishedBatchIsReportedAgainInTheNextScene) {
    rig.Wood().Convert(0.5F);
    rig.Advance(3);
    int completions = 0;
    rig.facade->OnConverterCompleted().Subscribe([&](IConverter&) { ++completions; });
    rig.Step();
    rig.Step();
    // What was already announced does not outlive the scene, so the unclaimed batch is reported
    // anew. The new facade needs its own subscription.
    ConverterFacade& next = rig.Scene();
    next.OnConverterCompleted().Subscribe([&](IConverter&) { ++completions; });
    rig.Step();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(next.IsNotificationActive());
}

TEST_F(ResourceConverterTest, ASkipMovesTheStartAndAnUnreadableOneChangesNothing) {
    UsedBefore();
    rig.Hold("Wood", 80);
    ResourceConverter& wood = rig.Wood();
    wood.Convert(0.5F);
    rig.Advance(100);  // 300 s of 400 left
    int skips = 0;
    wood.Skip([&] { ++skips; });
    ASSERT_EQ(rig.dialogs.skips.size(), 1u);
    const PaidSkipProgressRequest& offer = rig.dialogs.skips[0];
    EXPECT_EQ(offer.adData.identifier, "rc_Wood_time_skip");
    EXPECT_EQ(offer.source, "skip_progress:Wood");
    EXPECT_EQ(offer.duration, 400);
    const std::int64_t start = rig.Record("Wood")->startTimeUnix;

    offer.onStartTimeUpdated("yesterday");
    EXPECT_EQ(rig.Record("Wood")->startTimeUnix, start);
    // The start moves by the full 1200 s, though 300 would do: a batch has a fixed output, so
    // extra time makes nothing more.
    offer.onStartTimeUpdated(ConverterClock::ToDateText(start - 1200));
    EXPECT_EQ(rig.Record("Wood")->startTimeUnix, start - 1200);
    EXPECT_TRUE(wood.IsCompleted());
    // The callback also ran for the unreadable date.
    EXPECT_EQ(skips, 2);
}

}  // namespace
}  // namespace game::converters_test

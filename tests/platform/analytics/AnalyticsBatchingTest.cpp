/*
 * Checks how resource movements are merged before sending and how state snapshots are held back.
 * Tests feed the rig's hub, advance time with rig.updates.Run and read back the events that
 * reached the recorder. Movements wait for 20 quiet seconds and snapshots for 2, while raising
 * localSave sends what is waiting at once. Some sources skip the wait and some movements are
 * dropped altogether.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/records/EquipmentConfigs.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "tests/platform/analytics/AnalyticsRig.h"

namespace game::analytics_test {
namespace {

using nlohmann::json;

class Batching : public ::testing::Test {
protected:
    // A gain (or a spend, when negative) of the coins from that source.
    void Move(int change, const std::string& source) {
        // The total passed is the one before this change; held is updated afterwards.
        rig.hub.SendResourceMovement(ResourceMovementData{&coins, change, held, source});
        held += change;
    }
    std::vector<json> Movements() const {
        std::vector<json> records;
        for (const SentEvent& event : rig.EventsNamed("resource_movement")) {
            records.push_back(event.Json());
        }
        return records;
    }
    // Lets the first batch after start go out, as it does on the first frame.
    void PastTheFirstFlush() {
        // The first movement goes out on the next frame without the 20 s wait, which would upset
        // the timing tests. Sending one coin and clearing the record gets it out of the way and
        // leaves held at 1.
        Move(1, "harvesting");
        rig.updates.Run(0.25F);
        rig.vantrel.events.clear();
    }

    AnalyticsRig rig;
    Resource coins{"currency_coins", 0};
    int held = 0;
};

// Five gains 3 s apart merge into one event, 20 s after the last, with the first gain's total.
TEST_F(Batching, FiveGainsMergeIntoOneIncomeSentTwentySecondsAfterTheLast) {
    PastTheFirstFlush();
    // The total before the first of the five gains, 1 here. The merged event must report this and
    // not the 41 that the last gain carries.
    const int firstTotal = held;
    for (int gain = 0; gain < 5; ++gain) {
        Move(10, "harvesting");
        if (gain < 4) {
            rig.updates.Run(3.0F);
        }
    }
    // The first gain is now 31.75 s old and the last one 19.75 s. Nothing has been sent, so each
    // gain starts the countdown again; the half second after this takes it past 20 s.
    rig.updates.Run(19.75F);
    EXPECT_TRUE(Movements().empty()) << "still within the 20 s";

    rig.updates.Run(0.5F);

    const auto sent = Movements();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].at("Amount"), 50);
    EXPECT_EQ(sent[0].at("ResourceMovementType"), "Income");
    EXPECT_EQ(sent[0].at("Source"), "harvesting");
    EXPECT_EQ(sent[0].at("TotalAmount"), firstTotal);
    EXPECT_EQ(sent[0].at("ZoneName"), "CampHub");
    EXPECT_EQ(sent[0].at("MovementResourceAnalyticsData").at("Key"), "currency_coins");
}

TEST_F(Batching, TheFirstMovementAfterStartGoesOutOnTheNextFrame) {
    Move(5, "harvesting");
    // Even the first movement waits for a frame and is not sent inside the call.
    EXPECT_TRUE(Movements().empty());
    rig.updates.Run(0.25F);
    ASSERT_EQ(Movements().size(), 1U);
}

// Gains and spends stay apart; two sources of one direction merge under the first.
TEST_F(Batching, DirectionsStayApartAndSourcesMergeUnderTheFirst) {
    PastTheFirstFlush();
    Move(10, "harvesting");
    Move(10, "harvesting");
    Move(7, "trader");
    Move(-4, "repair");
    // A local save sends both batches without the 20 s wait.
    rig.saves.localSave.Raise();

    const auto sent = Movements();
    ASSERT_EQ(sent.size(), 2U);
    // Picked by direction, so the test does not depend on which batch goes out first.
    const json& income = sent[0].at("ResourceMovementType") == "Income" ? sent[0] : sent[1];
    const json& outcome = sent[0].at("ResourceMovementType") == "Income" ? sent[1] : sent[0];
    // 10 + 10 + 7, with the trader's gain reported under harvesting, the source that came first.
    // The spend below is reported as a positive 4.
    EXPECT_EQ(income.at("Amount"), 27);
    EXPECT_EQ(income.at("Source"), "harvesting");
    EXPECT_EQ(outcome.at("Amount"), 4);
    EXPECT_EQ(outcome.at("Source"), "repair");
}

// One configuration in two qualities is two identities.
TEST_F(Batching, OnePieceInTwoQualitiesStaysApart) {
    PastTheFirstFlush();
    auto config = std::make_shared<BodyEquipmentConfig>();
    config->name = "Knife";
    config->itemType = ItemType::Weapon;
    Equipment epic("a", "Knife", {ItemQuality::Epic, Grade::GradeI}, false, 1);
    Equipment great("b", "Knife", {ItemQuality::Great, Grade::GradeI}, false, 1);
    epic.SetConfig(config);
    great.SetConfig(config);
    rig.hub.SendResourceMovement(EquipmentResourceMovementData{&epic, 1, 0, "equipment_chest"});
    rig.hub.SendResourceMovement(EquipmentResourceMovementData{&great, 1, 0, "equipment_chest"});
    // The second epic piece comes after the great one and still has to join the first epic batch,
    // giving amounts of 2 and 1.
    rig.hub.SendResourceMovement(EquipmentResourceMovementData{&epic, 1, 1, "equipment_chest"});
    rig.saves.localSave.Raise();

    const auto sent = Movements();
    ASSERT_EQ(sent.size(), 2U);
    for (const json& record : sent) {
        EXPECT_EQ(record.at("ResourceClass"), "Weapon");
        const bool isEpic = record.at("MovementResourceAnalyticsData").at("Quality") == "Epic";
        EXPECT_EQ(record.at("Amount"), isEpic ? 2 : 1);
    }
}

// A source of the immediate list goes out at once and leaves the pending batch as it was.
TEST_F(Batching, AShopGemsGainIsSentAtOnceAndLeavesTheBatch) {
    PastTheFirstFlush();
    Move(10, "harvesting");
    rig.updates.Run(15.0F);
    Move(100, "shop_gems");

    // No frame has run since the shop gain, so it was sent inside the call, and the harvesting
    // gain is still pending.
    ASSERT_EQ(Movements().size(), 1U);
    EXPECT_EQ(Movements()[0].at("Source"), "shop_gems");
    EXPECT_EQ(rig.movements.PendingCount(), 1U);
    // 15 + 5.5 s is past the 20 s of the harvesting gain. Had the shop gain restarted the
    // countdown, the batch would still be waiting.
    rig.updates.Run(5.5F);
    EXPECT_EQ(Movements().size(), 2U) << "the batch kept its own countdown";
}

// A movement that must leave no event. The last case shows that the remote switch also stops
// sources that would otherwise be sent at once.
struct DroppedCase {
    const char* what;
    int change;
    const char* source;
    bool disabled;
};

class DroppedMovements : public Batching, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(DroppedMovements, SendNothing) {
    const DroppedCase& c = GetParam();
    rig.configs.remote.config.disableResourceMovementAnalytics = c.disabled;
    Move(c.change, c.source);
    // Both ways out of a batch are tried, the save and then the frames. The first flush has not
    // been used up, so a movement that was kept would go out quickly.
    rig.saves.localSave.Raise();
    rig.updates.Run(1.0F);
    EXPECT_TRUE(Movements().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedMovements,
    ::testing::Values(DroppedCase{"a change of 0", 0, "harvesting", false},
                      DroppedCase{"the start-up's own", 5, "initialization", false},
                      DroppedCase{"switched off remotely", 5, "harvesting", true},
                      DroppedCase{"an immediate source switched off", 5, "shop_gems", true}));

class Snapshots : public ::testing::Test {
protected:
    std::vector<SentEvent> States() const { return rig.EventsNamed("equipment_state"); }
    AnalyticsRig rig;
};

TEST_F(Snapshots, ThreeAdditionsOneSecondApartSendOneStateTwoSecondsAfterTheThird) {
    for (int addition = 0; addition < 3; ++addition) {
        rig.hub.SendEquipmentStateChanged();
        rig.updates.Run(1.0F);
    }
    // The requests came at 0, 1 and 2 s, so the third is one second old here. It is 1.75 s old at
    // the next check and 2.25 s at the one after, when the single state goes out.
    EXPECT_TRUE(States().empty());
    rig.updates.Run(0.75F);
    EXPECT_TRUE(States().empty());
    rig.updates.Run(0.5F);
    EXPECT_EQ(States().size(), 1U);
    rig.updates.Run(5.0F);
    EXPECT_EQ(States().size(), 1U);
}

TEST_F(Snapshots, ALocalSaveSendsTheWaitingStateAtOnceAndLaterRequestsWaitAgain) {
    rig.hub.SendEquipmentStateChanged();
    rig.saves.localSave.Raise();
    EXPECT_EQ(States().size(), 1U);
    // The first save used up the waiting request, so this one has nothing to send.
    rig.saves.localSave.Raise();
    EXPECT_EQ(States().size(), 1U) << "nothing waits";

    rig.hub.SendEquipmentStateChanged();
    // The early send must not shorten the next wait, which is again the full 2 s.
    rig.updates.Run(1.75F);
    EXPECT_EQ(States().size(), 1U);
    rig.updates.Run(0.5F);
    EXPECT_EQ(States().size(), 2U);
}

// The resources holding nothing are left out, the rest in the inventory's order.
TEST_F(Snapshots, TheResourceStateLeavesOutEmptyStocks) {
    rig.inventory.resources = {std::make_shared<Resource>("Wood", 12),
                               std::make_shared<Resource>("Metal", 0),
                               std::make_shared<Resource>("currency_coins", 3)};
    rig.hub.SendResourceStateChanged();
    rig.updates.Run(2.25F);

    const auto states = rig.EventsNamed("resource_state");
    ASSERT_EQ(states.size(), 1U);
    // Metal has an amount of 0 and is missing; the other two keep their order.
    EXPECT_EQ(states[0].Json().at("Resources"),
              json::parse(R"([{"key":"Wood","amount":12},{"key":"currency_coins","amount":3}])"));
    EXPECT_EQ(states[0].Json().at("ZoneName"), "CampHub");
}

TEST_F(Snapshots, TheWaitRunsInRealTimeWhileTheGameIsSlowed) {
    // At this scale 2.25 s of real time are only 0.225 s of game time, so a wait counted in game
    // time would still be running.
    engine::Time::SetTimeScale(0.1F);
    rig.hub.SendEquipmentStateChanged();
    rig.updates.Run(2.25F);
    // The scale is set through a static call, so it is put back before the check to keep later
    // tests at normal speed.
    engine::Time::SetTimeScale(1.0F);
    EXPECT_EQ(States().size(), 1U);
}

}  // namespace
}  // namespace game::analytics_test

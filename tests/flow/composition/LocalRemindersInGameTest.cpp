/*
 * Checks which reminders the device is left holding when the game loses focus while jobs run in
 * the camp. The first test starts a trade, a repair, a tool upgrade, a conversion and a scavenge,
 * raises the focus event and compares each scheduled entry with the time its job has left. The
 * second locks the scavengers and expects their reminders alone to be gone. Focus is raised
 * directly through FocusListener, and the entries are read from the file-backed notification
 * service.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/trading/ITradeService.h"
#include "engine/device/FileLocalNotifications.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/frame/FocusListener.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/HubConverters.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game {
namespace {

constexpr const char* kReminderTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";

// The camp with every kind of timed job running, through the shipped composition against the
// local server's clock (which stands still): what the device is left to show once focus goes.
class LocalRemindersInGame : public session_test::ServerBackedSession {
protected:
    LocalRemindersInGame() : ServerBackedSession("local-reminders") {}

    void BootACampWithStock() {
        Boot();
        InventorySaveData stock;
        stock.weapons.push_back(WeaponSaveData{std::string(kReminderTool), 1});
        // The same id is used for the owned weapon and the current one, so the tool in hand is one
        // that the save really owns.
        stock.currentWeaponId = kReminderTool;
        // The trader offers planks for what the camp still needs, so the rest comes later.
        stock.collectedResources.emplace_back("Wood", 10, false);
        stock.collectedResources.emplace_back("Branch", 5, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
        RunToHub();
        // The converters can be reached only once the hub is running, so this comes last. They
        // stay in the fixture for the rest of the test.
        converters = session_test::ReachHubConverters(*session);
    }
    bool Step(const std::function<bool()>& until) {
        // Waits up to 600 frames, ten seconds of play, and tells whether the condition came true
        // in time.
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
    void Frames(int count) {
        // The condition never holds, so exactly the requested number of frames is played.
        session->RunUntil([] { return false; }, count, 1.0F / 60.0F);
    }
    engine::FileLocalNotifications& Device() {
        // The cast is needed to read the entries back. Being a cast to a reference, it throws if
        // the session has bound another implementation, so a wrong setup ends the test at once.
        return dynamic_cast<engine::FileLocalNotifications&>(
            Project<engine::ILocalNotifications>());
    }
    RepairableBuildingBehaviour& Door() {
        auto* door = Project<IRepairableFacade>().Registry().Get(RepairableBuildingType::Garage);
        // This helper returns a reference and so cannot use ASSERT; the exception ends the test in
        // its place.
        if (door == nullptr) {
            throw std::logic_error("the camp has no garage door");
        }
        return *door;
    }
    CampBehaviour& Camp() {
        CampBehaviour* camp = session_test::CampOf(Project<IRepairableFacade>());
        if (camp == nullptr) {
            throw std::logic_error("the camp hub has no camp");
        }
        return *camp;
    }
    static std::int64_t DeviceNow() {
        // Whole seconds of the device's clock, with the fraction cut off. Fire times are compared
        // against this clock and not against the server's.
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    // The times of the entries of that title and text.
    std::vector<std::int64_t> FireTimes(const std::string& title, const std::string& text) {
        // Returns every match and not just the first, so the caller can tell a missing reminder
        // (no entries) from a doubled one (two).
        std::vector<std::int64_t> times;
        for (const auto& entry : Device().Entries()) {
            if (entry.notification.title == title && entry.notification.text == text) {
                EXPECT_EQ(entry.channelId, "channel_id");
                times.push_back(entry.notification.fireTimeUnix);
            }
        }
        return times;
    }

    // Null until BootACampWithStock has reached the hub.
    std::unique_ptr<session_test::HubConverters> converters;
};

TEST_F(LocalRemindersInGame, EachRunningJobIsRemindedOnceAtItsEnd) {
    BootACampWithStock();
    // Sets the race start one hour before the game's present time, so that an iteration is already
    // running. This has to happen before focus is lost, because the reminders are worked out then.
    Project<IConfigsService>().RemoteGameConfig().raceEventStartTimeStamp =
        Project<ITimeService>().Now().ToUnixSeconds() - 3600;
    EXPECT_FALSE(Device().Entries().empty()) << "the map's initialization schedules the set";

    ITradeService& trades = Project<ITradeService>();
    TradeData planks{};
    bool found = false;
    for (TradeData& trade : trades.GetTrades(TradeType::Trader)) {
        if (trade.tradeOffer.identifierName == "Planks for coins") {
            // A copy, kept because the trade's duration is needed again in the table of expected
            // times.
            planks = trade;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    trades.StartTrade(planks);
    // Enough Wood for the jobs that follow, added only after the trade has been picked and
    // started, since the offer depends on what the camp lacks.
    Project<IInventory>().GetResource("Wood")->Add(50, "test");

    RepairableBuildingBehaviour& door = Door();
    bool placed = false;
    door.PlaceResources("Wood", door.transform(), [&placed] { placed = true; });
    // The Wood takes some frames to reach the door, and the repair is started only after the
    // callback reports it has landed.
    ASSERT_TRUE(Step([&] { return placed; })) << "the door's Wood lands";
    door.StartAction();
    ASSERT_TRUE(door.IsRepairInProgress());

    CampBehaviour& camp = Camp();
    camp.StartAction();
    // The upgrade may begin some frames after the action, so it is waited for, unlike the repair,
    // which must be running at once.
    ASSERT_TRUE(Step([&] { return camp.IsToolUpgradeInProgress(); }));

    auto& wood = converters->Get<ResourceConverter>("Wood");
    wood.Convert(0.5F);
    ASSERT_TRUE(wood.InProgress());
    // Nothing in this test starts the producers, yet their full stores are expected among the
    // reminders too.
    auto& oil = converters->Get<ProduceConverter>("CrudeOil");

    IScavengersFacade& scavengers = Project<IScavengersFacade>();
    scavengers.Loot().StartScavenge("Wood");
    ASSERT_TRUE(scavengers.Loot().IsScavengeInProgress());
    Frames(10);

    FocusListener::OnApplicationFocused().Raise(false);
    // The size after the first pass is the reference: a second pass that added to the set instead
    // of replacing it would make the count grow.
    const std::size_t once = Device().Entries().size();
    // The second pass is enclosed by two clock readings, so the moment it used for its fire times
    // lies between them even if a second ticks over meanwhile.
    const std::int64_t before = DeviceNow();
    FocusListener::OnApplicationFocused().Raise(false);
    const std::int64_t after = DeviceNow();
    EXPECT_EQ(Device().Entries().size(), once) << "a second pass leaves one set";

    // Each job's time left as its owner states it (no frame has passed since the pass; the
    // server clock stands still, the game's moves with the frames), in whole minutes: rounded
    // up, but a scavenge a minute past its whole minutes and the idle store its whole minutes.
    struct Row {
        std::string title;
        std::string text;
        std::int64_t minutes;
    };
    // Rounds up to whole minutes: 60 seconds give 1, 61 give 2 and 0 stays 0.
    const auto up = [](std::int64_t seconds) { return (seconds + 59) / 60; };
    const auto full = [&up](ProduceConverter& producer) {
        // Time to fill an empty store, one interval for each unit up to the limit. An interval of
        // 30 seconds and a limit of 20 give 600 seconds, so 10 minutes. The cast comes before the
        // multiplication to keep the product in 64 bits.
        return up(static_cast<std::int64_t>(producer.GetProduceInterval()) *
                  producer.GetProduceLimit());
    };
    IScavengersLootService& scavenge = scavengers.Loot();
    // The two scavenger rows do not use the rounding helper. With 120 seconds left the scavenge
    // row gives 120 / 60 + 1 = 3 minutes, where rounding up would give 2; with 125 seconds left
    // the idle store row gives 2, where rounding up would give 3.
    const Row rows[] = {
        {"Repair finished", "Garage door is repaired and ready.", up(door.RepairDuration())},
        {"Trade ready", "Your Coins is waiting at the trader.",
         up(planks.tradeOffer.tradeDuration)},
        {"Production finished", "Your Wooden Plank is ready to collect.",
         up(static_cast<std::int64_t>(wood.GetSecondsLeft()))},
        {"Storage full", "The Crude Oil store is full: collect it.", full(oil)},
        {"Storage full", "The Gas store is full: collect it.",
         full(converters->Get<ProduceConverter>("Gas"))},
        {"Tool upgraded", "Your harvest tool reached level 2.", up(camp.actionDuration)},
        {"Scavengers are back", "Your scavengers brought loot home.",
         static_cast<std::int64_t>(scavenge.GetScavengeSecondsLeft()) / 60 + 1},
        {"Scavenger store full", "The scavengers' finds are piling up: collect them.",
         scavengers.IdleLoot().GetSecondsLeftToClaimMax() / 60},
        {"A new race starts", "Join the resource race against three rivals.",
         up(Project<IRaceEventFacade>().Time().GetIterationSecondsLeft())},
    };
    for (const Row& row : rows) {
        const auto times = FireTimes(row.title, row.text);
        EXPECT_EQ(times.size(), 1U) << row.text;
        // A missing entry has already been reported by the check above; skipping here avoids
        // reading from an empty list and lets the other rows still be checked.
        if (times.empty()) {
            continue;
        }
        // The accepted window is as wide as the two clock readings are apart. With readings of
        // 1000 and 1001 and a job of 3 minutes, the fire time has to be 1180 or 1181.
        EXPECT_GE(times[0], before + row.minutes * 60) << row.text;
        EXPECT_LE(times[0], after + row.minutes * 60) << row.text;
    }
    // Each row matched exactly one entry, so an equal total leaves no room for a reminder outside
    // the table.
    EXPECT_EQ(once, std::size(rows)) << "nothing else is reminded";
    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_TRUE(Device().Entries().empty()) << "back in focus, nothing is left to show";
}

// Until the scavengers unlock, neither their run nor their idle store is reminded; the rest is.
TEST_F(LocalRemindersInGame, LockedScavengersAreNotReminded) {
    BootACampWithStock();
    IScavengersFacade& scavengers = Project<IScavengersFacade>();
    // The scavenge starts before the gate is added, so a run really is in progress and only the
    // lock can keep its reminder away.
    scavengers.Loot().StartScavenge("Wood");
    ASSERT_TRUE(scavengers.Loot().IsScavengeInProgress());
    // Gated behind the garage door, which this camp has not repaired.
    FeatureUnlockRequirement door;
    door.requirementTypeId = FeatureUnlockRequirementTypeId::RepairableBuilding;
    door.repairableBuildingType = RepairableBuildingType::Garage;
    const auto gate = Project<IConfigsService>().GetFeatureUnlockConfig(FeatureTypeId::Scavengers);
    ASSERT_NE(gate, nullptr);
    // The config is handed out as const, so the cast is what allows the extra requirement. It
    // changes the session's own record in place, and the pass below then sees the scavengers as
    // locked.
    const_cast<FeatureUnlockConfig&>(*gate).unlockRequirements.push_back(door);

    FocusListener::OnApplicationFocused().Raise(false);
    EXPECT_TRUE(FireTimes("Scavengers are back", "Your scavengers brought loot home.").empty());
    EXPECT_TRUE(
        FireTimes("Scavenger store full", "The scavengers' finds are piling up: collect them.")
            .empty());
    // The control: the oil store is still reminded, so the two empty results above do not come
    // from a pass that scheduled nothing.
    EXPECT_EQ(FireTimes("Storage full", "The Crude Oil store is full: collect it.").size(), 1U);
    // Takes the added requirement off again. This relies on it still being the last one in the
    // list.
    const_cast<FeatureUnlockConfig&>(*gate).unlockRequirements.pop_back();
}

}  // namespace
}  // namespace game

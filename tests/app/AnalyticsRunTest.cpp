#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace {

using app_test::ReceivedEvents;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using nlohmann::json;
using ::testing::Contains;
using ::testing::HasSubstr;

// An event as the collector kept it, its context read as JSON where it is JSON.
struct Event {
    std::string name;
    std::string contextText;
    json context;
};

std::vector<Event> Events(const SaveFolder& save) {
    std::vector<Event> events;
    for (const auto& stored : ReceivedEvents(save)) {
        const json envelope = json::parse(stored.envelope);
        const std::string text = envelope.value("context", std::string());
        json context = json::parse(text, nullptr, false);
        events.push_back({stored.name, text, context.is_discarded() ? json(text) : context});
    }
    return events;
}

std::vector<Event> Named(const std::vector<Event>& events, const std::string& name) {
    std::vector<Event> named;
    std::copy_if(events.begin(), events.end(), std::back_inserter(named),
                 [&name](const Event& event) { return event.name == name; });
    return named;
}

std::vector<std::string> NamesOf(const std::vector<Event>& events) {
    std::vector<std::string> names;
    for (const Event& event : events) {
        names.push_back(event.name);
    }
    return names;
}

// The boot's events, the camp's snapshot and the merged gains of the harvest reach the built-in
// server; nothing pending is kept, so the next run starts over with its own login.
TEST(AnalyticsRun, TheHubHarvestSendsTheBootTheCampSnapshotAndTheMergedGains) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());

    const RunResult played = RunAshcamp(save, harvest_runs::kFrames, {}, harvest_runs::kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    const std::vector<Event> events = Events(save);
    const auto names = NamesOf(events);
    const auto login = std::find(names.begin(), names.end(), "login");
    ASSERT_NE(login, names.end()) << played.log;
    ASSERT_NE(login + 1, names.end());
    EXPECT_EQ(*(login + 1), "introduction_step");
    EXPECT_EQ(events[static_cast<std::size_t>(login + 1 - names.begin())].contextText, "2");

    const auto builds = Named(events, "build_number");
    ASSERT_EQ(builds.size(), 1U);
    EXPECT_TRUE(builds[0].context.is_string());
    EXPECT_THAT(builds[0].context.get<std::string>(), ::testing::MatchesRegex("v.+ \\(.+\\)"));

    const auto states = Named(events, "resource_state");
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0].context.at("ZoneName"), "CampHub");
    for (const json& resource : states[0].context.at("Resources")) {
        EXPECT_GE(resource.at("amount").get<int>(), 1) << resource;
    }

    std::vector<json> woodGains;
    for (const Event& movement : Named(events, "resource_movement")) {
        const json& identity = movement.context.at("MovementResourceAnalyticsData");
        if (identity.at("Key") == "Wood" &&
            movement.context.at("ResourceMovementType") == "Income") {
            woodGains.push_back(movement.context);
        }
    }
    // The gains of the harvest merge into one event, sent by a local save. The harvest's gains
    // come within about 1.3 s, so at most one auto save (every 10 s, in step with the boot,
    // whose length in frames follows the machine's speed) falls among them and splits them in
    // two at any gain.
    ASSERT_GE(woodGains.size(), 1U);
    ASSERT_LE(woodGains.size(), 2U) << ::testing::PrintToString(woodGains);
    int sent = 0;
    for (const json& gain : woodGains) {
        EXPECT_EQ(gain.at("Source"), "harvesting");
        EXPECT_EQ(gain.at("ZoneName"), "CampHub");
        EXPECT_EQ(gain.at("TotalAmount"), sent) << "each carries its first gain's total";
        EXPECT_GE(gain.at("Amount").get<int>(), 1);
        sent += gain.at("Amount").get<int>();
    }
    EXPECT_EQ(sent, harvest_runs::Wood(save.StoredRecord<game::InventorySaveData>()));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto later = Events(save);
    EXPECT_EQ(Named(later, "login").size(), 2U) << "the second run sends its own";
    EXPECT_EQ(Named(later, "resource_movement").size(), Named(events, "resource_movement").size())
        << "nothing of the first run's batch was kept";
}

// The map's entry reports the run's start with its zone and its level counted from 1.
TEST(AnalyticsRun, EnteringALevelFromTheMapReportsTheMatchStart) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    save.StoreRecord(app_test::CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 1}}));
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Gas", 10, false);
    save.StoreRecord(inventory);

    const RunResult run =
        RunAshcamp(save, 700, {}, ASHCAMP_SOURCE_DIR "/tests/app/scripts/MapEntry.input");

    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_THAT(run.states, Contains("ExpeditionState")) << run.log;
    const auto starts = Named(Events(save), "match_start");
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0].context.at("zoneName"), "VacationDistrict");
    EXPECT_EQ(starts[0].context.at("level"), 2);
    EXPECT_EQ(starts[0].context.at("gameMode"), "Expedition");
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "server/maker/MakerConfigRoutes.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/support/SaveFixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

const std::filesystem::path kSaves = ASHCAMP_SOURCE_DIR "/tests/data/saves";

// A device that still holds the first main record (level 3, 50 Wood, 1,234 coins), and what
// an earlier start may have written beside it.
struct FirstFormCase {
    const char* name;
    // Newer records an earlier start wrote before the old one was converted; "" for none.
    const char* besideFixture;
    // The first start finds the maker's time endpoint answering 500: no connection.
    bool offlineFirst;
    int wood;
    int coins;
    // Seconds the records beside the old one had already played, kept.
    std::int64_t playtime;
};

void PrintTo(const FirstFormCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstFormSave : public session_test::ServerBackedSession,
                      public ::testing::WithParamInterface<FirstFormCase> {
protected:
    FirstFormSave() : ServerBackedSession("first-form-save") {}

    void StoreFixture(const std::string& name) {
        const test_support::SaveFixture save = test_support::ReadSaveFixture(kSaves / name);
        ASSERT_EQ(save.error, "");
        ASSERT_TRUE(session->Host().Settings().Apply(save.batch).Ok());
    }
    // Starts the booted game and steps it until it plays the level it chose.
    void RunToPlay() {
        states.clear();
        const engine::ScopedSubscription entered(
            session->OnStateEntered, [this](const std::string& state) { states.push_back(state); });
        session->Start();
        ASSERT_TRUE(session->RunUntil(
            [this] {
                const std::string state = session->ActiveStateName();
                return state == "DrivingState" || state == "HarvestingState";
            },
            900, 1.0F / 60.0F))
            << "stopped in " << session->ActiveStateName();
    }
    int Held(const std::string& key) {
        Resource* resource = Project<IInventory>().GetResource(key);
        return resource == nullptr ? -1 : resource->Amount();
    }
    bool Stored(const std::string& key) { return session->Host().Settings().HasKey(key); }

    std::vector<std::string> states;
};

TEST_P(FirstFormSave, IsConvertedOnTheFirstStartAndTheNextOnlineStartHoldsItsProgress) {
    const FirstFormCase& c = GetParam();
    engine::LogCapture log;
    Boot();
    StoreFixture("FirstFormAtLevelThree.json");
    if (*c.besideFixture != '\0') {
        StoreFixture(c.besideFixture);
    }
    if (c.offlineFirst) {
        server.Script().SetFault(localserver::MakerConfigRoutes::kTimeRoute,
                                 localserver::RouteFault::Status(500));
        RunToPlay();
        EXPECT_THAT(states, Not(Contains("MigrateSaveDataState")));
        EXPECT_FALSE(Stored("GameSaveData"));
        EXPECT_EQ(Held("Wood"), c.wood);
        EXPECT_EQ(Held("currency_coins"), c.coins);
        Stop();
        server.Script().ClearAll();
        Boot();
    }

    RunToPlay();
    EXPECT_THAT(states, Contains("MigrateSaveDataState"));
    EXPECT_FALSE(Stored("GameSaveData"));
    EXPECT_EQ(Held("Wood"), c.wood);
    EXPECT_EQ(Held("currency_coins"), c.coins);
    const auto main = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    EXPECT_THAT(main->completedTutorials,
                Contains(std::string(GameSaveDataV2::BREAKING_RESOURCE_TUTORIAL)));
    EXPECT_GE(main->actualPlaytime, c.playtime);
    // Neither start has anything to report.
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FirstFormSave,
    ::testing::Values(FirstFormCase{"OfflineThenOnline", "", true, 50, 1234, 0},
                      // The 4 Wood were gathered in the new game that start began.
                      FirstFormCase{"BesideTheNewGameOfAnEarlierStart",
                                    "NewGameBesideFirstForm.json", false, 54, 1234, 140}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

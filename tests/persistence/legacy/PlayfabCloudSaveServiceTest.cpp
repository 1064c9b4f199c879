/*
 * Runs the legacy cloud save service against a local server and checks what it reads, how it pairs
 * the records and how it fails. Tests put player data straight into the server under the custom
 * id, sign the phone in, then ask through AskHasData or AskCloudSaves. Both go through Wait, which
 * accepts one answer in total over the success and failure callbacks. The sign-in has to come
 * first, because the requests name the player by the PlayfabId it brings.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/persistence/legacy/LegacyCloudFixture.h"

namespace game::testing {
namespace {

using localserver::PlayfabRoutes;
using localserver::RouteFault;

constexpr const char* kPlayer = "g-5150";
// Must stay "Android_" followed by kPlayer: the login uses that id, and data stored under another
// one would not be found.
constexpr const char* kCustomId = "Android_g-5150";

std::string MainRecordWithPlaytime(std::int64_t seconds) {
    GameSaveDataV2 record;
    record.actualPlaytime = seconds;
    return GameSaveDataV2::Type().Write(record);
}

class PlayfabCloudSaveServiceTest : public LegacyCloudTest {
protected:
    // Signs the phone in as the legacy player.
    void SignIn() { ASSERT_EQ(Login(phone), CloudSaveResult::Success); }

    struct Outcome {
        Answers<bool> hasData;
        Answers<std::vector<SaveDataResult>> saves;
        Answers<std::string> failures;
    };
    Outcome AskHasData() {
        Outcome outcome;
        // The callbacks keep the address of the members of outcome, so it must stay in place until
        // Wait has seen the answer.
        phone.cloud.IsUserHasData(outcome.hasData.Callback(), outcome.failures.Callback());
        Wait(outcome);
        return outcome;
    }
    Outcome AskCloudSaves() {
        Outcome outcome;
        phone.cloud.GetCloudSaves(outcome.saves.Callback(), outcome.failures.Callback());
        Wait(outcome);
        return outcome;
    }
    // Until the first answer, then a little longer; each request answers exactly once.
    static void Wait(Outcome& outcome) {
        // Summed over all three, so a request that reports both data and a failure gives 2 and
        // fails the check below.
        const auto answers = [&] {
            return outcome.hasData.count + outcome.saves.count + outcome.failures.count;
        };
        EXPECT_TRUE(gamekit::testing::PumpUntil([&] { return answers() > 0; }));
        Settle();
        EXPECT_EQ(answers(), 1);
    }

    // Declared in the derived class, so it is built after the base constructor has started the
    // server and filled settings.
    Install phone{http, settings, kPlayer};
};

TEST_F(PlayfabCloudSaveServiceTest, HasDataOnlyWhenTheLegacyPlayerHoldsTheMainRecord) {
    legacy.SetPlayerData(kCustomId, "InventorySaveData", "{}");
    legacy.SetPlayerData(kCustomId, "ShopSaveData", "{}");
    SignIn();

    const Outcome without = AskHasData();
    ASSERT_TRUE(without.hasData.last);
    EXPECT_FALSE(*without.hasData.last);
    // Read before the second question, which would add a request and make the size 2.
    const auto asked = BodiesOf(PlayfabRoutes::kGetUserDataRoute);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["Keys"], nlohmann::json({"GameSaveDataV2"}));
    EXPECT_EQ(asked[0]["PlayFabId"], phone.social.PlayfabId());

    legacy.SetPlayerData(kCustomId, "GameSaveDataV2", MainRecordWithPlaytime(10));
    const Outcome with = AskHasData();
    ASSERT_TRUE(with.hasData.last);
    EXPECT_TRUE(*with.hasData.last);
}

TEST_F(PlayfabCloudSaveServiceTest,
       CloudSavesAreTenPairsWithTheDevicesRecordWhereTheLegacyHasNone) {
    legacy.SetPlayerData(kCustomId, "GameSaveDataV2", MainRecordWithPlaytime(5000));
    InventorySaveData legacyInventory;
    legacyInventory.collectedResources.emplace_back("Wood", 40, false);
    legacy.SetPlayerData(kCustomId, "InventorySaveData",
                         InventorySaveData::Type().Write(legacyInventory));
    legacy.SetPlayerData(kCustomId, "CloudUpdate", R"({"guid":"c-1","requests":[]})");
    phone.saves.LoadData<GameSaveDataV2>()->actualPlaytime = 700;
    SignIn();

    const Outcome outcome = AskCloudSaves();

    ASSERT_TRUE(outcome.saves.last);
    const std::vector<SaveDataResult>& results = *outcome.saves.last;
    // The result order is its own: ShopSaveData comes second here but third among the requested
    // keys, and CloudUpdate is requested without getting a pair, so 11 keys give 10 pairs.
    const std::vector<std::string> order = {
        "GameSaveDataV2",       "ShopSaveData",   "ExpeditionsSaveData", "BattlepassData",
        "ChallengesSaveDataV2", "GarageSaveData", "InventorySaveData",   "TradesSaveData",
        "ScavengersSaveData",   "EventsSaveData"};
    ASSERT_EQ(results.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_TRUE(results[i].localData && results[i].cloudData);
        const SaveRecordType& type = results[i].localData->RecordType();
        EXPECT_EQ(type.Key(), order[i]);
        // Compares pointers: localData has to be the very record the save service holds, not a
        // copy.
        EXPECT_EQ(results[i].localData, phone.saves.LoadData(type));
        const bool legacyHeldIt = order[i] == "GameSaveDataV2" || order[i] == "InventorySaveData";
        // For a record the legacy lacks, both sides point at one object, so a change made through
        // cloudData would reach the device's record.
        EXPECT_EQ(results[i].cloudData == results[i].localData, !legacyHeldIt);
        EXPECT_TRUE(type.Holds(*results[i].cloudData));
    }
    EXPECT_EQ(static_cast<const GameSaveDataV2&>(*results[0].cloudData).actualPlaytime, 5000);
    EXPECT_EQ(phone.saves.LoadData<GameSaveDataV2>()->actualPlaytime, 700);
    EXPECT_EQ(InventorySaveData::Type().Write(*results[6].cloudData),
              InventorySaveData::Type().Write(legacyInventory));

    const auto asked = BodiesOf(PlayfabRoutes::kGetUserDataRoute);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(
        asked[0]["Keys"],
        nlohmann::json({"GameSaveDataV2", "ExpeditionsSaveData", "ShopSaveData", "BattlepassData",
                        "ChallengesSaveDataV2", "GarageSaveData", "InventorySaveData",
                        "CloudUpdate", "TradesSaveData", "ScavengersSaveData", "EventsSaveData"}));
    // Reading converts only; storing is the transfer's decision.
    EXPECT_TRUE(phone.saves.documents.empty());
}

TEST_F(PlayfabCloudSaveServiceTest, ALegacyValueThatDoesNotReadFailsNamingItsRecord) {
    const std::vector<std::string> values = {"not json at all", R"({"purchases":7})", "[1,2]"};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        legacy.SetPlayerData(kCustomId, "GameSaveDataV2", MainRecordWithPlaytime(5000));
        legacy.SetPlayerData(kCustomId, "ShopSaveData", value);
        // Signs in only in the first round, as the phone lives through all three and a second
        // login would be refused.
        if (phone.social.PlayfabId().empty()) {
            SignIn();
        }
        engine::LogCapture log;

        const Outcome outcome = AskCloudSaves();

        // The main record is readable in each round, yet one bad value fails the whole answer
        // instead of giving the other nine pairs.
        ASSERT_TRUE(outcome.failures.last);
        EXPECT_NE(outcome.failures.last->find("ShopSaveData"), std::string::npos)
            << *outcome.failures.last;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Failed to get cloud saves:The legacy "
                                 "value of ShopSaveData"));
        EXPECT_TRUE(phone.saves.documents.empty());
    }
}

TEST_F(PlayfabCloudSaveServiceTest, AFailedReadAnswersTheFailureOnceAndNeverNoData) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The server-down case has to stay last, since nothing in the loop starts the server again.
    const Case cases[] = {
        {"server error",
         [this] {
             server.Script().SetFault(PlayfabRoutes::kGetUserDataRoute, RouteFault::Status(500));
         }},
        {"garbage answer",
         [this] {
             server.Script().SetFault(PlayfabRoutes::kGetUserDataRoute,
                                      RouteFault::Body("<html>gateway</html>"));
         }},
        {"record without a value",
         [this] {
             server.Script().SetFault(
                 PlayfabRoutes::kGetUserDataRoute,
                 RouteFault::Body(R"({"code":200,"data":{"Data":{"GameSaveDataV2":{}}}})"));
         }},
        {"time-out",
         [this] {
             // Short, so that the held answer runs into it quickly; the value stays set for the
             // case after it.
             settings.requestTimeoutSeconds = 0.2;
             server.Script().SetFault(PlayfabRoutes::kGetUserDataRoute,
                                      RouteFault::HoldUntilStopped());
         }},
        {"server down", [this] { server.Stop(); }},
    };
    legacy.SetPlayerData(kCustomId, "GameSaveDataV2", MainRecordWithPlaytime(5000));
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        engine::LogCapture log;

        const Outcome hasData = AskHasData();
        const Outcome saves = AskCloudSaves();

        // Wait has checked a total of 1, so a failure count of 1 also proves that no success
        // answer came.
        EXPECT_EQ(hasData.failures.count, 1);
        EXPECT_EQ(saves.failures.count, 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to check if user exists:"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to get cloud saves:"));
        // Removes this round's fault, so that the next case meets only its own.
        server.Script().ClearAll();
    }
}

}  // namespace
}  // namespace game::testing

/*
 * Checks the names and JSON contexts that analytics requests turn into once they reach the SDK.
 * The fixture's tests set state on the rig, call a Send on its hub and read the recorded events
 * back straight away, since delivery is finished when the call returns. The expectations pin
 * spelling, letter case, nulls and list order, which are part of the record format. One test skips
 * the rig and serializes a record directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/bosses/BossFightAnalyticsData.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/schema/Record.h"
#include "foundation/contracts/platform/ZombieNestAnalyticsData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "tests/platform/analytics/AnalyticsRig.h"

namespace game::analytics_test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// The name is set on both the piece and its config. The id comes from the name, so two pieces
// called Axe share `id-Axe` and differ only in the level and quality given.
Equipment Piece(const std::string& name, int level, ItemQuality quality = ItemQuality::Epic) {
    auto config = std::make_shared<BodyEquipmentConfig>();
    config->name = name;
    config->itemType = ItemType::Weapon;
    Equipment piece("id-" + name, name, {quality, Grade::GradeII}, false, level);
    piece.SetConfig(std::move(config));
    return piece;
}

// GoogleTest builds a new fixture per test, so events, saves and the account do not carry over
// from one test to the next.
class AnalyticsSender : public ::testing::Test {
protected:
    AnalyticsRig rig;
};

// The login names the backend account, or null without one, and is followed by step 2.
TEST_F(AnalyticsSender, ALoginIsFollowedByIntroductionStepTwoAndNamesTheAccountOrNull) {
    rig.hub.SendLogin();
    // The account appears after the sender was built, so it has to be looked up at each send: the
    // first login has none, the second has user-7.
    rig.session.account.emplace();
    rig.session.account->user.id = "user-7";
    rig.hub.SendLogin();

    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].name, "login");
    EXPECT_TRUE(events[0].Json().at("GameId").is_null());
    EXPECT_EQ(events[0].Json().at("gameMode"), "Story");
    EXPECT_TRUE(events[0].Json().at("message").is_null());
    EXPECT_EQ(events[1].name, "introduction_step");
    EXPECT_EQ(events[1].context, "2");
    EXPECT_EQ(events[2].Json().at("GameId"), "user-7");
    EXPECT_EQ(events[3].context, "2");
}

// The contexts that are not records: a JSON string, a bare number, an empty text.
TEST_F(AnalyticsSender, BuildNumberIsAStringStepABareNumberAndTheSkinsOfferEmpty) {
    rig.hub.SendBuildNumber();
    rig.hub.SendIntroductionStep(23);
    rig.hub.SendSkinsOfferClicked();

    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].name, "build_number");
    // Compared as raw text, so the quotes belong to the expected context: a JSON string, unlike
    // the bare 23 below.
    EXPECT_EQ(events[0].context, "\"v1.2.3 (143)\"");
    EXPECT_EQ(events[1].context, "23");
    EXPECT_EQ(events[2].name, "skin_offer_clicked");
    EXPECT_EQ(events[2].context, "");
    EXPECT_THAT(rig.configs.journal.entries, ::testing::Contains("scope Sending build number"));
}

// The report goes through LogGameLoadTime() and not through an event, so the facade's counter is
// read. The hub relays both requests; holding back the second is the sender's work.
TEST_F(AnalyticsSender, TwoLoadTimeRequestsReachTheSdkOnce) {
    rig.hub.SendGameLoadTime();
    rig.hub.SendGameLoadTime();
    EXPECT_EQ(rig.vantrel.loadTimes, 1);
}

// The rig's other senders are not disposed, so the empty list also shows that none of them answers
// these two requests.
TEST_F(AnalyticsSender, AfterDisposalNoRequestReachesTheSender) {
    rig.sender.Dispose();
    rig.hub.SendLogin();
    rig.hub.SendBuildNumber();
    EXPECT_TRUE(rig.Events().empty());
}

// Every field is written, a missing weapon and a missing list as null.
TEST_F(AnalyticsSender, AMissingWeaponIsWrittenAsNull) {
    ExpeditionLevelSaveData level;
    level.zoneName = ExpeditionZoneName::VacationDistrict;
    level.levelIndex = 0;
    rig.hub.SendExpeditionStart(level, nullptr);

    const auto starts = rig.EventsNamed("match_start");
    ASSERT_EQ(starts.size(), 1U);
    const json record = starts[0].Json();
    EXPECT_EQ(record.at("zoneName"), "VacationDistrict");
    EXPECT_EQ(record.at("level"), 1) << "a zone's first level";
    EXPECT_TRUE(record.at("equippedWeapon").is_null());
    EXPECT_EQ(record.at("gameMode"), "Expedition");
    EXPECT_EQ(record.at("combatPower"), 200);
}

TEST_F(AnalyticsSender, AWornWeaponIsWrittenAsItsRecord) {
    const Equipment knife = Piece("Knife", 4);
    rig.hub.SendExpeditionStart(ExpeditionLevelSaveData{}, &knife);

    // IsEquipped is expected as the number 1; the JSON value true would not compare equal to it.
    EXPECT_EQ(rig.EventsNamed("match_start")[0].Json().at("equippedWeapon"),
              json({{"Name", "Knife"},
                    {"Quality", "Epic"},
                    {"Grade", "GradeII"},
                    {"UpgradeLevel", 4},
                    {"IsEquipped", 1}}));
}

// Revives of the unfinished run, priced by the remote revive cost.
TEST_F(AnalyticsSender, ACompletedRunReportsItsRevivesAndTheGemsTheyCost) {
    struct Case {
        int revives;
        int gems;
    };
    for (const Case c : {Case{0, 0}, Case{3, 150}}) {
        // Events pile up in the facade for the life of the rig, so they are cleared for at(0) to
        // find this case's record.
        rig.vantrel.events.clear();
        auto expeditions = rig.saves.LoadData<ExpeditionsSaveData>();
        // Edits the loaded record in place without saving, so the sender has to see the same
        // object. emplace() also discards the run left by the previous case.
        expeditions->unfinishedExpeditionData.emplace().revivesAmount = c.revives;
        ExpeditionCompletedData data;
        data.ZoneName = "ShoppingMall";
        data.ExpeditionLevel = 2;
        data.CollectedResources = {{"Wood", 4}};
        rig.hub.SendExpeditionCompleted(data);

        const json record = rig.EventsNamed("match_complete").at(0).Json();
        EXPECT_EQ(record.at("revivesAmount"), c.revives);
        // Gems are revives times the rig's price of 50: 3 gives 150, 0 gives 0.
        EXPECT_EQ(record.at("gemsSpentOnRevives"), c.gems);
        // IsNew is not set by the data above and is still written, as true.
        EXPECT_EQ(record.at("collectedResources"),
                  json::parse(R"([{"Key":"Wood","Amount":4,"IsNew":true}])"));
    }
}

TEST_F(AnalyticsSender, ABossFightLeftReportsItsFinishAsAStoryRecord) {
    BossFightFinishedData data;
    data.ZoneName = ExpeditionZoneName::TrainCrash;
    data.BossName = EnemyType::TrainBoss;
    data.BossKilled = false;
    rig.hub.SendBossFightFinished(data);

    const auto finishes = rig.EventsNamed("boss_fight_finish");
    ASSERT_EQ(finishes.size(), 1U);
    EXPECT_EQ(finishes[0].Json().at("bossName"), "TrainBoss");
    EXPECT_EQ(finishes[0].Json().at("zoneName"), "TrainCrash");
    EXPECT_EQ(finishes[0].Json().at("bossKilled"), false);
    EXPECT_EQ(finishes[0].Json().at("gameMode"), "Story");
    // A boss that survives ends the fight without a second record as a failed match.
    EXPECT_TRUE(rig.EventsNamed("match_fail").empty());
}

// The start spells the weapon `equippedWeapon`, the failure and completion `EquippedWeapon`.
TEST_F(AnalyticsSender, NestRecordsSpellTheWeaponKeyAsTheirRequestsDo) {
    ZombieNestStartedData started;
    rig.hub.SendZombieNestStarted(started);
    ZombieNestFailedData failed;
    rig.hub.SendZombieNestFailed(failed);
    ZombieNestCompletedData completed;
    completed.LastPiggyBankProgress = "0:250";
    rig.hub.SendZombieNestCompleted(completed);

    // JSON keys are case-sensitive, so the two spellings are different keys; the presence of one
    // and the absence of the other are both checked.
    const json start = rig.EventsNamed("zombie_nests_started").at(0).Json();
    EXPECT_TRUE(start.contains("equippedWeapon"));
    EXPECT_FALSE(start.contains("EquippedWeapon"));
    EXPECT_TRUE(start.at("equippedWeapon").is_null());
    for (const char* name : {"zombie_nests_failed", "zombie_nests_completed"}) {
        const json record = rig.EventsNamed(name).at(0).Json();
        EXPECT_TRUE(record.contains("EquippedWeapon")) << name;
        EXPECT_FALSE(record.contains("equippedWeapon")) << name;
    }
    // Passed through as text, without splitting it at the colon.
    EXPECT_EQ(rig.EventsNamed("zombie_nests_completed")[0].Json().at("LastPiggyBankProgress"),
              "0:250");
}

TEST_F(AnalyticsSender, AnUpgradeFromThreeToFourListsCoinsThenScrap) {
    Equipment piece = Piece("Axe", 4);
    // The stocks hold 500 and 20, yet the record lists 120 and 8: the resource supplies the key,
    // and the amount comes from the cost passed beside it.
    const Resource coins("currency_coins", 500);
    const Resource scrap("Scrap", 20);
    rig.hub.SendEquipmentUpgrade({&piece, 120, 8, &coins, &scrap, false});

    const json record = rig.EventsNamed("equipment_upgrade").at(0).Json();
    EXPECT_EQ(record.at("Name"), "Axe");
    EXPECT_EQ(record.at("UpgradeLevel"), 4);
    EXPECT_EQ(record.at("IsMaxUp"), false);
    EXPECT_EQ(record.at("Resources"), json::parse(R"([{"key":"currency_coins","amount":120},
                                                      {"key":"Scrap","amount":8}])"));
    EXPECT_EQ(record.at("ZoneName"), "CampHub");
}

// A downgrade gives back three stocks (the token last, zero amounts too), a level-down two.
TEST_F(AnalyticsSender, ADowngradeListsThreeRefundsAndALevelDownTwo) {
    // The piece is already at level 1, while the downgrade record must show 6, the level handed
    // over in the request.
    const Equipment piece = Piece("Axe", 1);
    const Resource coins("currency_coins", 0);
    const Resource scrap("Scrap", 0);
    const Resource token("Token_Axe", 0);
    rig.hub.SendEquipmentDowngrade({&piece, 6, &coins, &scrap, &token, 300, 12, 0});
    rig.hub.SendEquipmentLevelDown({&piece, 6, &coins, &scrap, 300, 12});

    const json downgrade = rig.EventsNamed("equipment_downgrade").at(0).Json();
    EXPECT_EQ(downgrade.at("UpgradeLevel"), 6);
    ASSERT_EQ(downgrade.at("Resources").size(), 3U);
    EXPECT_EQ(downgrade.at("Resources")[2], json({{"key", "Token_Axe"}, {"amount", 0}}));
    EXPECT_EQ(rig.EventsNamed("equipment_leveldown").at(0).Json().at("Resources").size(), 2U);
}

TEST_F(AnalyticsSender, ATrinketThatBecameGreenWasNoneBefore) {
    // Rarities arrive as numbers and leave as names: 0 becomes None and 1 becomes Green.
    rig.hub.SendTrinketUpgraded({"Compass", 0, 1, {{"Scrap", 5}}});

    const json record = rig.EventsNamed("trinkets_upgrade").at(0).Json();
    EXPECT_EQ(record.at("Type"), "Compass");
    EXPECT_EQ(record.at("RarityBeforeEnhance"), "None");
    EXPECT_EQ(record.at("RarityAfterEnhance"), "Green");
}

// The engine's own style: the never-set message is an empty text; one entry per used piece.
TEST_F(AnalyticsSender, AMergeListsEveryUsedPiece) {
    const Equipment result = Piece("Axe", 1, ItemQuality::Legendary);
    const Equipment first = Piece("Axe", 3);
    const Equipment second = Piece("Axe", 2);
    rig.hub.SendEquipmentMerged(result, {&first, &second});

    const json record = rig.EventsNamed("equipment_merged").at(0).Json();
    EXPECT_EQ(record.at("EquipmentName"), "Axe");
    EXPECT_EQ(record.at("message"), "");
    ASSERT_EQ(record.at("UsedMaterials").size(), 2U);
    // Entries keep the order of the request, so index 1 is `second` at level 2.
    EXPECT_EQ(record.at("UsedMaterials")[1].at("UpgradeLevel"), 2);
}

TEST_F(AnalyticsSender, AnUnknownMapTypeIsNamedUnknown) {
    // The cast produces a value without a name of its own; the event must still go out, with a
    // fallback name.
    rig.mapType.SetMapType(static_cast<MapType>(42));
    rig.hub.SendTimerStarted("trader", 30);
    EXPECT_EQ(rig.EventsNamed("timer_started").at(0).Json().at("ZoneName"), "Unknown");
}

// Every field is present: a list that was never filled is written as null.
TEST(AnalyticsRecords, AMissingListIsWrittenAsNull) {
    analytics::ChunkUnlockedAnalyticsData record;
    // Full mode also writes fields still at their defaults, which is why the untouched tool level
    // appears as 0.
    const json written = json::parse(engine::ToJson(record, engine::WriteMode::Full));
    EXPECT_TRUE(written.at("buildingNames").is_null());
    EXPECT_TRUE(written.at("message").is_null());
    EXPECT_EQ(written.at("harvestingToolLevel"), 0);
}

TEST_F(AnalyticsSender, CratesNameTheirKindAndPayment) {
    // The first two numbers are written as names, while 2 and 20 stay amounts.
    rig.hub.SendCrateOpen({4, 6, 2, 20});
    const json record = rig.EventsNamed("crate_opened").at(0).Json();
    EXPECT_EQ(record.at("type"), "GreatCrate");
    EXPECT_EQ(record.at("openedWith"), "GoldKey");
    EXPECT_EQ(record.at("openedCratesAmount"), 2);
    EXPECT_EQ(record.at("spentResourcesAmount"), 20);
}

}  // namespace
}  // namespace game::analytics_test

/*
 * Applies configuration documents and checks the rules that follow from them: ad times by country
 * and campaign, level-end tokens, fraud flags, and what is logged or kept when a document is bad.
 * RemoteRules stores its document as the shipped copy and loads it in its constructor, so a test
 * begins with the document in force. Tests then call one rule directly or load again, and read the
 * effect from the remote configuration, the game settings, the localization or the stored
 * settings. Some write a file into the device folder, where a saved copy is read ahead of the
 * shipped one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/http/FakeHttpClient.h"
#include "platform/sdk/VantrelRemoteConfig.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game::testing {
namespace {

namespace k = vantrel_keys;
using ::testing::ElementsAre;

// The remote configuration's rules, on a document applied from the shipped copy.
struct RemoteRules {
    // The shipped copy has to be registered under the saved file's name before the load, because
    // the load looks it up by game id and version. All members, the remote configuration included,
    // are already built when this body runs.
    explicit RemoteRules(const std::string& document) {
        config.gameId = kGameId;
        device.builtIn.Add(SavedConfigName(), document);
        remote.LoadLocalGameConfig(kGameId, kAppVersion);
    }

    // The order matters: localization and files are built from the device, and the remote
    // configuration at the end is given nearly all the members above it.
    Device device;
    engine::FakeHttpClient http;
    VantrelConfig config;
    VantrelState state;
    VantrelLocalization localization{device.facts};
    GameConfigFiles files{device.folder.Path()};
    RemoteGameConfig gameConfig;
    VantrelRemoteConfig remote{{.http = http,
                                .settings = device.settings,
                                .config = config,
                                .device = device.facts,
                                .state = state,
                                .localization = localization,
                                .builtInTexts = device.builtIn,
                                .files = files,
                                .gameConfig = gameConfig,
                                .lifetime = {}}};
};

// The country "de" is in both tiers and in different letter case, so the test can see both the
// order and the matching. Each tier leaves some times out, and those must keep the base values
// given at the top.
constexpr const char* kTiers = R"({
  "ad_config": {"after_first_start": 20, "after_start": 30, "after_rewarded": 45,
                "between_interstitial": 35,
    "additional_time_settings": {
      "countries": [
        {"id": "tier-a", "countries": ["us", "De"], "after_start": 10},
        {"id": "tier-b", "countries": ["de"], "after_start": 99, "after_first_start": 1}],
      "campaigns": [
        {"id": "camp-1", "campaigns": ["winter"], "between_interstitial": 5},
        {"id": "camp-2", "campaigns": ["Summer", "spring"], "after_rewarded": 7,
         "disable_banner": true}]}}})";

TEST(VantrelRemoteRulesTest, TheFirstCountryTierHoldingTheCountryWins) {
    RemoteRules rules(kTiers);
    const auto& ads = rules.remote.AdsConfig();
    // "DE" matches the "De" of tier-a, and the search ends there. Were tier-b applied too,
    // after_start would be 99 instead of 10 and after_first_start 1 instead of 20.
    rules.remote.UpdateCountryTimeSettings(ads.additional_time_settings, "DE");
    EXPECT_EQ(rules.remote.StatusOfAdsTimeConfig(), "tier-a");
    EXPECT_EQ(ads.after_start, 10);
    EXPECT_EQ(ads.after_first_start, 20);
    EXPECT_EQ(ads.between_interstitial, 35);

    // A tier overwrites the times in place, so the case without a match needs a fresh set of
    // records to show the untouched 30.
    RemoteRules other(kTiers);
    other.remote.UpdateCountryTimeSettings(other.remote.AdsConfig().additional_time_settings, "fr");
    EXPECT_EQ(other.remote.StatusOfAdsTimeConfig(), "default");
    EXPECT_EQ(other.remote.AdsConfig().after_start, 30);
}

TEST(VantrelRemoteRulesTest, ACampaignKeywordMatchesAnywhereInAnyLetterCase) {
    RemoteRules rules(kTiers);
    const auto& ads = rules.remote.AdsConfig();
    // The campaign name contains "Summer" once letter case is ignored, and does not contain
    // "winter", so camp-2 applies and between_interstitial stays at 35 rather than becoming 5.
    rules.remote.UpdateCampaignTimeSettings(ads.additional_time_settings, "BIG_summer_Sale");
    EXPECT_EQ(rules.remote.StatusOfAdsTimeConfig(), "camp-2");
    EXPECT_EQ(ads.after_rewarded, 7);
    EXPECT_EQ(ads.between_interstitial, 35);
    EXPECT_TRUE(ads.disable_banner);
    EXPECT_FALSE(ads.disable_interstitial);
}

TEST(VantrelRemoteRulesTest, LevelEndTokensNeedALevelNumberAndExactlyOneColon) {
    // "x:tok" has no number, "1:2:3" has two colons and "nocolon" has none, so those three are
    // left out. An empty token, as in "12:", and a negative level are accepted, and the entries
    // keep the order of the document.
    RemoteRules rules(R"({"game_settings":{"adjust_level_end_tokens":
        ["5:abc1", "x:tok", "1:2:3", "12:", "nocolon", "-2:neg"]}})");
    rules.remote.ParseAdjustLevelEndTokens();
    EXPECT_THAT(rules.remote.GetParsedTokens(),
                ElementsAre(AdjustLevelEndTokens{5, "abc1"}, AdjustLevelEndTokens{12, ""},
                            AdjustLevelEndTokens{-2, "neg"}));
}

TEST(VantrelRemoteRulesTest, FraudRulesFlagAndClearInstalls) {
    struct Case {
        const char* rules;
        const char* installer;
        const char* country;
        bool flaggedBefore;
        bool flaggedAfter;
    };
    // "all" flags an install from another store but not one whose installer is Google Play's
    // com.android.vending. A country code flags just that country. "none" clears an existing flag,
    // and an empty list leaves the flag as it was.
    const Case cases[] = {
        {R"(["all"])", "com.other.store", "de", false, true},
        {R"(["all"])", "com.android.vending", "de", false, false},
        {R"(["de"])", "com.other.store", "de", false, true},
        {R"(["de"])", "com.other.store", "fr", false, false},
        {R"(["none"])", "com.other.store", "de", true, false},
        {R"([])", "com.other.store", "de", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rules) + " " + c.installer + " " + c.country);
        RemoteRules rules(std::string(R"({"internals":{"block_fraud_events":)") + c.rules + "}}");
        auto& settings = rules.device.settings;
        rules.state.blockFraudEvents = c.flaggedBefore;
        // The flag lives both in the state and in the stored settings, so the two start alike and
        // are both checked afterwards.
        ASSERT_TRUE(settings.SetInt(k::kFraud, c.flaggedBefore ? 1 : 0));
        // The marks for the two fraud events are set in advance so that their removal can be seen.
        // Only the "none" rule removes them; an install that merely is not flagged keeps them.
        ASSERT_TRUE(settings.SetInt(k::kSendFraudAppStart, 1));
        ASSERT_TRUE(settings.SetInt(k::kSendFraudAppStore, 1));

        rules.remote.CheckFraudInstallation(c.country, c.installer);
        EXPECT_EQ(rules.state.blockFraudEvents, c.flaggedAfter);
        EXPECT_EQ(settings.GetInt(k::kFraud), c.flaggedAfter ? 1 : 0);
        const bool cleared = std::string(c.rules) == R"(["none"])";
        EXPECT_EQ(settings.HasKey(k::kSendFraudAppStart), !cleared);
        EXPECT_EQ(settings.HasKey(k::kSendFraudAppStore), !cleared);
    }
}

TEST(VantrelRemoteRulesTest, AShippedDocumentAppliesItsRecordsAndItsDebugSwitches) {
    // The document mixes good members with one of the wrong kind, and gives one switch as a real
    // boolean and the other as the text "TRUE". Both switches must read as true.
    RemoteRules rules(R"({"game_config":{"autoSavesForCloud":3,"lootModifier":"bad"},
        "internals":{"offline_time_enabled":true},
        "ad_internals":{"banner_id":"b-1"},
        "ads_placements":[{"placement":"shop","status":"on","type":"rewarded"}],
        "cross_promo":{"cross_promo":[{"app_id":"a1","sequence":2}]},
        "debug":true, "gdpr":"TRUE"})");
    const auto& remote = rules.remote;
    EXPECT_EQ(rules.gameConfig.autoSavesForCloud, 3);
    // The text "bad" is no number, so the member is skipped and the default of 1.15 stays, while
    // its neighbour autoSavesForCloud is still applied.
    EXPECT_FLOAT_EQ(rules.gameConfig.lootModifier, 1.15f);
    EXPECT_TRUE(remote.GameInternalSettings().offline_time_enabled);
    // The document does not mention banner_enabled, so this is the default surviving beside a
    // member that was set.
    EXPECT_TRUE(remote.GameInternalSettings().banner_enabled);
    EXPECT_EQ(remote.AdsInternalSettings().banner_id, "b-1");
    ASSERT_EQ(remote.AdsPlacmentSettings().size(), 1u);
    EXPECT_EQ(remote.AdsPlacmentSettings()[0].type, "rewarded");
    ASSERT_EQ(remote.CrossPromoData().cross_promo.size(), 1u);
    EXPECT_EQ(remote.CrossPromoData().cross_promo[0].sequence, 2);
    EXPECT_TRUE(remote.Debug());
    EXPECT_TRUE(remote.IsGdprForEurope());
    EXPECT_FALSE(remote.IsNotUserConsentSet());
}

TEST(VantrelRemoteRulesTest, WithoutASavedCopyTheFraudFlagIsResetAndOldCopiesAreRemoved) {
    RemoteRules rules(R"({})");
    EXPECT_EQ(rules.device.settings.GetInt(k::kFraud), 0);

    // The clean-up goes by file name: the configuration of version 1.7.0 is removed, the one for
    // the current version stays, and a file that is no configuration is left alone.
    rules.device.folder.Write("GameConfig_" + std::string(kGameId) + "_1.7.0", "{}");
    rules.device.folder.Write(SavedConfigName(), "{}");
    rules.device.folder.Write("notes.txt", "keep");
    rules.files.RemoveUnused(kAppVersion);
    EXPECT_FALSE(rules.device.folder.Has("GameConfig_" + std::string(kGameId) + "_1.7.0"));
    EXPECT_TRUE(rules.device.folder.Has(SavedConfigName()));
    EXPECT_TRUE(rules.device.folder.Has("notes.txt"));
}

// The start-up applies the shipped or saved copy and then the fetched one, often the same
// text: the second apply must put the records back in force as a first one would, changes made
// in between undone.
TEST(VantrelRemoteRulesTest, TheSameTextAppliedAgainPutsItsRecordsBackInForce) {
    RemoteRules rules(R"({"game_config":{"autoSavesForCloud":3},
        "ad_config":{"after_rewarded":45, "additional_time_settings":{
          "campaigns":[{"id":"camp","campaigns":["winter"],"after_rewarded":7}]}},
        "localization":[{"code":"HELLO","en":"Hello","de":"Hallo"}],
        "debug":true})");
    auto& remote = rules.remote;
    // These three lines move the records away from the document: after_rewarded goes from 45 to 7,
    // autoSavesForCloud from 3 to 99, and the language to German. A load that skipped the work
    // because the text is unchanged would leave them so.
    remote.UpdateCampaignTimeSettings(remote.AdsConfig().additional_time_settings, "winter");
    rules.gameConfig.autoSavesForCloud = 99;
    rules.localization.OverrideLanguage(VantrelLanguages::German);
    ASSERT_EQ(remote.AdsConfig().after_rewarded, 7);

    rules.remote.LoadLocalGameConfig(kGameId, kAppVersion);
    EXPECT_EQ(remote.AdsConfig().after_rewarded, 45);
    EXPECT_EQ(rules.gameConfig.autoSavesForCloud, 3);
    // English returns because applying the texts chooses the language from the device facts again
    // and drops the override.
    EXPECT_EQ(rules.localization.CurrentLanguage(), VantrelLanguages::English);
    EXPECT_EQ(rules.localization.GetLocalizedText("HELLO", {}), "Hello");
    EXPECT_TRUE(remote.Debug());
}

// What the reading of a document logs is logged at every apply of it, the same text or not.
TEST(VantrelRemoteRulesTest, EachApplyOfADocumentLogsWhatItsReadingFinds) {
    struct Case {
        const char* name;
        const char* document;
        const char* line;
    };
    // The middle case is a valid number that the game settings refuse, since an interval has to be
    // above 0. The other two fail earlier, on the kind of the JSON value.
    const Case cases[] = {
        {"a member of the wrong kind", R"({"game_config":{"lootModifier":"bad"}})",
         "JSON member skipped"},
        {"a value the game settings refuse", R"({"game_config":{"autoSaveInterval":0}})",
         "autoSaveInterval 0 is not a finite value above 0"},
        {"an SDK record of the wrong kind", R"({"internals":{"gdpr_enabled":"yes"}})",
         "JSON member skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before RemoteRules, whose constructor does the first load. That
        // load and the explicit one below make the expected count of 2.
        engine::LogCapture log;
        RemoteRules rules(c.document);
        rules.remote.LoadLocalGameConfig(kGameId, kAppVersion);
        EXPECT_EQ(log.Count(c.line), 2);
    }
}

// A saved copy that does not read is logged, naming the failure, and leaves the records of the
// last document in force; so does finding no copy at all.
TEST(VantrelRemoteRulesTest, ABrokenOrMissingDocumentIsLoggedAndKeepsTheRecordsInForce) {
    RemoteRules rules(R"({"game_config":{"autoSavesForCloud":3},
        "ad_internals":{"banner_id":"b-1"}})");
    // The first text is cut off and does not parse. The second is valid JSON but an array, and is
    // refused because the document must be an object.
    for (const char* broken : {R"({"game_config":)", R"(["not", "an", "object"])"}) {
        SCOPED_TRACE(broken);
        engine::LogCapture log;
        // Written under the name the load looks for, so this copy is read although the shipped one
        // is still there and would read without error.
        rules.device.folder.Write(SavedConfigName(), broken);
        rules.remote.LoadLocalGameConfig(kGameId, kAppVersion);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "[REMOTECONFIG] Configuration document not applied: "));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "LoadLocalGameConfig Resources exception: the document does "
                                 "not read"));
        EXPECT_EQ(rules.gameConfig.autoSavesForCloud, 3);
        EXPECT_EQ(rules.remote.AdsInternalSettings().banner_id, "b-1");
    }

    engine::LogCapture log;
    // The version is part of the name searched for, and 9.9.9 has neither a saved nor a shipped
    // copy. This gives a warning rather than an error, and the values from the first load stay.
    rules.remote.LoadLocalGameConfig(kGameId, "9.9.9");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Embedded GameConfig for version 9.9.9 not found"));
    EXPECT_EQ(rules.gameConfig.autoSavesForCloud, 3);
}

}  // namespace
}  // namespace game::testing

/*
 * Follows an install's attribution from the local attribution SDK to the stored settings, the
 * recorded events and the ad timing tier. The fixture serves a document with a campaign tier, puts
 * an attribution record into a run and starts it. Start-up is stepped with PumpUntil because it
 * needs real network time; afterwards StepUntil runs game time quickly. Runs on the same Device
 * share its settings, which is how a second launch is told from a fresh install.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game::testing {

namespace sdk_attribution {

namespace k = vantrel_keys;

// The plain ad config has after_start 30 and the summer tier lowers it to 10. The campaign
// "summer_sale" falls into that tier, so 10 or 30 tells whether the tier was applied.
constexpr const char* kDocument =
    R"({"version":"","game_config":{},
        "game_settings":{"adjust_id":"attribution-app"},
        "ad_config":{"after_start":30,"between_interstitial":35,"after_rewarded":45,
          "additional_time_settings":{"countries":[],
            "campaigns":[{"id":"summer_tier","campaigns":["summer"],"after_start":10}]}},
        "localization":[]})";

// The context comes back as a JSON string value; a context that holds JSON has to be parsed once
// more by the caller.
nlohmann::json Context(const RecordingVantrelPlugin::SentEvent& event) {
    return nlohmann::json::parse(event.envelopeJson)["context"];
}

// Steps frames of 0.05 s without waiting on the wall clock.
template <typename F>
bool StepUntil(F done, int frames = 4000) {
    // The default of 4000 frames at 0.05 s gives up after 200 seconds of game time.
    for (int i = 0; i < frames && !done(); ++i) {
        engine::Time::BeginFrame(0.05f);
        engine::TaskScheduler::Current().RunUpdatePhase();
    }
    return done();
}

class SdkAttribution : public SdkServerTest {
protected:
    SdkAttribution() {
        // Starts the game clock afresh for each test, as the tests count frames and seconds.
        engine::Time::ResetForTests();
        maker.SetDocument(kGameId, kAppVersion, kDocument);
    }
    ~SdkAttribution() override { engine::Application::ResetForTests(); }

    std::unique_ptr<SdkRun> StartWith(const AttributionRecord& attribution) {
        return StartOn(device, attribution);
    }

    std::unique_ptr<SdkRun> StartOn(Device& on, const AttributionRecord& attribution) {
        auto run = std::make_unique<SdkRun>(on, http, Config());
        // The record has to be in place before Init, which sets the start-up going.
        run->attribution.attribution = attribution;
        run->manager.Init();
        if (!PumpUntil([&] { return run->manager.Initialized(); })) {
            throw std::runtime_error("the SDK did not finish its start-up");
        }
        return run;
    }

    static AttributionRecord Attribution(std::string network, std::string campaign,
                                         std::string referrer = "") {
        // The creative, adgroup and tracker token are the same for every record; tests expect
        // "creative-7" and "group-3" in the settings.
        AttributionRecord record;
        record.network = std::move(network);
        record.campaign = std::move(campaign);
        record.creative = "creative-7";
        record.adgroup = "group-3";
        record.trackerToken = "tracker-9";
        record.fbInstallReferrer = std::move(referrer);
        return record;
    }

    Device device;
};

}  // namespace sdk_attribution

using namespace sdk_attribution;

// The inner block destroys the first run before the second starts, while the device and its
// settings stay.
TEST_F(SdkAttribution, AFreshInstallStoresTheNetworkReportsItRawAndTakesTheCampaignTierOnce) {
    {
        const auto run = StartWith(Attribution("Paid Network", "summer_sale"));
        ASSERT_TRUE(StepUntil([&] { return !run->plugin.EventsNamed("conversion_data").empty(); }));
        // The stored source is awaited on its own, so the test does not depend on whether the
        // event or the setting comes first.
        ASSERT_TRUE(
            StepUntil([&] { return device.settings.GetString(k::kSource) == "Paid Network"; }));
        EXPECT_EQ(Context(run->plugin.EventsNamed("attribution_start").at(0)), "attribution-app");
        const auto raw = nlohmann::json::parse(
            Context(run->plugin.EventsNamed("conversion_data").at(0)).get<std::string>());
        EXPECT_EQ(raw["adid"], "local-attribution-adid");
        EXPECT_EQ(raw["network"], "Paid Network");
        EXPECT_EQ(raw["costAmount"], 0);
        EXPECT_EQ(raw["tryCount"], 0);
        EXPECT_EQ(device.settings.GetString(k::kCampaign), "summer_sale");
        // The adgroup is what ends up under the source app id key.
        EXPECT_EQ(device.settings.GetString(k::kSourceAppId), "group-3");
        EXPECT_EQ(device.settings.GetString(k::kExternalDeviceId), "local-attribution-adid");
        // The result is not checked here because the next line reports the actual count. The
        // second timing event names the tier that was taken.
        StepUntil([&] { return run->plugin.EventsNamed("ads_timing_config").size() == 2; });
        ASSERT_EQ(run->plugin.EventsNamed("ads_timing_config").size(), 2u);
        EXPECT_EQ(Context(run->plugin.EventsNamed("ads_timing_config").at(1)), "summer_tier");
        EXPECT_EQ(run->manager.RemoteConfig().AdsConfig().after_start, 10);
    }
    const auto next = StartWith(Attribution("Paid Network", "summer_sale"));
    // 200 frames at 0.05 s give the second run ten seconds of game time in which to send
    // conversion data again, if it were going to.
    StepUntil([&] { return false; }, 200);
    EXPECT_TRUE(next->plugin.EventsNamed("conversion_data").empty());
    // The second run is back at the document's plain 30: the tier belongs to the run that received
    // the attribution.
    EXPECT_EQ(next->manager.RemoteConfig().AdsConfig().after_start, 30);
}

TEST_F(SdkAttribution, AFacebookReferrerNamesTheSourceUnlessItIsNoJson) {
    struct Case {
        const char* referrer;
        const char* source;
        const char* campaign;
        const char* creative;
    };
    // The platform "unknown" is stored as "fb_unknown", while "instagram" is stored as it is.
    // Referrer fields that are missing leave empty settings instead of the record's values. Text
    // that is not JSON leaves the record's own network, campaign and creative in force.
    const Case cases[] = {
        {R"({"fb_install_referrer_publisher_platform":"unknown",)"
         R"("fb_install_referrer_campaign_group_name":"fb_campaign",)"
         R"("fb_install_referrer_adgroup_name":"fb_adgroup"})",
         "fb_unknown", "fb_campaign", "fb_adgroup"},
        {R"({"fb_install_referrer_publisher_platform":"instagram"})", "instagram", "", ""},
        {"not json {", "Facebook Installs", "summer_sale", "creative-7"},
    };
    for (const Case& c : cases) {
        // Each case needs a device without a stored source, since an attribution is reported only
        // on a fresh install. Its folder takes over the persistent path until the end of the pass.
        Device fresh;
        engine::LogCapture log;
        const auto run =
            StartOn(fresh, Attribution("Facebook Installs", "summer_sale", c.referrer));
        ASSERT_TRUE(StepUntil([&] {
            return !run->plugin.EventsNamed("conversion_data").empty() &&
                   !fresh.settings.GetString(k::kSource).empty();
        })) << c.referrer;
        EXPECT_EQ(fresh.settings.GetString(k::kSource), c.source) << c.referrer;
        EXPECT_EQ(fresh.settings.GetString(k::kCampaign), c.campaign) << c.referrer;
        EXPECT_EQ(fresh.settings.GetString(k::kCreative), c.creative) << c.referrer;
        // Holds in the first case too, where the stored campaign is "fb_campaign": the tier is
        // matched against "summer_sale".
        EXPECT_EQ(run->manager.RemoteConfig().AdsConfig().after_start, 10)
            << "the tiers read the attribution's own campaign";
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Facebook install referrer"),
                  std::string(c.referrer) == "not json {");
    }
}

TEST_F(SdkAttribution, AnAttributionHandedOverBeforeStartUpIsStoredOnceTheSdkHasStarted) {
    // Built by hand because StartWith returns only after start-up, and both calls have to arrive
    // before that.
    SdkRun run(device, http, Config());
    run.manager.Init();
    run.manager.SendAttribution("early_net", "c", "cr", "t", "ext", "g");
    run.manager.SendConversionData({{"af_status", "Organic"}, {"media_source", "media_net"}},
                                   R"({"af_status":"Organic","media_source":"media_net"})");
    EXPECT_EQ(device.settings.GetString(k::kSource), "");
    ASSERT_TRUE(PumpUntil([&] { return run.manager.Initialized(); }));
    StepUntil([&] { return !run.plugin.EventsNamed("conversion_data").empty(); }, 10);
    // The media source from the conversion data wins over "early_net", while the campaign, app id
    // and device id still come from SendAttribution.
    EXPECT_EQ(device.settings.GetString(k::kSource), "media_net");
    EXPECT_EQ(device.settings.GetString(k::kCampaign), "c");
    EXPECT_EQ(device.settings.GetString(k::kSourceAppId), "g");
    EXPECT_EQ(device.settings.GetString(k::kExternalDeviceId), "ext");
    EXPECT_FALSE(run.manager.CheckSource());
}

TEST_F(SdkAttribution, APingFollowsALevelStartAndPlayTimeCountsEverySecond) {
    const auto run = StartWith(Attribution("Organic", ""));
    // Start-up frames may already have added play time, so the checks use the difference from
    // here.
    const int playTimeAtStart = device.settings.GetInt(k::kPlayTime);
    ASSERT_TRUE(StepUntil([&] { return run->plugin.EventsNamed("ping").size() == 1; }));
    EXPECT_EQ(device.settings.GetInt(k::kPlayTime) - playTimeAtStart, 20);
    // The ping's own tick keeps its sample; five more follow before the level starts.
    StepUntil([&] { return false; }, 110);
    run->manager.LevelStart(4, "");
    // The ping is due within 40 frames, or two seconds, well before another twenty seconds of play
    // have passed.
    ASSERT_TRUE(StepUntil([&] { return run->plugin.EventsNamed("ping").size() == 2; }, 40));
    const auto ping = run->plugin.EventsNamed("ping").at(1);
    const auto envelope = nlohmann::json::parse(ping.envelopeJson);
    // The envelope carries 0 and not the 4 given to LevelStart, as nothing here stores a level.
    EXPECT_EQ(envelope["level"], 0);
    EXPECT_EQ(envelope["stage"], 0);
    // A frame of 0.05 s is 20 frames per second. The six samples are the one from the first ping's
    // tick and the five after it.
    EXPECT_EQ(ping.fps, "[20,20,20,20,20,20]");
    // The second ping goes out on the sixth tick after the first: 20 + 6 = 26.
    EXPECT_EQ(device.settings.GetInt(k::kPlayTime) - playTimeAtStart, 26);

    // Called twice on purpose: one run reports its load only once.
    run->manager.LogGameLoadTime();
    run->manager.LogGameLoadTime();
    EXPECT_EQ(run->plugin.EventsNamed("game_start").size(), 1u);
}

}  // namespace game::testing

/*
 * Sends events through the platform manager and checks what reaches a recording plugin, either as
 * a list of event names or as the parsed JSON envelope. The fixture hands its state, internals and
 * settings to the manager once; the tests then change those same objects to steer the next send. A
 * dropped event leaves no record, so absence is checked through the list of names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/InMemoryStoredSettings.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/VantrelPlatformManager.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game {
namespace {

namespace k = vantrel_keys;
using ::testing::ElementsAre;

class VantrelEventSendingTest : public ::testing::Test {
protected:
    // Starts as an initialized install, because SendEvent drops everything while that flag is
    // false. The two versions differ, 2.0 now and 1.0 at first install, so a mix-up of app_ver and
    // init_app_ver would show.
    VantrelEventSendingTest() {
        state.initialized = true;
        state.appVersion = "2.0";
        state.deviceId = "device-9";
        state.firstGameInstallAppVersion = "1.0";
        state.firstGameInstallTime = 1650000000;
        state.installStore = "store-x";
    }

    VantrelEventArgs Event(std::string name, std::string context = "") {
        VantrelEventArgs event;
        event.eventName = std::move(name);
        event.context = std::move(context);
        return event;
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : plugin.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    // Parsed as ordered_json because plain nlohmann::json sorts its keys and would lose the order
    // under test. At least one event must have been recorded, and after a dropped event this still
    // returns the envelope of the one before.
    nlohmann::ordered_json LastEnvelope() const {
        return nlohmann::ordered_json::parse(plugin.Events().back().envelopeJson);
    }

    // The manager is declared last because members are constructed in declaration order and it is
    // built from the four above it.
    RecordingVantrelPlugin plugin;
    engine::InMemoryStoredSettings settings;
    VantrelState state;
    VantrelGameInternals internals;
    VantrelPlatformManager platform{plugin, settings, state, internals};
};

TEST_F(VantrelEventSendingTest, TheEnvelopeCarriesEveryFieldInItsOrder) {
    // The first event sets neither level nor stage, so the 12 and 3 expected below come from these
    // stored values, as does the play time.
    ASSERT_TRUE(settings.SetInt(k::kLevel, 12));
    ASSERT_TRUE(settings.SetInt(k::kStage, 3));
    ASSERT_TRUE(settings.SetInt(k::kPlayTime, 777));
    VantrelEventArgs ad = Event("ad_show", "ctx");
    ad.placement = "shop";
    ad.adNetwork = "net";
    ad.networkPlacementId = "unit-1";
    ad.revenue = 0.25;
    ad.fps = "60";
    ad.batchMode = false;
    platform.SendEvent(ad);

    ASSERT_EQ(plugin.Events().size(), 1u);
    // The frame rate travels beside the envelope: the key list below has no entry for it.
    EXPECT_EQ(plugin.Events()[0].fps, "60");
    const nlohmann::ordered_json envelope = LastEnvelope();
    std::vector<std::string> keys;
    for (const auto& item : envelope.items()) {
        keys.push_back(item.key());
    }
    // ElementsAre compares order and completeness together, so a key that is added, missing or
    // moved fails here.
    EXPECT_THAT(keys,
                ElementsAre("level", "stage", "context", "app_ver", "device", "device_id",
                            "device_idfa", "device_os", "source", "campaign", "creative", "tracker",
                            "external_device_id", "source_app_id", "placement", "ad_network",
                            "network_placement_id", "init_app_ver", "init_ts", "bundle_id",
                            "sdk_version", "play_time", "revenue", "install_store", "batch_mode"));
    EXPECT_EQ(envelope["level"], 12);
    EXPECT_EQ(envelope["stage"], 3);
    EXPECT_EQ(envelope["context"], "ctx");
    EXPECT_EQ(envelope["app_ver"], "2.0");
    EXPECT_EQ(envelope["placement"], "shop");
    EXPECT_EQ(envelope["network_placement_id"], "unit-1");
    EXPECT_EQ(envelope["init_app_ver"], "1.0");
    EXPECT_EQ(envelope["init_ts"], 1650000000);
    EXPECT_EQ(envelope["sdk_version"], "30042025");
    EXPECT_EQ(envelope["play_time"], 777);
    EXPECT_DOUBLE_EQ(envelope["revenue"].get<double>(), 0.25);
    EXPECT_EQ(envelope["install_store"], "store-x");
    EXPECT_EQ(envelope["batch_mode"], false);

    // Values given on the event win over the stored 12 and 3, and a stage of 0 counts as given
    // rather than as absent. A negative revenue is sent as 0.
    VantrelEventArgs explicitLevel = Event("level_start");
    explicitLevel.level = 1;
    explicitLevel.stage = 0;
    explicitLevel.revenue = -1.0;
    platform.SendEvent(explicitLevel);
    EXPECT_EQ(LastEnvelope()["level"], 1);
    EXPECT_EQ(LastEnvelope()["stage"], 0);
    EXPECT_EQ(LastEnvelope()["revenue"], 0.0);
}

TEST_F(VantrelEventSendingTest, EventsAreDroppedBeforeStartUpWithoutANameAndWhenDisabled) {
    // One reason to drop is in force at a time and is undone before the next, so each of the first
    // three sends tests its own condition. The last send has none against it and is the single
    // record left.
    state.initialized = false;
    platform.SendEvent(Event("early"));
    state.initialized = true;
    platform.SendEvent(Event(""));
    internals.events_disable_all = true;
    platform.SendEvent(Event("app_start"));
    internals.events_disable_all = false;
    platform.SendEvent(Event("kept"));
    EXPECT_THAT(SentNames(), ElementsAre("kept"));
}

TEST_F(VantrelEventSendingTest, ContextsLongerThanTheLimitAreCutWithAMarker) {
    const std::string marker = " [Max context length 10000 chars reached]";
    struct Case {
        std::string context;
        std::string sent;
    };
    const std::string exact(10000, 'a');
    const std::string wideLetter = "\xc3\xa9";     // one UTF-16 unit
    const std::string emoji = "\xf0\x9f\x98\x80";  // two UTF-16 units
    // The limit counts UTF-16 units, not bytes. 9999 letters plus the two-byte letter make 10000
    // units and pass whole, although they are 10001 bytes. With the emoji they make 10001 units,
    // and since a cut at 10000 would split its pair, the emoji goes entirely and 9999 letters
    // remain before the marker.
    const Case cases[] = {
        {exact, exact},
        {exact + "b", exact + marker},
        {std::string(9999, 'a') + wideLetter, std::string(9999, 'a') + wideLetter},
        {std::string(9999, 'a') + emoji, std::string(9999, 'a') + marker},
        {"", ""},
    };
    for (const Case& c : cases) {
        platform.SendEvent(Event("e", c.context));
        EXPECT_EQ(LastEnvelope()["context"].get<std::string>(), c.sent);
    }
    // The marker comes on top of the limit: 10000 kept characters plus its 41 give 10041.
    EXPECT_EQ((exact + marker).size(), 10041u);
}

TEST_F(VantrelEventSendingTest, AFlaggedInstallSendsOneAppStartAndOneAppStoreInItsLifetime) {
    state.blockFraudEvents = true;
    // The second round stands for a later run with the same settings. The first round stores a 1
    // for app_start and for app_store, so the repeats are dropped, while level_start is held back
    // in both rounds.
    for (int run = 0; run < 2; ++run) {
        platform.SendEvent(Event("app_start", "30042025; Load time: 5ms"));
        platform.SendEvent(Event("app_store", "store-x"));
        platform.SendEvent(Event("level_start"));
    }
    EXPECT_THAT(SentNames(), ElementsAre("app_start", "app_store"));
    // The note about the block is appended to the context the caller gave, so the load time is
    // still readable.
    EXPECT_EQ(nlohmann::json::parse(plugin.Events()[0].envelopeJson)["context"],
              "30042025; Load time: 5ms; Fraud: All events blocked!");
    EXPECT_EQ(settings.GetInt(k::kSendFraudAppStart), 1);
    EXPECT_EQ(settings.GetInt(k::kSendFraudAppStore), 1);

    // Clearing the flag in the state is enough for ordinary events to flow again, with the two
    // stored marks still set.
    state.blockFraudEvents = false;
    platform.SendEvent(Event("level_start"));
    EXPECT_EQ(SentNames().back(), "level_start");
}

}  // namespace
}  // namespace game

/*
 * Exercises the SDK facade and its consent popup over a served configuration document and scripted
 * local ads. Run serves the document, starts an SDK run, pumps until it is initialized and then
 * builds the facade on it; the popup fixture adds a popup with four windows wired to that same
 * run. Results are read from the recorded events, the mediation, the device and the captured log.
 * The facade depends on the run, so a test that starts a second time must drop the old facade
 * first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "platform/sdk/GdprManager.h"
#include "platform/sdk/GdprPopup.h"

namespace game::testing {
namespace {

// The text table holds the privacy link key and no key for the terms of use. The popup tests rely
// on this difference, both to count known links and to see the fallback to the configured address.
std::string Document(bool customEventsOff) {
    return std::string(R"({"version":"","game_config":{},
        "localization":[{"code":"gdpr_privacy_policy_link","en":"https://maker.example/privacy-en"}],
        "internals":{"events_disable_custom":)") +
           (customEventsOff ? "true" : "false") + R"(},
        "ad_config":{"after_start":0},
        "ad_internals":{"interstitial_id":"int-unit","rewarded_id":"rew-unit"}})";
}

// One outcome serves both ad kinds, so a test with fill set to false finds neither an interstitial
// nor a rewarded ad. The short load time means ads become ready only after some pumping.
LocalAdScript Script(bool fill) {
    LocalAdScript script;
    script.load_seconds = 0.05;
    LocalAdOutcome outcome;
    outcome.fill = fill;
    outcome.network = "LocalNetwork";
    script.interstitial = {outcome};
    script.rewarded = {outcome};
    return script;
}

class VantrelFacade : public SdkServerTest {
protected:
    // The body of a destructor runs before the members are destroyed, so the application is reset
    // while the run and the facade still exist.
    ~VantrelFacade() override { engine::Application::ResetForTests(); }

    // The document must be in place before Init, which fetches it. An ASSERT in a void helper
    // leaves just the helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test
    // as well.
    void Run(bool customEventsOff = false, bool fill = true) {
        maker.SetDocument(kGameId, kAppVersion, Document(customEventsOff));
        run = std::make_unique<SdkRun>(device, http, Config(), Script(fill));
        run->manager.Init();
        ASSERT_TRUE(PumpUntil([&] { return run->manager.Initialized(); }));
        // The configured privacy address differs from the one in the text table (privacy against
        // privacy-en), which lets a test tell which source was used.
        run->config.gdprTermOfUseLink = "https://maker.example/terms";
        run->config.gdprPrivacyPolicyLink = "https://maker.example/privacy";
        facade = std::make_unique<FacadeRun>(device, *run);
    }
    int Sent(const std::string& name) const {
        return static_cast<int>(run->plugin.EventsNamed(name).size());
    }

    // Members are destroyed in reverse order: the facade goes before the run it was built on, and
    // both go before the device.
    Device device;
    std::unique_ptr<SdkRun> run;
    std::unique_ptr<FacadeRun> facade;
};

TEST_F(VantrelFacade, CustomEventsAreDroppedWhileTheRemoteSwitchIsOn) {
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "switched off" : "switched on");
        // Run replaces the old SdkRun, so the facade built on it has to go first. The new run
        // brings its own plugin, and the counts below start from zero again.
        facade.reset();
        ASSERT_NO_FATAL_FAILURE(Run(off));
        facade->vantrel.SendEvent("custom_event", "{}");
        facade->vantrel.SendEvent("custom_staged", 3, 1, "{}");
        EXPECT_EQ(Sent("custom_event"), off ? 0 : 1);
        EXPECT_EQ(Sent("custom_staged"), off ? 0 : 1);
    }
}

TEST_F(VantrelFacade, AnInterstitialUnderNoAdsIsRefusedAndItsCallbackRunsOnce) {
    ASSERT_NO_FATAL_FAILURE(Run());
    facade->vantrel.NoAds();
    EXPECT_TRUE(facade->vantrel.IsNoAds());
    int closed = 0;
    EXPECT_FALSE(facade->vantrel.ShowInterstitial("int_level", [&] { ++closed; }));
    // The condition is never met, so this pumps until it gives up. That leaves time for a delayed
    // callback to arrive or for a second call to show, and makes the count of 1 mean exactly once.
    PumpUntil([] { return false; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(facade->vantrel.InterstitialAvailable("int_level"));
}

TEST_F(VantrelFacade, TheRewardedButtonReportsWhetherAnAdIsReady) {
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "filled" : "no fill");
        facade.reset();
        ASSERT_NO_FATAL_FAILURE(Run(false, fill));
        // The result is ignored on purpose: without fill the ad never becomes available, and the
        // wait just gives the load time to fail.
        PumpUntil([&] { return facade->vantrel.RewardedAvailable("pile"); });
        facade->vantrel.RewardedButtonActive("pile");
        const auto sent = run->plugin.EventsNamed(fill ? "rew_pre" : "rew_nofill");
        // The button reports one of two events, rew_pre when an ad is ready and rew_nofill when
        // not. The other must be absent, which the last check of the pass confirms.
        ASSERT_EQ(sent.size(), 1U);
        const auto envelope = nlohmann::json::parse(sent.front().envelopeJson);
        EXPECT_EQ(envelope["placement"], "pile");
        EXPECT_EQ(envelope["context"], "pile");
        EXPECT_TRUE(run->plugin.EventsNamed(fill ? "rew_nofill" : "rew_pre").empty());
    }
}

TEST_F(VantrelFacade, LoggedErrorsOfTheGameLeaveAsExceptionsWarningsDoNot) {
    ASSERT_NO_FATAL_FAILURE(Run());
    engine::LogCapture quiet;
    engine::log::Warning("only a warning");
    facade->vantrel.LogException("reported directly", "at Facade");
    engine::log::Error("a logged error");
    std::vector<std::string> reported;
    // The context of an exception event is itself JSON in a string, so it takes a second parse to
    // reach the exception text.
    for (const auto& event : run->plugin.EventsNamed("unity_exception")) {
        const auto envelope = nlohmann::json::parse(event.envelopeJson);
        reported.push_back(
            nlohmann::json::parse(envelope["context"].get<std::string>())["exception"]);
    }
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), "reported directly");
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "only a warning"), 0);
    // The two errors take different routes: the one passed to LogException is already among the
    // sent events, while the one from the log is held in a waiting list. A size of 1 also shows
    // that the warning was not queued.
    EXPECT_EQ(facade->vantrel.Debug().Waiting().size(), 1U) << "the error waits for the next flush";
    EXPECT_EQ(facade->vantrel.Debug().Waiting().front().exception, "a logged error");
}

TEST_F(VantrelFacade, TheConsentPopupWithoutItsTemplateIsNotShownAndInTheRegionTheFlowIsTheSdks) {
    ASSERT_NO_FATAL_FAILURE(Run());
    engine::LogCapture log;
    // Without the region flag the facade tries its own popup. No template was registered, so an
    // error is logged, no instance remains and the mediation's consent flow is not used in its
    // place.
    facade->vantrel.ShowGDPRPopup();
    EXPECT_EQ(facade->vantrel.getInstance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template \"GdprPopup\""));
    EXPECT_EQ(run->mediation.ConsentFlowsShown(), 0);

    LocalAdScript inRegion = Script(true);
    inRegion.consent_geography_gdpr = true;
    // This second run gets no Init here; the region flag in its script is enough to turn the same
    // popup call into the mediation's own consent flow.
    SdkRun regional(device, http, Config(), inRegion);
    FacadeRun regionalFacade(device, regional);
    // The first half logged an error that names GdprPopup, which would fail the last check if it
    // stayed in the capture.
    log.Clear();
    regionalFacade.vantrel.ShowGDPRPopup();
    EXPECT_EQ(regional.mediation.ConsentFlowsShown(), 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GdprPopup"));
}

// The popup's own behaviour over four windows made by hand.
class ConsentPopup : public VantrelFacade {
protected:
    // The root and the four windows start inactive, so whatever is active later was switched on by
    // the popup. The link keys are assigned before Setup, and the text lookups go through the run
    // when they are called, so the run must still exist while the popup is used.
    void Make(std::vector<std::string> urls) {
        ASSERT_NO_FATAL_FAILURE(Run());
        engine::GameObject* root = facade->world.CreateGameObject("[GdprPopup]");
        root->SetActive(false);
        popup = root->AddComponent<GdprPopup>();
        // Walking over pointers to the fields gives each field a window object of its own, which
        // Shown needs to tell them apart.
        for (auto* window : {&popup->releaseWindowWithAccept, &popup->releaseWindowWithClose,
                             &popup->testWindowWithAccept, &popup->testWindowWithClose}) {
            engine::GameObject* object =
                facade->world.CreateGameObject("Window", *root->transform());
            object->SetActive(false);
            *window = object;
        }
        popup->_urls = std::move(urls);
        popup->Setup(facade->vantrel.Gdpr(), run->mediation, facade->deviceActions,
                     {[this](const std::string& key) { return run->manager.HasText(key); },
                      [this](const std::string& key) {
                          return run->manager.GetLocalizedText(key, TextValues{});
                      }});
    }
    // Joins the names of all active windows, so two windows open at once give a text such as
    // "release/accept test/close" and fail the comparison with a single name. With none active the
    // result is empty.
    std::string Shown() const {
        const char* names[] = {"release/accept", "release/close", "test/accept", "test/close"};
        const engine::Ref<engine::GameObject>* windows[] = {
            &popup->releaseWindowWithAccept, &popup->releaseWindowWithClose,
            &popup->testWindowWithAccept, &popup->testWindowWithClose};
        std::string shown;
        // The two arrays are paired by index and must keep the same order.
        for (int i = 0; i < 4; ++i) {
            if ((*windows[i])->ActiveSelf()) {
                shown += (shown.empty() ? "" : " ") + std::string(names[i]);
            }
        }
        return shown;
    }

    GdprPopup* popup = nullptr;
};

TEST_F(ConsentPopup, ItsLayoutFollowsTheKnownLinkKeysAndTheStoredConsent) {
    // The number of link entries that have a text picks the release or the test pair, and the
    // stored consent picks close or accept. Only the privacy key has a text: listed with an
    // unknown key it counts once and gives test, listed twice it counts twice and gives release.
    const struct Case {
        const char* name;
        std::vector<std::string> urls;
        bool consent;
        const char* shown;
    } cases[] = {
        {"one known key: test",
         {"gdpr_privacy_policy_link", "gdpr_term_of_use_link"},
         false,
         "test/accept"},
        {"consent given: test close", {"gdpr_privacy_policy_link", "x"}, true, "test/close"},
        {"two known keys: release",
         {"gdpr_privacy_policy_link", "gdpr_privacy_policy_link"},
         false,
         "release/accept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        facade.reset();
        ASSERT_NO_FATAL_FAILURE(Make(c.urls));
        // The consent must be set before the popup is shown, since the layout is picked during the
        // showing.
        facade->vantrel.Gdpr().SetGdprConsent(c.consent);
        popup->ShowPopupInternal();
        EXPECT_TRUE(popup->gameObject()->ActiveSelf());
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ConsentPopup, LinksOpenTheTextTablesAddressElseTheDeploymentsAndOnlyWebAddresses) {
    ASSERT_NO_FATAL_FAILURE(Make({}));
    engine::LogCapture log;
    // Four routes in turn: a key with a text opens the address from the table, a key without one
    // falls back to the configured address, a full web address opens as it is, and a file address
    // is refused with an error and leaves no entry in the opened list.
    popup->OpenURL("gdpr_privacy_policy_link");
    popup->OpenURL("gdpr_term_of_use_link");
    popup->OpenURL("https://maker.example/other");
    popup->OpenURL("file:///etc/passwd");
    EXPECT_EQ(
        facade->deviceActions.OpenedUrls(),
        (std::vector<std::string>{"https://maker.example/privacy-en", "https://maker.example/terms",
                                  "https://maker.example/other"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused to open \"file:///etc/passwd\""));
}

TEST_F(ConsentPopup, AcceptingTellsTheMediationStoresTheConsentAndEndsThePopup) {
    ASSERT_NO_FATAL_FAILURE(Make({}));
    EXPECT_FALSE(facade->vantrel.Gdpr().gdprConsent());
    popup->ShowPopupInternal();
    engine::GameObject* object = popup->gameObject();
    // The Ref is taken before the click because the plain popup pointer must not be used once the
    // component has ended, while the Ref can still tell that it is gone.
    const engine::Ref<GdprPopup> kept(popup);
    popup->ClickAccept();
    EXPECT_TRUE(run->mediation.HasUserConsent());
    EXPECT_EQ(device.settings.GetInt(GdprManager::kConsentKey), 1);
    EXPECT_TRUE(facade->vantrel.Gdpr().gdprConsent());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(kept.Alive()) << "the next showing makes a fresh popup";
}

}  // namespace
}  // namespace game::testing

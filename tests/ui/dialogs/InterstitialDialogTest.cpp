/*
 * Drives an InterstitialDialog from request through countdown, ad and reward flight against
 * in-memory fakes. The fixture builds a small scene, hands the fakes to the dialog and opens it; a
 * test then sets plain fields on the fakes, steps frames with Run and reads what the fakes
 * recorded. Neither the ad nor the flight finishes by itself: the test raises
 * OnInterstitialWatched and then calls the callbacks that Flight kept. Each test runs a frame
 * before its first request, after any change to the config or the fakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IResourceGrants.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/PremiumReads.h"
#include "support/QuietWatchedAds.h"
#include "support/StandingPlayer.h"
#include "tests/config/ConfigTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/InterstitialDialog.h"

namespace game::testing {
namespace {

// One object plays both cinematic roles, so the fixture passes it twice to ConstructInterstitial.
// The flag and the events are independent: raising introStart leaves showing false, so holding by
// state and cancelling by event can be tested apart.
class Cinematics final : public ICinematicState, public ICinematicEvents {
public:
    bool IsShowingCinematic() const override { return showing; }
    engine::Event<>& OnIntroCinematicStart() override { return introStart; }
    engine::Event<>& OnIntroCinematicEnd() override { return introEnd; }
    bool showing = false;
    engine::Event<> introStart;
    engine::Event<> introEnd;
};

class Grants final : public IResourceGrants {
public:
    void AddResource(const std::string& key, int amount, std::string_view source) override {
        // Amount, key and source are joined into one string, such as "10 currency_coins
        // (interstitial)", so a single comparison checks all three.
        added.push_back(std::to_string(amount) + " " + key + " (" + std::string(source) + ")");
    }
    std::vector<std::string> added;
};

class Tool final : public IHarvestToolUpgrade {
public:
    engine::Event<>& OnToolLevelUpdated() override { return updated; }
    void UpgradeLevel(const WeaponActionData&) override {}
    void ForceIncreaseToolLevel(int) override {}
    void ForceDecreaseToolLevel() override {}
    void UpgradeToLevel(int) override {}
    bool CanUpgrade() override { return false; }
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    std::shared_ptr<const WeaponConfig> GetToolsConfig() override { return nullptr; }
    int GetUpgradeDuration() override { return 0; }
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override { return nullptr; }
    bool IsToolUpgradeInProgress() override { return false; }
    // Level 3 passes the dialog's tool rule and level 2 is refused, so the fixture starts right on
    // the accepted side of the limit.
    int level = 3;
    engine::Event<> updated;
};

class LevelEvents final : public ILevelEventsService {
public:
    void SendCurrentLevelEventStart() override {}
    int GetCurrentEventLevelIndex() override { return 0; }
    // Completion is not cumulative: with completedIndex at 3, index 2 still reads as not
    // completed. That lets a test pin down the exact index the dialog asks about.
    bool IsLevelEventCompleted(int index) override { return index == completedIndex; }
    int completedIndex = -1;
};

class Ads final : public test_support::QuietWatchedAds {
public:
    // Showing only records the placement. The ad counts as unfinished until the test raises
    // OnInterstitialWatched.
    void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
    std::vector<std::string> shown;
};

class Flight final : public ICurrencyFlight {
public:
    // This overload records nothing, so a reward sent through it would leave amounts empty and
    // fail the check for {10}.
    void Show(const engine::Vector3&, CurrencyType, float, Callback, Callback, const std::string&,
              const std::string&) override {}
    void Show(const engine::Vector3&, CurrencyType, int amount, Callback onFirstImpact, Callback,
              Callback onEnd) override {
        amounts.push_back(amount);
        // The callbacks are kept instead of run, so the test decides when the flight lands. A
        // later Show replaces them, and the callback between these two is dropped.
        firstImpact = std::move(onFirstImpact);
        end = std::move(onEnd);
    }
    std::vector<int> amounts;
    Callback firstImpact;
    Callback end;
};

class Premium final : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return false; }
    bool IsNoAdsActive() override { return noAds; }
    bool CanGetRewardForFree() override { return false; }
    bool CanSkipTimeForFree() override { return false; }
    engine::Event<>& OnVipPurchased() override { return vip; }
    bool noAds = false;
    engine::Event<> vip;
};

class Player final : public test_support::StandingPlayer {
public:
    using StandingPlayer::StandingPlayer;
    bool Alive() const override { return alive; }
    bool alive = true;
};

// Acts as its own combat service, so a test sets inCombat here and the dialog sees it through
// Combat().
class Gameplay final : public test_support::PlayerOnlyGameplay, public IPlayerCombatService {
public:
    IPlayerCombatService& Combat() override { return *this; }
    bool AnyEnemyIsTargetingPlayer() override { return inCombat; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    void RespawnPlayer() override {}
    void KillPlayer() override {}
    bool inCombat = false;
    engine::Event<> respawn;
};

class Sdk final : public IVantrelWrapper {
public:
    bool Initialized() const override { return true; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    bool RewardedAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool InterstitialAvailable(const std::string& placement) override {
        // Availability is tied to the dialog's own placement; a query for another one is answered
        // with false.
        return placement == InterstitialDialog::kPlacement;
    }
};

// The countdown's text with its number.
class CountdownTexts final : public test_support::FakeLocalization {
public:
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        // At least one value must be passed, since the first is read unconditionally. The key
        // AD_IN with the value 5 gives "AD_IN 5"; a value that is not set leaves the key and a
        // trailing space.
        return key + " " + values[0].value_or("");
    }
};

// The members are public because the Refusal lambdas change them from outside the class.
class InterstitialDialogTest : public UiFixture {
public:
    InterstitialDialogTest() {
        // This object lives until the constructor returns, so its scope covers adding the
        // components, wiring their fields, injecting the fakes and the Open call.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Interstitial");
        dialog = rect.gameObject()->AddComponent<InterstitialDialog>();
        engine::RectTransform& warning = scene.AddRect("Warning", &rect);
        dialog->adWarningCanvasGroup = warning.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog->adWarningText =
            scene.AddRect("Text", &warning).gameObject()->AddComponent<engine::Text>();
        dialog->rewardAmountText =
            scene.AddRect("Reward", &warning).gameObject()->AddComponent<engine::Text>();
        player = std::make_unique<Player>(*scene.AddRect("Player").gameObject());
        // Gameplay gets a raw pointer while the fixture keeps ownership. The player is declared
        // before gameplay, so it is destroyed after it.
        gameplay.player = player.get();
        dialog->ConstructInterstitial(cinematics, cinematics, grants, tool, scenes, levelEvents,
                                      configs.service, ads, texts, flight, premium, gameplay, sdk);
        ui.Register(*dialog);
        dialog->Open();
    }
    // The time scale is static state and one test sets it to 0; without the reset the tests after
    // it could start with a stopped clock.
    ~InterstitialDialogTest() override { engine::Time::ResetForTests(); }

    void Run(float seconds, float frame = 0.1F) {
        // The small tolerance keeps float rounding in the sum from adding an extra frame. Lengths
        // that are no multiple of the frame round up: 2.05 s at 0.1 s takes 21 frames, or 2.1 s.
        for (float passed = 0.0F; passed < seconds - 1e-4F; passed += frame) {
            scene.Step(frame);
            dialog->Process(frame);
        }
    }
    // A request, its 5 s countdown and the end of the interstitial it shows.
    void WatchOne() {
        dialog->RequestInterstitial();
        // One frame more than the five seconds, so the countdown is over and the ad is showing
        // before it is reported as watched.
        Run(5.1F);
        ads.OnInterstitialWatched().Raise();
        Run(1.0F);
    }

    config_test::ServiceRig configs;
    Cinematics cinematics;
    Grants grants;
    Tool tool;
    test_support::FakeSceneService scenes;
    LevelEvents levelEvents;
    Ads ads;
    CountdownTexts texts;
    Flight flight;
    Premium premium;
    std::unique_ptr<Player> player;
    Gameplay gameplay;
    Sdk sdk;
    InterstitialDialog* dialog = nullptr;
};

TEST_F(InterstitialDialogTest, ACountdownOfFiveSecondsShowsTheInterstitialThenFliesTheReward) {
    Run(0.1F);
    ASSERT_TRUE(dialog->GameplayInterstitialsEnabled());
    dialog->RequestInterstitial();
    EXPECT_TRUE(dialog->IsCountingDown());
    EXPECT_EQ(dialog->adWarningText->GetText(), "AD_IN 5");
    EXPECT_EQ(dialog->rewardAmountText->GetText(), "+10");
    // About 2.1 s have passed and 2.9 s are left. The text still reads 3, so the remaining time is
    // not cut down to whole seconds.
    Run(2.05F);
    EXPECT_EQ(dialog->adWarningText->GetText(), "AD_IN 3");
    // Thirty more frames bring the total to about 5.1 s, just past the end of the countdown.
    Run(3.0F);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"AD_TIMED_INTERSTITIAL"});

    ads.OnInterstitialWatched().Raise();
    Run(1.0F);
    ASSERT_EQ(flight.amounts, std::vector<int>{10});
    // The ad has been watched but the reward is still in flight, so the dialog must refuse to
    // begin again.
    dialog->RequestInterstitial();
    EXPECT_EQ(ads.shown.size(), 1U) << "a second request waits for the flight";
    // The first impact alone both grants the coins and ends the showing state; the end callback is
    // never called in this test.
    flight.firstImpact();
    EXPECT_EQ(grants.added, std::vector<std::string>{"10 currency_coins (interstitial)"});
    EXPECT_FALSE(dialog->IsInterstitialShowing());
}

// Real time at each step: a game standing still still ends its countdown.
TEST_F(InterstitialDialogTest, TheCountdownRunsOnRealTimeAndHoldsWhileTheScreenIsTaken) {
    Run(0.1F);
    engine::Time::SetTimeScale(0.0F);
    dialog->RequestInterstitial();
    Run(2.0F);
    cinematics.showing = true;
    // Ten seconds is twice the whole countdown, so an ad would certainly have been shown if the
    // time had counted.
    Run(10.0F);
    EXPECT_TRUE(ads.shown.empty()) << "held during the cinematic";
    cinematics.showing = false;
    player->alive = false;
    Run(10.0F);
    EXPECT_TRUE(ads.shown.empty()) << "held while the player is dead";
    player->alive = true;
    // Two seconds were used before the holds, which leaves three. 3.1 s is enough only if the held
    // time was neither counted nor the countdown restarted, as a fresh one would need five.
    Run(3.1F);
    EXPECT_EQ(ads.shown.size(), 1U);
}

struct Refusal {
    // Used as the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    const char* name;
    std::function<void(InterstitialDialogTest&)> arrange;
};

class InterstitialRefusals : public InterstitialDialogTest,
                             public ::testing::WithParamInterface<Refusal> {};

// The condition is arranged before the frame runs, so the dialog has processed it by the time of
// the request. Each case departs from fixture defaults that the first test shows to be accepted.
TEST_P(InterstitialRefusals, NoCountdownStarts) {
    GetParam().arrange(*this);
    Run(0.1F);
    dialog->RequestInterstitial();
    EXPECT_FALSE(dialog->IsCountingDown());
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, InterstitialRefusals,
    ::testing::Values(
        Refusal{"ToolBelowThree", [](InterstitialDialogTest& t) { t.tool.level = 2; }},
        Refusal{"NoAds", [](InterstitialDialogTest& t) { t.premium.noAds = true; }},
        Refusal{"InCombat", [](InterstitialDialogTest& t) { t.gameplay.inCombat = true; }},
        Refusal{"Cinematic", [](InterstitialDialogTest& t) { t.cinematics.showing = true; }},
        Refusal{"Dead", [](InterstitialDialogTest& t) { t.player->alive = false; }},
        Refusal{"LevelEventNotCompleted",
                [](InterstitialDialogTest& t) {
                    t.configs.service.RemoteGameConfig().enableLevelEventInterstitials = true;
                    // The tool stays at its accepted level 3 here, so the refusal shows that the
                    // tool level is not enough once the level event rule is on.
                    t.levelEvents.completedIndex = 2;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialDialogTest, TheLevelEventRuleLooksAtTheEventWithIndexThree) {
    configs.service.RemoteGameConfig().enableLevelEventInterstitials = true;
    // Level 1 fails the tool rule, so a countdown can start only if the level event rule takes its
    // place.
    tool.level = 1;
    levelEvents.completedIndex = 3;
    Run(0.1F);
    dialog->RequestInterstitial();
    EXPECT_TRUE(dialog->IsCountingDown());
}

TEST_F(InterstitialDialogTest, ANoRewardShowsNoTextAddsNothingAndStillEnds) {
    configs.service.RemoteGameConfig().interstitialSoftCurrencyReward = 0;
    Run(0.1F);
    WatchOne();
    EXPECT_EQ(dialog->rewardAmountText->GetText(), "");
    // The flight is shown even for a reward of zero, and its end callback is what ends the showing
    // state here, as no first impact is raised. The assertion stops the test before an empty
    // callback could be called.
    ASSERT_TRUE(flight.end);
    flight.end();
    EXPECT_TRUE(grants.added.empty());
    EXPECT_FALSE(dialog->IsInterstitialShowing());
}

TEST_F(InterstitialDialogTest, AnIntroCinematicCancelsTheCountdown) {
    Run(0.1F);
    dialog->RequestInterstitial();
    Run(2.0F);
    // The showing flag stays false, so the event alone has to cancel the countdown.
    cinematics.introStart.Raise();
    EXPECT_FALSE(dialog->IsCountingDown());
    EXPECT_FALSE(dialog->IsInterstitialShowing());
    // Longer than the full five seconds, so a countdown that was merely paused or hidden would
    // show its ad here.
    Run(6.0F);
    EXPECT_TRUE(ads.shown.empty());
}

}  // namespace
}  // namespace game::testing

/*
 * Drives the triple damage boost through its life: start, countdown, end, offer, purchase and
 * restoring after a scene change. The service runs against doubles, and tests move it on by
 * feeding frames to the global engine clock and calling Tick. State that must outlive a scene sits
 * in the save records, which tests read and edit directly, while offers and change events are
 * collected for counting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "liveops/boosts/BoostsService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietWatchedAds.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

class Cinematics final : public ICinematicState {
public:
    bool IsShowingCinematic() const override { return showing; }
    bool showing = false;
};

// Pausing is a switch of its own here, apart from the engine's time scale, so a test can stop the
// countdown by either one.
class PausableClock final : public test_support::FakeTimeService {
public:
    bool GameIsPaused() const override { return paused; }
    bool paused = false;
};

class Offers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> shown;
};

class CountedAds final : public test_support::QuietWatchedAds {
public:
    int GetTotalTripleDamageWatchedAds() override { return watched; }
    int watched = 0;
};

class BoostsServiceTest : public ::testing::Test {
protected:
    BoostsServiceTest() {
        // The engine clock is global, so it is reset both before and after a test; otherwise a
        // scale set by Run would leak into the next one.
        engine::Time::ResetForTests();
        boosts.OnDamageBoostChange().Subscribe([this] { ++changes; });
    }
    ~BoostsServiceTest() override { engine::Time::ResetForTests(); }

    // Frames of real time at the given scale.
    void Run(float seconds, float scale = 1.0F, float frame = 0.25F) {
        engine::Time::SetTimeScale(scale);
        // The small margin keeps rounding from adding a frame when the length of a frame, such as
        // 0.1, has no exact binary form. The default 0.25 adds up exactly, so Run(0.5F) is two
        // frames.
        for (float t = 0.0F; t < seconds - 1e-4F; t += frame) {
            engine::Time::BeginFrame(frame);
            boosts.Tick();
        }
    }
    BoostSaveData& Record() { return saves.LoadData<GameSaveDataV2>()->damageBoost; }
    std::shared_ptr<ShopSaveData> Shop() { return saves.LoadData<ShopSaveData>(); }
    // Before the first boost the service holds no value at all, which counts as off here.
    bool On() { return boosts.DamageBoostEnabled().value_or(false); }
    // The free boost of the place as the HUD button takes it, run to its end.
    void FreeBoostRunsOut(const std::string& place) {
        (place == "hub" ? Shop()->hubTripleDamageOffer : Shop()->expeditionTripleDamageOffer)
            .freeTripleDamageTriggered = true;
        boosts.EnableTripleDamage(-1.0F, place);
        // One second more than the default 180, so the boost ends within the run and the offer
        // routine gets its turn.
        Run(181.0F);
    }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    Cinematics cinematics;
    PausableClock clock;
    CountedAds ads;
    test_support::QuietAnalytics analytics;
    Offers offers;
    test_support::FakeStore store;
    test_support::FakeSceneService scenes;
    // Declared after the doubles it is built from: members are constructed in this order and
    // destroyed in reverse, so the service never outlives them.
    BoostsService boosts{saves,     cinematics, clock, configs.service, ads,
                         analytics, offers,     store, scenes};
    int changes = 0;
};

TEST_F(BoostsServiceTest, ARewardedBoostRunsItsLengthOfRealTimeLeavingOutPausesAndCinematics) {
    EXPECT_FALSE(boosts.DamageBoostEnabled().has_value()) << "none before any boost";
    // A length of -1 asks for the configured one, 180 seconds here.
    boosts.EnableTripleDamage(-1.0F, "hub");
    EXPECT_TRUE(On());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Record().secondsOverall, 180.0F);
    // At half speed the game moves on by 50 seconds, but the boost loses the full 100.
    Run(100.0F, 0.5F);
    EXPECT_NEAR(boosts.DamageBoostCountdown()->secondsLeft, 80.0F, 0.01F)
        << "a slowed game still counts real seconds";
    clock.paused = true;
    Run(50.0F);
    cinematics.showing = true;
    // The pause is lifted once the cinematic shows, so the second stretch is held by the cinematic
    // alone. A time scale of zero then holds the third, and the countdown stays at 80 throughout.
    clock.paused = false;
    Run(50.0F);
    cinematics.showing = false;
    Run(10.0F, 0.0F);
    EXPECT_NEAR(boosts.DamageBoostCountdown()->secondsLeft, 80.0F, 0.01F);
    Run(79.5F);
    EXPECT_TRUE(On());
    Run(0.5F);
    EXPECT_FALSE(On());
    EXPECT_FALSE(Record().enabled);
    EXPECT_EQ(saves.documents.count(GameSaveDataV2::Type().Key()), 1U) << "the end is saved";
    EXPECT_EQ(changes, 2);
}

TEST_F(BoostsServiceTest, TheHubsFreeBoostBringsTheOfferOnceAndAnExpeditionsOnceMore) {
    FreeBoostRunsOut("hub");
    EXPECT_EQ(offers.shown, std::vector<OfferTypeId>{OfferTypeId::TripleDamage});
    EXPECT_TRUE(Shop()->hubTripleDamageOffer.tripleDamageRefused);
    // The helper sets the trigger again, but the refusal stored with the first offer still stands.
    FreeBoostRunsOut("hub");
    EXPECT_EQ(offers.shown.size(), 1U) << "the hub's offer came once";
    FreeBoostRunsOut("expedition");
    EXPECT_EQ(offers.shown.size(), 2U) << "the expedition's is its own";

    boosts.EnableTripleDamage(-1.0F, "");
    Run(181.0F);
    EXPECT_EQ(offers.shown.size(), 2U) << "a boost without a place offers nothing";
}

TEST_F(BoostsServiceTest, ThePermanentBoostIsOnInEverySceneWithoutTimerOrOffer) {
    // The purchase is in the record before the event is raised, so a handler that reads the record
    // finds it.
    Shop()->tripleDamagePurchased = true;
    Shop()->hubTripleDamageOffer.freeTripleDamageTriggered = true;
    store.OnPurchased().Raise(StoreProductTypeId::TripleDamage);
    EXPECT_TRUE(On());
    Run(1000.0F);
    EXPECT_TRUE(On()) << "it never runs out";

    // A new scene: the boost comes back from the record alone.
    BoostsService next{saves,     cinematics, clock, configs.service, ads,
                       analytics, offers,     store, scenes};
    scenes.OnSceneChangeFinished().Raise();
    EXPECT_TRUE(next.DamageBoostEnabled().value_or(false));
    // A fixed figure: it still reads 100 after 1000 seconds have run.
    EXPECT_EQ(next.DamageBoostCountdown()->secondsLeft, 100.0F);
    EXPECT_TRUE(offers.shown.empty());
}

TEST_F(BoostsServiceTest, ARunningBoostIsRestoredAfterASceneChangeAndABrokenOneEnds) {
    boosts.EnableTripleDamage(60.0F, "expedition");
    Run(10.0F);
    scenes.OnSceneChangeFinished().Raise();
    EXPECT_TRUE(On());
    EXPECT_NEAR(boosts.DamageBoostCountdown()->secondsLeft, 50.0F, 0.01F);
    EXPECT_EQ(Record().boostName.value_or(""), "expedition");

    // Every ordered comparison with NaN is false, so a countdown would never be seen to reach
    // zero. The restored record has to be checked for a finite number, and the boost ended.
    Record().secondsLeft = std::numeric_limits<float>::quiet_NaN();
    scenes.OnSceneChangeFinished().Raise();
    EXPECT_FALSE(Record().enabled);
    EXPECT_TRUE(log.Contains("no finite seconds"));
}

TEST_F(BoostsServiceTest, ABoostLengthThatIsNoLengthFallsBackToTheDefault) {
    // Changed after the service was built, which shows that the length is read when a boost
    // starts.
    configs.service.RemoteGameConfig().tripleHarvestDamageRewardTime = 0;
    boosts.EnableTripleDamage(-1.0F, "hub");
    EXPECT_EQ(boosts.DamageBoostCountdown()->secondsLeft, 180.0F);
    EXPECT_TRUE(log.Contains("tripleHarvestDamageRewardTime 0"));
}

// Every so many triple-damage ads the offer routine runs without a place: nothing shows.
TEST_F(BoostsServiceTest, WatchedTripleDamageAdsShowNoOfferWithoutAPlace) {
    // The same flag leads to the hub's offer in FreeBoostRunsOut; without a place it brings none.
    Shop()->hubTripleDamageOffer.freeTripleDamageTriggered = true;
    ads.watched = 10;
    ads.OnAdWatched().Raise("triple_damage_reward");
    ads.OnAdWatched().Raise("other");
    EXPECT_TRUE(offers.shown.empty());
}

}  // namespace
}  // namespace game

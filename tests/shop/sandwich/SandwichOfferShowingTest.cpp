/*
 * Tests when a sandwich offer may be shown and when it is shown unasked. The first two tests ask
 * the kind classes over the full rig whether they can be displayed. The GameStartOffers fixture
 * instead puts Window in place of the sandwich facade and records requests in Offers. There a
 * joystick event goes through the service, a delay in game time and the command to the recorder,
 * so a test calls Move, then Seconds, then reads the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/states/IFreePlayState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/GameStartOffersService.h"
#include "shop/offers/kinds/SandwichOffers.h"
#include "shop/sandwich/ShowSandwichOfferCommand.h"
#include "support/ClosedSandwichOffer.h"
#include "support/FakeSceneService.h"
#include "support/JoystickInput.h"
#include "tests/shop/sandwich/SandwichOfferRig.h"

namespace game::sandwich_test {
namespace {

using K = OfferTypeId;

// Only the current kind, in a window, unlocked and not bought out, can be displayed.
TEST(SandwichOfferKinds, OnlyTheCurrentUnlockedKindOfAnOpenWindowIsDisplayable) {
    engine::LogCapture log;
    SandwichOfferRig rig;
    UIManagerProvider ui;
    rig.clock.Set(At(4, 9, 0));  // Wednesday: the first kind of the order
    rig.Start();
    // Start must come first, since it fills the facade pointer dereferenced here. The test later
    // uses JumpTo because another Start would destroy the facade given to these three objects.
    SandwichExpeditionGoldKeyOffer gold(ui, *rig.facade, rig.unlocks, rig.info);
    SandwichEnhancerV2Offer enhancer(ui, *rig.facade, rig.unlocks, rig.info);
    SandwichCharmsV2Offer charms(ui, *rig.facade, rig.unlocks, rig.info);
    ASSERT_EQ(rig.facade->CurrentOfferTypeId(), K::Sandwich_ExpeditionGoldKey);
    EXPECT_TRUE(gold.CanBeDisplayed());
    EXPECT_FALSE(enhancer.CanBeDisplayed()) << "not the current kind";
    EXPECT_FALSE(charms.CanBeDisplayed());

    rig.unlocks.unlocked.erase(FeatureTypeId::Expeditions);
    EXPECT_FALSE(gold.CanBeDisplayed()) << "its feature locked";
    // Each condition is restored before the next is broken, so every refusal has a single cause.
    rig.unlocks.unlocked.insert(FeatureTypeId::Expeditions);

    for (const auto& step : rig.Steps(K::Sandwich_ExpeditionGoldKey)) {
        rig.Buy(step);
    }
    EXPECT_FALSE(gold.CanBeDisplayed()) << "every step bought";
    rig.store.owned.clear();

    // Friday noon lies between the window that ended on Friday at 00:01 and the one that opens on
    // Saturday at 00:01.
    rig.JumpTo(At(6, 12, 0));  // Friday
    EXPECT_FALSE(gold.CanBeDisplayed()) << "outside a window";
    EXPECT_FALSE(enhancer.CanBeDisplayed());
}

// A theme whose configuration lists no step is never displayable, logged once.
TEST(SandwichOfferKinds, AThemeWithoutStepsIsRefusedAndLoggedOnce) {
    engine::LogCapture log;
    SandwichOfferRig rig;
    rig.clock.Set(At(4, 9, 0));
    rig.Start();
    UIManagerProvider ui;
    // The lookup yields a pointer to const, and the cast lets the test empty the step list in the
    // rig's own configuration.
    auto offer = std::const_pointer_cast<OfferConfig>(
        rig.configs.service.GetOfferConfigByType(K::Sandwich_ExpeditionGoldKey));
    ASSERT_NE(offer, nullptr);
    offer->storeProductTypes.clear();
    SandwichExpeditionGoldKeyOffer gold(ui, *rig.facade, rig.unlocks, rig.info);
    EXPECT_FALSE(gold.CanBeDisplayed());
    // Asked twice so that the count below can tell one log entry in total from one entry per call.
    EXPECT_FALSE(gold.CanBeDisplayed());
    EXPECT_EQ(log.Count("lists no step"), 1);
}

// Accepts every request, so any restraint seen in the tests comes from the service or the command.
class Offers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> shown;
};

// The two states differ only in the IFreePlayState base, which is what separates hub play from an
// expedition here.
class FreePlay final : public IState, public IFreePlayState {};
class Driving final : public IState {};

class States final : public IGameStateMachine {
public:
    // Tests assign active without raising enter or exit, so the service has to look the state up
    // rather than follow the events.
    IState* ActiveState() const override { return active; }
    engine::Event<IState*>& OnStateEnter() override { return enter; }
    engine::Event<IState*>& OnStateExit() override { return exit; }
    void EnterLoadSceneState(LoadSceneParameters) override {}
    void RebootGame() override {}
    IState* active = nullptr;
    engine::Event<IState*> enter;
    engine::Event<IState*> exit;

protected:
    std::shared_ptr<IState> Transition(StateCreator) override { return nullptr; }
};

class Window final : public test_support::ClosedSandwichOffer {
public:
    bool IsOfferActive() override { return open; }
    bool IsOfferStarted() override { return started; }
    OfferTypeId CurrentOfferTypeId() override { return K::Sandwich_Enhancer_V2; }
    // The defaults, open and not started, are the combination in which the offer is shown.
    bool open = true;
    bool started = false;
};

class GameStartOffers : public ::testing::Test {
protected:
    GameStartOffers() { engine::Time::ResetForTests(); }
    ~GameStartOffers() override {
        // Disposed while the input, scenes and states it was built over still exist; the scheduler
        // is then reset so that no pending delay reaches the next test.
        service.Dispose();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }
    void Move(engine::Vector2 direction) { input.changed.Raise(direction); }
    void Seconds(float seconds, float scale = 1.0F) {
        engine::Time::SetTimeScale(scale);
        // Runs frames of 0.1 s. Adding 0.1F repeatedly is inexact, and the small margin keeps a
        // sum just below the target from causing an extra frame: 0.9F gives nine frames. The time
        // scale stays in force until the next call sets it.
        for (float t = 0.0F; t < seconds - 1e-4F; t += 0.1F) {
            engine::Time::BeginFrame(0.1F);
            engine::TaskScheduler::Current().RunUpdatePhase();
        }
    }

    test_support::JoystickInput input;
    test_support::FakeSceneService scenes;
    Window window;
    Offers offers;
    ShowSandwichOfferCommand command{offers, window};
    States states;
    FreePlay hub;
    Driving expedition;
    // Built last, from the members declared above it.
    GameStartOffersService service{input, scenes, window, command, states};
};

// The first real movement in hub play shows the current kind one second of game time later;
// a released joystick does not count and later movements show nothing.
TEST_F(GameStartOffers, TheFirstMoveInTheHubShowsTheSandwichOfferASecondLater) {
    states.active = &hub;
    Move({0.0F, 0.0F});
    Seconds(2.0F);
    EXPECT_TRUE(offers.shown.empty()) << "a zero direction";

    Move({0.3F, 0.8F});
    Seconds(0.9F);
    EXPECT_TRUE(offers.shown.empty());
    // After 0.9 s of the delay, ten frames at scale 0 add nothing, and the next 0.2 s bring it to
    // 1.1 s. A delay in real time would already have ended here.
    Seconds(1.0F, 0.0F);
    EXPECT_TRUE(offers.shown.empty()) << "game time stands still";
    Seconds(0.2F);
    EXPECT_EQ(offers.shown, std::vector<OfferTypeId>{K::Sandwich_Enhancer_V2});

    Move({1.0F, 0.0F});
    Seconds(2.0F);
    EXPECT_EQ(offers.shown.size(), 1U) << "once per scene";
}

// Elsewhere the first move counts for nothing and leaves the chance; a scene change gives a new
// one; a started offer or a closed window shows nothing but uses the chance.
TEST_F(GameStartOffers, EachSceneGivesOneChanceInHubPlay) {
    states.active = &expedition;
    Move({1.0F, 0.0F});
    // Twice the delay, so an empty list means that nothing was scheduled, not that it is still
    // waiting.
    Seconds(2.0F);
    EXPECT_TRUE(offers.shown.empty()) << "an expedition's move";

    states.active = &hub;
    window.started = true;
    Move({1.0F, 0.0F});
    Seconds(2.0F);
    EXPECT_TRUE(offers.shown.empty()) << "already started in this window";
    window.started = false;
    Move({1.0F, 0.0F});
    Seconds(2.0F);
    EXPECT_TRUE(offers.shown.empty()) << "the scene's chance was taken";

    scenes.started.Raise();
    Move({0.0F, 1.0F});
    Seconds(1.2F);
    EXPECT_EQ(offers.shown.size(), 1U) << "back in the hub";

    scenes.started.Raise();
    // Closed after the scene change but before the move, so the new chance exists and only the
    // window stands in the way. The size of 1 below is the entry from the previous scene.
    window.open = false;
    Move({0.0F, 1.0F});
    Seconds(2.0F);
    EXPECT_EQ(offers.shown.size(), 1U) << "no window";
}

}  // namespace
}  // namespace game::sandwich_test

/*
 * Drives the train through its cycle of departing, away, arriving and standing at the station,
 * using real trades on a fake server clock. A trade started while the train dialog is open sends
 * the train off once the dialog closes; as the awaited trades near their end, a periodic check
 * brings it back. Place builds a controller, whose state can be read at once. Two clocks matter:
 * rig.Advance moves the trades' time, while Run steps the scene's frames, so a test about
 * remaining time needs both, with the trades' clock moved first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/trading/TrainController.h"
#include "economy/trading/TrainOffers.h"
#include "economy/ui/OfferItemsPools.h"
#include "economy/ui/TrainDialog.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "support/ClipOfLength.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"
#include "tests/economy/trading/TradeRig.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

using trading_test::TradeRig;

// Keeps the state changes the train hands to its machinist.
class JournalMachinist final : public MachinistNpc {
public:
    // Keeps the order and any repeats, so a test can tell one departure from two.
    void SetState(TrainState state) override { states.push_back(state); }
    std::vector<TrainState> states;
};

// Keeps every sound played at a place.
struct PlacedSounds : testing::FakeSounds {
    void PlayAt(std::string_view event, const engine::Vector3&,
                const engine::SoundParameters&) override {
        // The name is copied into a string, since a string_view may not outlive the call; the
        // place and the parameters are dropped.
        placed.emplace_back(event);
    }
    std::vector<std::string> placed;
};

using test_support::ClipOfLength;

// Rows for a list the train tests never lay out.
struct NoTraderRows : ITraderOfferItemsPool {
    // Finishes without waiting and gives no row, which is enough to satisfy the dialog's
    // injection.
    engine::Task<TraderOfferWidget*> Take() override { co_return nullptr; }
    void Put(TraderOfferWidget*) override {}
};
struct NoTrainRows : ITrainOfferItemsPool {
    engine::Task<TrainOfferWidget*> Take() override { co_return nullptr; }
    void Put(TrainOfferWidget*) override {}
};

// The train of the hub, a 6 s arrival and a 5 s departure clip, over the real trade service on
// a fake server clock, with the train dialog registered on a fake UI manager.
class TrainControllerTest : public testing::UiFixture {
protected:
    TrainControllerTest() {
        // Engine time is shared by the whole process, so it is reset here and again in the
        // destructor to keep one test's time out of the next.
        engine::Time::ResetForTests();
        auto* runner = scene.GetWorld().CreateGameObject("Runner")->AddComponent<CoroutineRunner>();
        runner->Construct();
        // The opened list sorts by time left on the shared clock.
        Helper::Time().AttachTimeService(rig.time);
        engine::DiContainer& c = *dialogs;
        c.Bind<ITradeService>().To<TradeService>().FromInstance(*rig.service);
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<ITraderOfferItemsPool>().To<NoTraderRows>().FromInstance(traderRows);
        c.Bind<ITrainOfferItemsPool>().To<NoTrainRows>().FromInstance(trainRows);
        c.Bind<ITimeService>().To<trading_test::ResetClock>().FromInstance(rig.time);
        c.Bind<ITradeOffersCreator>().To<trading_test::EveryTraderOption>().FromInstance(
            rig.creator);
        // Every binding has to be in place before Build, and Build has to come before the dialog
        // is made, because MakeTrainDialog injects from this container.
        c.Build();
        dialog = &MakeTrainDialog();
        provider.UIManager = &ui;
        body = scene.GetWorld().CreateGameObject("Train");
        mechanist = scene.GetWorld().CreateGameObject("Mechanist");
        // Hidden at the start, so a departure that brings the mechanist out can be seen.
        mechanist->SetActive(false);
        machinist =
            scene.GetWorld().CreateGameObject("Machinist")->AddComponent<JournalMachinist>();
        // Stock for the trades the tests start, including two starts of the same train trade in
        // one opening.
        rig.Hold("Wood", 300);
        rig.Hold("Branch", 300);
    }
    ~TrainControllerTest() override {
        // Objects are destroyed first, then leftover routines and tasks are cleared, all while the
        // rig and the fakes still exist. The shared time helper outlives the fixture, so the rig's
        // clock must be detached before the rig is destroyed.
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
        Helper::Time().DetachTimeService(rig.time);
    }

    // Registered, closed, injected with the trade services of the rig.
    TrainDialog& MakeTrainDialog() {
        TrainDialog* made = nullptr;
        {
            // The braces end the dormant scope before the dialog is registered, so its type and
            // its injected services are already set by then.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("TrainDialog");
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            made = rect.gameObject()->AddComponent<TrainDialog>();
            made->dialogType = DialogType::Fullscreen;
            dialogs->Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*made);
        made->gameObject()->SetActive(false);
        return *made;
    }

    // Takes the rig as a parameter so that a test can place the train over trades of its own. The
    // clips, names and objects are assigned before Construct, because the first state is settled
    // by the time it returns: tests read State() right after this call.
    TrainController& Place(TradeRig& trades) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("TrainController");
        controller = object->AddComponent<TrainController>();
        controller->animator = object->AddComponent<engine::AnimationPlayer>();
        controller->train = body;
        controller->mechanist = mechanist;
        controller->machinist = machinist;
        controller->arriveClip = ClipOfLength("Train_Arrive", 6.0F);
        controller->departClip = ClipOfLength("Train_Depart", 5.0F);
        controller->trainArrive = "train_arrive";
        controller->trainDepart = "train_depart";
        controller->Construct(*trades.service, scenes, provider, sounds, trades.time);
        return *controller;
    }
    TrainController& Place() { return Place(rig); }
    // A train trade of planks, started now; it runs 900 s.
    static TradeData StartTrainTrade(TradeRig& trades) {
        // The lookup result is dereferenced unchecked, so the test configuration must contain this
        // trade. Passing index 0 fixes the requirement to the first entry of its table instead of
        // leaving it to a random draw.
        const TrainTrade& planks =
            *trades.configs.service.TrainTradeOffersConfig()->FindTrade("Train planks");
        TradeData trade{MakeTrainOffer(TradeOffer{}, planks, std::vector<int>{0}), {}};
        trades.service->StartTrade(trade);
        return trade;
    }
    TradeData StartTrainTrade() { return StartTrainTrade(rig); }
    void Run(float seconds) {
        // The small tolerance stops rounding in the summed steps from adding an extra one:
        // Run(0.2F) makes two steps, not three. The trades' clock is not touched here.
        for (float passed = 0.0F; passed < seconds - 1e-4F; passed += 0.1F) {
            scene.Step(0.1F);
        }
    }

    TradeRig rig;
    test_support::FakeSceneService scenes;
    NoTraderRows traderRows;
    NoTrainRows trainRows;
    // Declared after the rig, the scene service and the row pools, so it is destroyed before the
    // instances bound in it.
    std::unique_ptr<engine::DiContainer> dialogs = container.CreateSubContainer();
    UIManagerProvider provider;
    PlacedSounds sounds;
    TrainDialog* dialog = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* mechanist = nullptr;
    JournalMachinist* machinist = nullptr;
    TrainController* controller = nullptr;
};

TEST_F(TrainControllerTest, AtLoadARunningTrainTradeShowsTheTrainAwayAndACompletedOneKeepsIt) {
    struct Case {
        int secondsAfterStart;
        TrainState state;
        bool trainShown;
    };
    // The trade lasts 900 s: at 10 s it is still running, and at exactly 900 s it already counts
    // as completed.
    for (const Case& c :
         {Case{10, TrainState::Departed, false}, Case{900, TrainState::Arrived, true}}) {
        SCOPED_TRACE(c.secondsAfterStart);
        TradeRig run;
        run.Hold("Wood", 300);
        run.Hold("Branch", 300);
        StartTrainTrade(run);
        run.Advance(c.secondsAfterStart);
        run.Reboot();
        // The first case leaves the train hidden, so it is shown again for the next one.
        body->SetActive(true);

        TrainController& train = Place(run);

        EXPECT_EQ(train.State(), c.state);
        EXPECT_EQ(body->ActiveSelf(), c.trainShown);
        // Settling the state at load is silent; sounds belong to a departure or an arrival seen in
        // play.
        EXPECT_TRUE(sounds.placed.empty());
        // Destroyed inside the loop because it was constructed with this run's service and clock,
        // which end with the iteration.
        controller->gameObject()->Destroy();
        scene.Step(0.1F);
    }
    // Two placements leave one entry: the machinist is told of the departed state but not of a
    // train that simply stays.
    EXPECT_EQ(machinist->states, std::vector<TrainState>{TrainState::Departed});
}

TEST_F(TrainControllerTest, TwoStartsInOneOpeningDepartOnceAfterTheWalkThenTheClip) {
    TrainController& train = Place();
    dialog->Open();
    StartTrainTrade();
    StartTrainTrade();
    // Starting trades does not move the train while the dialog is open; closing it does.
    EXPECT_EQ(train.State(), TrainState::Arrived);

    dialog->Close();
    EXPECT_EQ(train.State(), TrainState::Departing);
    // The walk ends between 1.4 s and 1.6 s after the close. Until then there is neither mechanist
    // nor sound, and then both appear together.
    Run(1.4F);
    EXPECT_FALSE(mechanist->ActiveSelf());
    EXPECT_TRUE(sounds.placed.empty());
    Run(0.2F);
    EXPECT_TRUE(mechanist->ActiveSelf());
    EXPECT_EQ(sounds.placed, std::vector<std::string>{"train_depart"});
    EXPECT_TRUE(body->ActiveSelf());
    // The clip began by 1.6 s and lasts 5 s, so it is over by 6.6 s and the train is hidden.
    Run(5.0F);

    EXPECT_EQ(train.State(), TrainState::Departed);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(train.ActiveTrades().size(), 2U);
    EXPECT_EQ(machinist->states,
              (std::vector<TrainState>{TrainState::Departing, TrainState::Departed}));
    // Both earlier starts were used up by the first departure, so an opening without a new one
    // changes nothing.
    dialog->Open();
    dialog->Close();
    EXPECT_EQ(train.State(), TrainState::Departed);
}

TEST_F(TrainControllerTest, TheDialogClosingWithoutAStartOpenOrAStartWhileClosedLeavesTheTrain) {
    TrainController& train = Place();
    dialog->Open();
    dialog->Close();
    EXPECT_EQ(train.State(), TrainState::Arrived);

    // This trade starts before the dialog opens, so it is active but does not count as a start of
    // that opening.
    StartTrainTrade();
    dialog->Open();
    dialog->Close();
    Run(2.0F);

    EXPECT_EQ(train.State(), TrainState::Arrived);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_EQ(train.ActiveTrades().size(), 1U);
    EXPECT_TRUE(machinist->states.empty());
}

TEST_F(TrainControllerTest, ATraderTradeStartedAtTheStationSendsTheTrainToo) {
    TrainController& train = Place();
    dialog->Open();
    TradeData planks = rig.Handmade("currency_coins", 50, {{"Wood", 10}}, 600);
    rig.service->StartTrade(planks);
    dialog->Close();
    // Long enough for the walk of under 1.6 s and the 5 s clip, 6.6 s at most.
    Run(7.0F);
    EXPECT_EQ(train.State(), TrainState::Departed);
}

TEST_F(TrainControllerTest, ASixSecondArrivalStartsAtTheFirstCheckWithFiveSecondsLeft) {
    StartTrainTrade();
    // 893 of the 900 s have passed, which leaves 7 s, more than the arrival clip needs.
    rig.Advance(900 - 7);
    TrainController& train = Place();
    ASSERT_EQ(train.State(), TrainState::Departed);  // checked at once: 7 s left

    // The trades' clock moves before the frames, so the check made during that second sees 6 s
    // left. That equals the clip's length and is not yet enough to start it.
    rig.Advance(1);
    Run(1.0F);  // 6 s left
    EXPECT_EQ(train.State(), TrainState::Departed);
    EXPECT_FALSE(body->ActiveSelf());

    rig.Advance(1);
    Run(1.0F);  // 5 s left
    EXPECT_EQ(train.State(), TrainState::Arriving);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_EQ(sounds.placed, std::vector<std::string>{"train_arrive"});

    // Shown by hand, since this train was placed already departed and nothing brought the
    // mechanist out. Without it, the later check that the arrival hides the mechanist would pass
    // with nothing done.
    mechanist->SetActive(true);
    // The 6 s clip plus one step of margin.
    Run(6.1F);
    EXPECT_EQ(train.State(), TrainState::Arrived);
    EXPECT_FALSE(mechanist->ActiveSelf());
    EXPECT_EQ(
        machinist->states,
        (std::vector<TrainState>{TrainState::Departed, TrainState::Arriving, TrainState::Arrived}));
}

TEST_F(TrainControllerTest, AllAwaitedTradesDoneWhileAwayBringsTheTrainAtTheNextCheck) {
    StartTrainTrade();
    TrainController& train = Place();
    ASSERT_EQ(train.State(), TrainState::Departed);
    // Jumps from 900 s left to well past the end, skipping the last seconds in which an arrival
    // normally starts. The train must still play its arrival rather than appear at once.
    rig.Advance(2000);
    Run(1.0F);
    EXPECT_EQ(train.State(), TrainState::Arriving);
}

}  // namespace
}  // namespace game

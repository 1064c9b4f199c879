/*
 * Drives a full game session into its hub and works the pause, support and offer screens with
 * clicks, touches and counted frames. Each test applies a complete save to the host's settings
 * first and only then runs to the hub. From there it acts on a dialog or a HUD panel and checks
 * what follows in the game, such as paused time, mixer levels or the stored settings record. The
 * helpers all work on the fixture's current `session`, which a restart replaces, so whatever was
 * fetched from the old scene must be fetched again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "audiofx/audio/Sounds.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/ExpandableOfferButton.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/ToggleSlider.h"
#include "ui/core/Button.h"
#include "ui/hud/ExpandableFeatureWidget.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/ExpandableSettingsButton.h"
#include "ui/hud/ExpandableSupportButton.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/hud/PauseDialog.h"
#include "ui/hud/SupportDialog.h"

namespace game {
namespace {

// The settings screen of the camp through the whole composition, and what a restart of the
// game from the same save folder keeps of it.
class PauseInGame : public session_test::Session {
protected:
    // Expects the save to be applied already, since starting the session comes first here. It
    // returns void because ASSERT_TRUE can only leave a void function.
    void RunToHub() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // Half a second of game time (30 frames of 1/60 s) after the state is entered, so the
        // tests begin with a scene that has already been running.
        session->Loop().RunFrames(30, 1.0F / 60.0F);
    }
    // A new game process over the same save folder.
    void Restart() {
        // The order matters: the old session is destroyed while the engine's shared state still
        // stands, then that state is cleared, and only then is the new session built. The runner,
        // the scheduler, the application and the clock are reached through statics, so they
        // outlive the session and would carry its routines, tasks and time into the next one.
        entered.Reset();
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        engine::Time::ResetForTests();
        // The same `folder` is the link between the two runs: the new session finds there what the
        // old one had written.
        session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
    }
    // Looks the dialog up on every call, so after Restart() it gives the new scene's dialog. It
    // throws because a function that returns a reference cannot use ASSERT.
    PauseDialog& Pause() {
        auto* pause = SceneUi().GetDialog<PauseDialog>();
        if (pause == nullptr) {
            throw std::logic_error("the scene has no pause dialog");
        }
        return *pause;
    }
    // The project hands out the ISounds interface, while the mixer hangs on the concrete Sounds,
    // hence the cast. Each link is checked before it is followed, so a broken chain ends in a
    // readable exception.
    const engine::AudioMixer& Mixer() {
        auto* sounds = dynamic_cast<Sounds*>(&Project<ISounds>());
        if (sounds == nullptr || sounds->volumeManager.Get() == nullptr ||
            sounds->volumeManager.Get()->Mixer() == nullptr) {
            throw std::logic_error("the project's sounds have no mixer");
        }
        return *sounds->volumeManager.Get()->Mixer();
    }
    // The one component of kind T on the HUD.
    template <typename T>
    T& OnHud() {
        // The search has to reach inactive objects too: the offer test gets its panel here while
        // the panel's own object is switched off.
        auto found =
            SceneUi().GetDialog<GameplayDialog>()->gameObject()->GetComponentsInChildren<T>(true);
        if (found.size() != 1) {
            throw std::logic_error("the HUD has not exactly one of the component");
        }
        return *found.front();
    }
    // Calls the click handler directly, without a screen position or a frame in between, so the
    // effect can be checked on the next line. TapAt, used for the sound switch below, goes by a
    // point on the screen instead.
    static void Tap(engine::Toggle& toggle) {
        engine::PointerEventData tap;
        toggle.OnPointerClick(tap);
    }
};

TEST_F(PauseInGame, ThePauseButtonPausesAndTheMusicAndVibrationSwitchesSurviveARestart) {
    // A returning hub player with every record stored, so save passes run.
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    auto* overlay = SceneUi().GetDialog<OverlayDialog>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsActive());
    ASSERT_NE(overlay->pauseButton.Get(), nullptr);

    overlay->pauseButton->ForceClick();
    PauseDialog& pause = Pause();
    EXPECT_TRUE(pause.IsActive());
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
    EXPECT_FALSE(SceneUi().GetDialog<GameplayDialog>()->IsActive());
    ASSERT_NE(pause.musicVolumeToggle.Get(), nullptr);
    EXPECT_TRUE(pause.musicVolumeToggle->IsOn());
    EXPECT_FALSE(pause.versionText->GetText().empty());

    Tap(*pause.musicVolumeToggle);
    // -80 is the level these tests take for off; the sound test below checks that the effects
    // channel is not at it while its switch is on.
    EXPECT_EQ(Mixer().GetFloat("MUS_Volume"), -80.0f);
    ASSERT_NE(pause.vibrationsToggle.Get(), nullptr);
    Tap(*pause.vibrationsToggle);
    EXPECT_FALSE(session->Host().Haptics().Enabled());
    // Reads the raw text of the record, so the two searches below depend on the exact spelling,
    // with no space after the colon.
    const std::string stored = session->Host().Settings().GetString(SettingsSaveData::Type().Key());
    EXPECT_NE(stored.find("\"musicEnabled\":false"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"hapticsEnabled\":false"), std::string::npos) << stored;

    pause.resumeButton->ForceClick();
    session->Loop().RunFrames(5, 1.0F / 60.0F);
    EXPECT_FALSE(pause.IsActive());
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused());
    EXPECT_TRUE(SceneUi().GetDialog<GameplayDialog>()->IsActive());
    // The restart destroys the session, so the choice must have reached the folder before it; a
    // failure here ends the test rather than letting the second half fail for another reason.
    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));

    Restart();
    RunToHub();
    EXPECT_FALSE(Project<ISaveDataService>().LoadData<SettingsSaveData>()->musicEnabled);
    EXPECT_EQ(Mixer().GetFloat("MUS_Volume"), -80.0f);
    // The new process's device vibrates until the saved choice applies, which the scene does
    // before the settings are ever opened.
    EXPECT_FALSE(session->Host().Haptics().Enabled());
    // The earlier `overlay` and `pause` belonged to the destroyed session. The pointer is fetched
    // afresh, and the dialog is reached through Pause() from here on.
    overlay = SceneUi().GetDialog<OverlayDialog>();
    overlay->pauseButton->ForceClick();
    EXPECT_FALSE(Pause().musicVolumeToggle->IsOn());
    // The effects switch was never touched, so it shows that the restart brought back the two
    // choices and did not simply turn everything off.
    EXPECT_TRUE(Pause().effectsVolumeToggle->IsOn());
}

// A touch on the sound row's switch slides its knob over, on unscaled time while the game is
// paused, and only then turns the sound off; reopened, the switch rests at off.
TEST_F(PauseInGame, ATouchOnTheSoundSwitchSlidesItsKnobThenTurnsTheSoundOff) {
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    SceneUi().GetDialog<OverlayDialog>()->pauseButton->ForceClick();
    PauseDialog& pause = Pause();
    ASSERT_TRUE(pause.IsActive());
    ASSERT_NE(pause.effectsVolumeToggle.Get(), nullptr);
    ToggleSlider* knob = pause.effectsVolumeToggle->slider.Get();
    ASSERT_NE(knob, nullptr) << "the sound row slides on a switch";
    EXPECT_TRUE(knob->Toggled());
    EXPECT_EQ(knob->Value(), 1.0F);
    EXPECT_NE(Mixer().GetFloat("SFX_Volume"), -80.0F);

    session_test::TapAt(*session, session_test::ScreenMiddle(*knob));
    EXPECT_TRUE(knob->IsSliding()) << "the touch reached the switch";
    // Strictly between the ends: the slide has begun and has not yet arrived, which is the moment
    // to check that the setting is still on.
    EXPECT_GT(knob->Value(), 0.0F);
    EXPECT_LT(knob->Value(), 1.0F);
    EXPECT_TRUE(Project<ISaveDataService>().LoadData<SettingsSaveData>()->effectsEnabled)
        << "not while the knob slides";

    // A third of a second, enough for the slide to end. The game stays paused throughout, as
    // checked below, so a knob on scaled time would not arrive.
    session->Loop().RunFrames(20, 1.0F / 60.0F);
    EXPECT_FALSE(knob->IsSliding());
    EXPECT_EQ(knob->Value(), 0.0F);
    EXPECT_FALSE(pause.effectsVolumeToggle->IsOn());
    EXPECT_FALSE(Project<ISaveDataService>().LoadData<SettingsSaveData>()->effectsEnabled);
    EXPECT_EQ(Mixer().GetFloat("SFX_Volume"), -80.0F);
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());

    pause.resumeButton->ForceClick();
    session->Loop().RunFrames(5, 1.0F / 60.0F);
    SceneUi().GetDialog<OverlayDialog>()->pauseButton->ForceClick();
    // `knob` and `pause` are still good here, since closing and reopening the dialog happens
    // within one session.
    EXPECT_FALSE(knob->Toggled());
    EXPECT_EQ(knob->Value(), 0.0F);
    EXPECT_TRUE(pause.musicVolumeToggle->slider->Toggled()) << "the other rows keep theirs";
}

TEST_F(PauseInGame, TheHudsFeaturePanelStartsOpenAndFoldsOnceThePlayerMoves) {
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    auto panels = hud->gameObject()->GetComponentsInChildren<ExpandableFeatureWidget>(true);
    ASSERT_EQ(panels.size(), 1U);
    ExpandableFeatureWidget& panel = *panels.front();
    EXPECT_TRUE(panel.IsExpanded());
    EXPECT_EQ(panel.GetActiveElements().size(), 4U)
        << "support, settings, the challenges and the battle pass";

    // Press, drag by 60 units along y, release. Two frames follow each step so that the game sees
    // the press, the movement and the release as separate moments.
    engine::Input::BeginTouch(0, {960.0F, 540.0F});
    session->Loop().RunFrames(2, 1.0F / 60.0F);
    engine::Input::MoveTouch(0, {960.0F, 600.0F});
    session->Loop().RunFrames(2, 1.0F / 60.0F);
    engine::Input::EndTouch(0);
    session->Loop().RunFrames(2, 1.0F / 60.0F);
    EXPECT_FALSE(panel.IsExpanded());
}

TEST_F(PauseInGame, TheFeaturePanelsEntriesOpenSupportAloneAndTheSettings) {
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    auto* support = SceneUi().GetDialog<SupportDialog>();
    ASSERT_NE(support, nullptr);

    OnHud<ExpandableSupportButton>().ForceClick();
    EXPECT_TRUE(support->IsActive());
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
    support->resumeButton->ForceClick();
    session->Loop().RunFrames(5, 1.0F / 60.0F);
    EXPECT_FALSE(support->IsActive());
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused()) << "support alone resumes on close";

    // Relies on the support dialog having resumed the game just above: otherwise the paused check
    // below would pass without the settings button doing anything.
    OnHud<ExpandableSettingsButton>().ForceClick();
    EXPECT_TRUE(Pause().IsActive());
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
}

TEST_F(PauseInGame, AReceivedOfferGetsTheShippedEntryThatSortsFirstAndShowsTheOffer) {
    // Increased loot, no ads and a VIP window running: none of the panel's fixed entries shows.
    engine::WriteBatch save = CompleteHubSave({}, {});
    ShopSaveData shop;
    shop.increasedLootPurchased = true;
    shop.noAdsPurchased = true;
    // An end this far ahead keeps the window running whenever the test is run.
    shop.premiumNoAdsUnixEnd = 4102444800;  // 2100
    save.SetString(ShopSaveData::Type().Key(), ShopSaveData::Type().Write(shop));
    ASSERT_TRUE(session->Host().Settings().Apply(save).Ok());
    RunToHub();
    ExpandableOfferWidget& panel = OnHud<ExpandableOfferWidget>();
    EXPECT_TRUE(panel.OfferButtons().empty()) << "no limited offer runs yet";
    EXPECT_FALSE(panel.gameObject()->ActiveSelf()) << "an empty panel hides";

    panel.ReceiveOffer(OfferTypeId::Radio);
    // The entry is not there when ReceiveOffer returns, so the test gives it up to 30 frames, half
    // a second. Only then may at() be called, which throws for an absent key.
    ASSERT_TRUE(session->RunUntil([&] { return !panel.OfferButtons().empty(); }, 30, 1.0F / 60.0F));
    auto* entry = dynamic_cast<ExpandableOfferButton*>(panel.OfferButtons().at(OfferTypeId::Radio));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->OfferType(), OfferTypeId::Radio);
    EXPECT_TRUE(panel.gameObject()->ActiveSelf());
    // A separate and longer wait, up to 180 frames or three seconds: the entry is listed in the
    // panel before its object is switched on.
    ASSERT_TRUE(
        session->RunUntil([&] { return entry->gameObject()->ActiveSelf(); }, 180, 1.0F / 60.0F))
        << "the entry shows once its picture has flown in";
    EXPECT_EQ(panel.Elements().front(), entry);

    entry->ForceClick();
    auto* radio = Project<UIManagerProvider>().UIManager->GetDialog<RadioOfferDialog>();
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return radio->IsActive(); }, 10, 1.0F / 60.0F))
        << "the click shows the radio's offer";
}

}  // namespace
}  // namespace game

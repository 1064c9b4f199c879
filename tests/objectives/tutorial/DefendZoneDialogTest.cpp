/*
 * Drives a DefendZoneDialog assembled from bare scene objects through its progress, active state,
 * reset, setup and fade, and checks what the player would see and hear. The fixture binds fake
 * sounds and texts, wires the panel's fields by hand and injects it, so a test starts with a
 * usable panel and no zone. Time moves only when a test calls Seconds, which runs world frames and
 * tweens together. Colours are therefore read at chosen moments of a tween, and ticks are counted
 * from the fake's list of played sounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/DiContainer.h"
#include "engine/math/Color.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "objectives/tutorial/DefendZoneDialog.h"
#include "support/FakeLocalization.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "world/triggers/DefendZone.h"

namespace {

using namespace game;

class DefendPanel : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05F;

    // The clock is reset before the container is built, and the panel is injected last, once its
    // images, label and sound name are set.
    DefendPanel() {
        engine::Time::ResetForTests();
        container.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            texts);
        container.Build();
        texts.texts["DEFEND_THE_CAMP"] = "Defend the camp";
        // The guard lives to the end of the constructor, so the hierarchy is complete and injected
        // before it is released.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("DefendZoneDialog");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        panel = root.gameObject()->AddComponent<DefendZoneDialog>();
        panel->indicator = Image("Indicator", root);
        panel->activeBackground = Image("Active", root);
        panel->inactiveBackground = Image("Inactive", root);
        panel->iconImage = Image("Icon", root);
        panel->label = scene.AddRect("Label", &root).gameObject()->AddComponent<engine::Text>();
        panel->progressSound = "defendTick";
        ui.Register(*panel);
        container.Instantiator().InjectGameObject(*root.gameObject());
    }
    // The destructor body runs while the fakes and the container still exist, so objects destroyed
    // here can still reach them. Tweens, tasks and time are shared between tests and would
    // otherwise carry over into the next one.
    ~DefendPanel() override {
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::TweenManager::Current().KillAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // The world's frames with the tweens the game loop would run.
    void Seconds(float seconds) {
        // The small tolerance keeps rounding from adding a frame: for 0.25 s the sum of five 0.05
        // steps may land just under 0.25, and without the tolerance a sixth frame would run.
        for (float t = 0.0F; t < seconds - 1e-4F; t += kFrame) {
            test_support::StepWorld(scene.GetWorld(), kFrame);
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }
    DefendZone& AddZone(const std::string& name) {
        return *scene.AddRect(name).gameObject()->AddComponent<DefendZone>();
    }
    // This is the indicator's colour; how far it is filled is read through FillAmount instead.
    engine::Color Fill() const { return panel->indicator->GetColor(); }

    // Members are destroyed in reverse order, so the container goes before the fakes it was given
    // as instances, and the scene goes last.
    engine::UiTestScene scene;
    game::testing::FakeSounds sounds;
    game::testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeLocalization texts;
    engine::DiContainer container{scene.GetWorld()};
    DefendZoneDialog* panel = nullptr;

private:
    engine::Image* Image(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Image>();
    }
};

TEST_F(DefendPanel, TicksOnceForEachCrossedStepWhateverTheJump) {
    struct Case {
        float from;
        float to;
        int ticks;
    };
    // The expected counts fit steps of 0.05: 0.04 to 0.06 passes 0.05 and ticks, while 0.06 to
    // 0.09 stays between two steps. A jump from 0.1 to 0.3 passes several steps but still ticks
    // once, and going back from 0.3 to 0.2 is silent.
    for (const Case& c : {Case{0.04F, 0.06F, 1}, Case{0.06F, 0.09F, 0}, Case{0.1F, 0.3F, 1},
                          Case{0.0F, 0.049F, 0}, Case{0.95F, 1.0F, 1}, Case{0.3F, 0.2F, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        panel->Reset();
        panel->SetProgress(c.from);
        // Moving to the start value may tick by itself, as 0.06 does from zero, so the list is
        // emptied before the measured move.
        sounds.played.clear();
        panel->SetProgress(c.to);
        EXPECT_EQ(sounds.Plays("defendTick"), c.ticks);
        EXPECT_FLOAT_EQ(panel->indicator->FillAmount(), c.to);
    }
}

TEST_F(DefendPanel, TheSameActiveStateTwiceRestartsNothing) {
    const auto active = static_cast<engine::Color>(panel->activeColor);
    panel->SetActiveState(true);
    Seconds(0.25F);
    const engine::Color halfway = Fill();
    EXPECT_FALSE(halfway == active);
    panel->SetActiveState(true);
    // By now 0.55 s have passed since the first call but only 0.3 s since the second, so a tween
    // restarted by the second call would have run for just 0.3 s.
    Seconds(0.3F);
    EXPECT_EQ(Fill(), active) << "the first colour tween ran on to its end";
    EXPECT_FLOAT_EQ(panel->inactiveBackground->GetColor().a, 0.0F);

    panel->SetActiveState(false);
    Seconds(0.6F);
    EXPECT_EQ(Fill(), static_cast<engine::Color>(panel->inactiveColor));
    EXPECT_FLOAT_EQ(panel->activeBackground->GetColor().a, 0.0F);
    EXPECT_FLOAT_EQ(panel->inactiveBackground->GetColor().a, 1.0F);
}

TEST_F(DefendPanel, ResetKeepsTheInsideState) {
    panel->SetActiveState(true);
    Seconds(0.6F);
    // Reset repaints the panel as inactive but leaves the inside flag true. The next
    // SetActiveState(true) therefore counts as no change, and the inactive colour stays.
    panel->Reset();
    EXPECT_EQ(Fill(), static_cast<engine::Color>(panel->inactiveColor));
    EXPECT_FLOAT_EQ(panel->inactiveBackground->GetColor().a, 1.0F);
    panel->SetActiveState(true);
    Seconds(0.6F);
    EXPECT_TRUE(panel->IsInside());
    EXPECT_EQ(Fill(), static_cast<engine::Color>(panel->inactiveColor))
        << "an unchanged state starts no tween";
}

TEST_F(DefendPanel, SettingUpForASecondZoneDeactivatesTheFirst) {
    DefendZone& first = AddZone("First");
    DefendZone& second = AddZone("Second");
    int firstDeactivated = 0;
    first.OnDeactivated().Subscribe([&] { ++firstDeactivated; });
    first.Activate();
    panel->Setup(&first, "", "DEFEND_THE_CAMP");
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->label->GetText(), "Defend the camp");
    EXPECT_TRUE(first.IsActive());

    second.Activate();
    // A non-zero fill is set first, so the zero checked at the end must come from Setup and not
    // from a panel that was never filled.
    panel->SetProgress(0.5F);
    panel->Setup(&second, "", "DEFEND_THE_CAMP");
    EXPECT_FALSE(first.IsActive());
    // Counting the events, beyond reading IsActive, shows that the first zone was deactivated
    // exactly once.
    EXPECT_EQ(firstDeactivated, 1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(panel->CurrentDefendZone(), &second);
    EXPECT_FLOAT_EQ(panel->indicator->FillAmount(), 0.0F) << "set up from empty";
}

TEST_F(DefendPanel, TheSmoothFadeCompletesWhenEveryPartIsTransparent) {
    // The task is kept and polled, not awaited, because the fade can only advance while Seconds
    // runs frames. It is still pending after 0.4 s and complete by 0.6 s.
    engine::Task<void> fade = panel->PlaySmoothFade();
    Seconds(0.4F);
    EXPECT_TRUE(fade.IsPending());
    Seconds(0.2F);
    EXPECT_EQ(fade.Status(), engine::TaskStatus::Completed);
    EXPECT_FLOAT_EQ(panel->label->GetColor().a, 0.0F);
    EXPECT_FLOAT_EQ(panel->indicator->GetColor().a, 0.0F);
}

}  // namespace

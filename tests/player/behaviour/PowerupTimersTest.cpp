/*
 * Checks the power-up timers of the HUD: the text format, the countdown, the manager that feeds
 * the timers from the stats, and the speed timer's tooltip. MakeTimer builds a wired and injected
 * widget, but the test still has to call Init and Setup, whose order is part of what is checked. A
 * widget keeps a pointer to its TimerData and reads it as frames pass, so a test moves time by
 * changing the data and stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "player/behaviour/PowerupManager.h"
#include "player/behaviour/SpeedPowerupTimer.h"
#include "player/behaviour/TimerWidget.h"
#include "tests/player/behaviour/PlayerRig.h"

namespace game {
namespace {

// Rounding comes first: 59.1 becomes 60 and reads "1m 0s", where splitting first would give "60s".
// 75.2 becomes 76, which is 1 minute and 16 seconds. Below a minute the minutes are left out, and
// 0.4 still shows a full second.
TEST(TimerText, SecondsAreRoundedUpBeforeTheSplitIntoMinutesAndSeconds) {
    struct Case {
        float secondsLeft;
        const char* text;
    };
    for (const Case c :
         std::vector<Case>{{75.2F, "1m 16s"}, {59.1F, "1m 0s"}, {0.4F, "1s"}, {30.0F, "30s"}}) {
        EXPECT_EQ(TimerWidget::FormatTime(c.secondsLeft, "m", "s"), c.text) << c.secondsLeft;
    }
}

// Timer widgets as the HUD holds them: a text and a fill on a widget object, injected, set
// up by the test before or after the dialog initialises them.
class PowerupTimers : public player_test::PlayerFixture {
protected:
    // The widgets look their unit letters and tooltip names up under these keys, so the expected
    // strings in the tests are built from these texts.
    PowerupTimers() {
        localization.texts["MINUTE_SHORT"] = "m";
        localization.texts["SECOND_SHORT"] = "s";
        localization.texts["POWER_UP_FIRE_RATE"] = "Fire rate";
        localization.texts["POWER_UP_MOVEMENT_SPEED"] = "Movement speed";
        localization.texts["POWER_UP_CRONDEL_TOOL_SPEED"] = "Tool speed";
    }
    // Wires the text and the image on one object, and for a PowerupTimer a tooltip with three stat
    // lines as well. All of it happens while the world is dormant, so the widget wakes complete.
    // Passing a parent places it under the HUD object.
    template <typename T>
    T& MakeTimer(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = parent != nullptr
                                         ? scene.GetWorld().CreateGameObject(name, *parent)
                                         : scene.GetWorld().CreateGameObject(name);
        T* timer = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            timer = object->AddComponent<T>();
            timer->timerText = object->AddComponent<engine::Text>();
            timer->timerImage = object->AddComponent<engine::Image>();
            // Decided at compile time, so the tooltip fields are touched only for types derived
            // from PowerupTimer and a plain TimerWidget still compiles.
            if constexpr (std::is_base_of_v<PowerupTimer, T>) {
                engine::GameObject* tooltip =
                    scene.GetWorld().CreateGameObject("Tooltip", *object->transform());
                timer->infoTooltip = tooltip->transform();
                StatDisplay* displays[3];
                for (StatDisplay*& display : displays) {
                    engine::GameObject* line =
                        scene.GetWorld().CreateGameObject("Line", *tooltip->transform());
                    display = line->AddComponent<StatDisplay>();
                    display->nameText = line->AddComponent<engine::Text>();
                    // The value gets a child object of its own, since the line's object already
                    // carries the text of the name.
                    engine::GameObject* value =
                        scene.GetWorld().CreateGameObject("Value", *line->transform());
                    display->valueText = value->AddComponent<engine::Text>();
                }
                timer->fireRateDisplay = displays[0];
                timer->movementSpeedDisplay = displays[1];
                timer->harvestSpeedDisplay = displays[2];
            }
            container.Instantiator().InjectGameObject(*object);
        }
        return *timer;
    }
    // The marker keeps a hidden timer apart from one that is active with an empty text. Only the
    // object's own flag counts, not that of its parents.
    static std::string Shown(const TimerWidget& timer) {
        return timer.gameObject()->ActiveSelf() ? timer.timerText->GetText() : "<hidden>";
    }
};

TEST_F(PowerupTimers, ATimerCountsDownWithItsFillAndHidesAtZero) {
    TimerWidget& timer = MakeTimer<TimerWidget>("Timer");
    TimerData data(true, 75.2F, 100.0F);
    // Setting up with null is allowed and does not stop a later Setup from taking effect.
    timer.Setup(nullptr);
    timer.Setup(&data);
    Frame();
    EXPECT_EQ(Shown(timer), "") << "nothing before its dialog initialises it";
    // The data given before this call is kept, so the timer shows it on the next frame without
    // another Setup.
    timer.Init(nullptr, ui);
    Frame();
    EXPECT_EQ(Shown(timer), "1m 16s");
    // The fill is the share of time left: 75.2 / 100 = 0.752.
    EXPECT_NEAR(timer.timerImage->FillAmount(), 0.752F, 1e-5F);

    // The data is changed in place, with no new Setup; the timer has to pick it up by itself.
    data.secondsLeft = 0.4F;
    Frame();
    EXPECT_EQ(Shown(timer), "1s");
    // A length of zero leaves no share to work out, so the fill falls back to 1.
    data.secondsOverall = 0.0F;
    Frame();
    EXPECT_EQ(timer.timerImage->FillAmount(), 1.0F) << "a timer without a length shows full";

    data.secondsLeft = 0.0F;
    Frame();
    EXPECT_EQ(Shown(timer), "<hidden>");
    // On running out the timer lets go of its data, so it takes a new Setup to show again.
    EXPECT_EQ(timer.Data(), nullptr);
    timer.Setup(&data);
    Frame();
    EXPECT_EQ(Shown(timer), "<hidden>") << "a timer set up after it ran out hides again";

    TimerData disabled(false, 10.0F, 30.0F);
    timer.Setup(&disabled);
    // Disabled data hides the timer within Setup itself, before any frame runs.
    EXPECT_EQ(Shown(timer), "<hidden>");
}

// The manager hides both timers at start and sets each up from the stats whenever its
// power-up changes.
TEST_F(PowerupTimers, TheManagerSetsEachTimerUpFromTheStatsWhenItsPowerupChanges) {
    engine::GameObject* hud = scene.GetWorld().CreateGameObject("Powerups");
    PowerupManager* manager = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        manager = hud->AddComponent<PowerupManager>();
    }
    TimerWidget& speed = MakeTimer<SpeedPowerupTimer>("Speed", hud->transform());
    TimerWidget& damage = MakeTimer<TimerWidget>("Damage", hud->transform());
    manager->speedPowerTimer = &speed;
    manager->damagePowerTimer = &damage;
    container.Instantiator().InjectGameObject(*hud);
    // The manager's fields are filled before its Init, which needs both timers in order to hide
    // them.
    manager->Init(nullptr, ui);
    speed.Init(nullptr, ui);
    damage.Init(nullptr, ui);
    EXPECT_EQ(Shown(speed), "<hidden>");
    EXPECT_EQ(Shown(damage), "<hidden>");

    // The test's stats keep one record for both power-ups, so the two timers show the same time:
    // 29.5 rounds up to 30.
    core.stats.powerup.enabled = true;
    core.stats.powerup.secondsLeft = 29.5F;
    core.stats.powerup.secondsOverall = 30.0F;
    core.stats.powerupChanged.Raise(true);
    Frame();
    EXPECT_EQ(Shown(speed), "30s");
    EXPECT_EQ(Shown(damage), "30s");

    core.stats.powerup.enabled = false;
    // Both timers hide during the event, with no frame in between.
    core.stats.powerupChanged.Raise(false);
    EXPECT_EQ(Shown(speed), "<hidden>");
    EXPECT_EQ(Shown(damage), "<hidden>");
}

// A tap on the speed timer opens its tooltip with the balance's +30 % on each of its three
// lines; a tap elsewhere closes it.
TEST_F(PowerupTimers, TheSpeedTooltipOpensOnATapOfTheTimerAndShowsTheIncreaseOnThreeLines) {
    SpeedPowerupTimer& timer = MakeTimer<SpeedPowerupTimer>("Speed");
    timer.Init(nullptr, ui);
    TimerData data(true, 20.0F, 30.0F);
    timer.Setup(&data);
    EXPECT_FALSE(timer.TooltipShown());
    // A closed tooltip is scaled to zero, so the scale is what tells open from closed here.
    EXPECT_EQ(timer.infoTooltip->LocalScale(), engine::Vector3::zero);

    engine::PointerEventData tap;
    // The pressed object is how the timer recognises a tap on itself; it then marks the event as
    // used.
    tap.pointerPress = timer.gameObject();
    timer.OnPointerClick(tap);
    EXPECT_TRUE(tap.Used());
    EXPECT_TRUE(timer.TooltipShown());
    // Half a second of frames, enough for the opening tween to bring the scale to 1.
    for (int frame = 0; frame < 30; ++frame) {
        scene.Step(kFrame);  // with the tweens
    }
    EXPECT_NEAR(timer.infoTooltip->LocalScale().x, 1.0F, 1e-3F);
    std::vector<std::string> lines;
    for (const auto* display : {timer.fireRateDisplay.Get(), timer.movementSpeedDisplay.Get(),
                                timer.harvestSpeedDisplay.Get()}) {
        lines.push_back(display->nameText->GetText() + " " + display->valueText->GetText());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Fire rate +30%", "Movement speed +30%",
                                               "Tool speed +30%"}));

    // No pressed object is set, so the tap counts as outside the timer. Closing takes effect at
    // once: the scale is zero without another step.
    engine::PointerEventData elsewhere;
    timer.OnPointerClick(elsewhere);
    EXPECT_FALSE(timer.TooltipShown());
    EXPECT_EQ(timer.infoTooltip->LocalScale(), engine::Vector3::zero);
}

}  // namespace
}  // namespace game

/*
 * Drives four debug-panel widgets: the spawn spot of an enemy, a foldout, a stepped slider and the
 * item stats. The spawn test calls a static function with plain vectors. The others build objects
 * in a fresh world, assign the widget's references by hand and then click or refresh it. Clicks go
 * through ForceClick, so a check covers the whole path from the button to the widget's state.
 * DebugToolsBuild.h is included ahead of the guard, and the tests compile only when
 * ASHCAMP_DEBUG_TOOLS is on.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cmath>
#include <vector>

#include "debug/panel/DebugFoldout.h"
#include "debug/panel/DebugSliderWidget.h"
#include "debug/panel/DebugSpawnEnemyButton.h"
#include "debug/panel/ItemStatsInfoDebug.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/FakeSceneService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"
#include "ui/core/Button.h"

namespace game::debugpanel {
namespace {

TEST(DebugSpawnEnemyButtonTest, TheSpawnStandsTenAheadScatteredOnTheGroundOnly) {
    // Expected spots follow player + forward * 10 + (scatter.x, 0, scatter.y) * 2. In the last
    // case (0, 1, 0) + (0, 6, 8) + (1.2, 0, 1.6) gives (1.2, 7, 9.6): the height comes from the
    // player and the tilt, none of it from the scatter.
    const struct Case {
        engine::Vector3 player;
        engine::Vector3 forward;
        engine::Vector2 scatter;
        engine::Vector3 expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0}, {0, 0, 10}},
        {{1, 2, 3}, {1, 0, 0}, {0, 0}, {11, 2, 3}},
        // The scatter's y goes to the ground's z, never up.
        {{0, 0, 0}, {0, 0, 1}, {1, 0}, {2, 0, 10}},
        {{0, 0, 0}, {0, 0, 1}, {0, -1}, {0, 0, 8}},
        // A forward tilted up lifts the spot by its own share only.
        {{0, 1, 0}, {0, 0.6F, 0.8F}, {0.6F, 0.8F}, {1.2F, 7, 9.6F}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at =
            DebugSpawnEnemyButton::SpawnPosition(c.player, c.forward, c.scatter);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5F);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5F);
        EXPECT_NEAR(at.z, c.expected.z, 1e-5F);
        const engine::Vector3 ahead = c.player + c.forward * DebugSpawnEnemyButton::kAhead;
        // Taking the ahead point away leaves the scatter alone, measured on the ground. The
        // scatters used here have a length of at most 1, so the offset stays within kScatter; the
        // last case has length 1 and lands on the limit, hence the small allowance for rounding.
        EXPECT_LE(std::hypot(at.x - ahead.x, at.z - ahead.z),
                  DebugSpawnEnemyButton::kScatter + 1e-5F);
    }
}

// Holds the world and the scene service as members, so both outlive the foldout that Make returns
// by reference.
class DebugFoldoutTest : public ::testing::Test {
protected:
    // A foldout with its header button, arrow and block under a list; `uiParent` gives the
    // list a UI transform.
    DebugFoldout& Make(bool uiParent) {
        engine::GameObject* list = world.CreateGameObject("List");
        if (uiParent) {
            list->AddComponent<engine::RectTransform>();
        }
        // The foldout has its own RectTransform in both variants; only the list above it differs,
        // which pins the failure in the second test on the parent.
        engine::GameObject* object = world.CreateGameObject("Foldout", *list->transform());
        object->AddComponent<engine::RectTransform>();
        auto& foldout = *object->AddComponent<DebugFoldout>();
        engine::GameObject* header = world.CreateGameObject("Header", *object->transform());
        foldout.foldoutButton = engine::Ref<Button>(header->AddComponent<Button>());
        foldout.foldoutIcon = engine::Ref<engine::Transform>(
            world.CreateGameObject("Icon", *object->transform())->transform());
        foldout.holder = engine::Ref<engine::Transform>(
            world.CreateGameObject("Block", *object->transform())->transform());
        // Construct runs after the button, arrow and block are assigned, so they are in place for
        // whatever it sets up.
        foldout.Construct(scenes);
        return foldout;
    }
    // The arrow turns in the plane of the UI, so its z angle alone tells which way it points.
    static float IconDegrees(const DebugFoldout& foldout) {
        return foldout.foldoutIcon->LocalEulerAngles().z;
    }

    engine::World world;
    test_support::FakeSceneService scenes;
};

TEST_F(DebugFoldoutTest, ItStartsFoldedAndEachClickFlipsTheBlockAndTheArrow) {
    DebugFoldout& foldout = Make(true);
    // Sets the baseline for the clicks below: block inactive, arrow at 0 degrees.
    foldout.Fold(false);
    EXPECT_FALSE(foldout.IsExpanded());
    EXPECT_FALSE(foldout.holder->gameObject()->ActiveSelf());
    EXPECT_NEAR(IconDegrees(foldout), 0.0F, 1e-3F);

    foldout.foldoutButton->ForceClick();
    EXPECT_TRUE(foldout.IsExpanded());
    EXPECT_TRUE(foldout.holder->gameObject()->ActiveSelf());
    // A half turn may be read as 180 or -180 degrees, which is the same pose, so the sign is
    // dropped.
    EXPECT_NEAR(std::fabs(IconDegrees(foldout)), 180.0F, 1e-3F);

    foldout.foldoutButton->ForceClick();
    EXPECT_FALSE(foldout.IsExpanded());
    EXPECT_NEAR(IconDegrees(foldout), 0.0F, 1e-3F);

    // A scene change detaches the header.
    scenes.started.Raise();
    // The foldout is folded at this point, so a header that was still attached would expand it and
    // fail the next check.
    foldout.foldoutButton->ForceClick();
    EXPECT_FALSE(foldout.IsExpanded());
}

TEST_F(DebugFoldoutTest, OutsideAUiListItSaysWhyAndStaysFolded) {
    DebugFoldout& foldout = Make(false);
    // The capture must exist before the click, because the error is logged while the click is
    // handled.
    engine::LogCapture log;
    foldout.foldoutButton->ForceClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Given transform is not a rect transform"));
    EXPECT_FALSE(foldout.IsExpanded());
    EXPECT_FALSE(foldout.holder->gameObject()->ActiveSelf());
}

// Uses a step of 4 in a range of 0 to 10, which does not divide evenly, so both ends are reached
// by clamping: 8 + 4 stops at 10 and 2 - 4 stops at 0.
TEST(DebugSliderWidgetTest, StepsMoveBothWaysAndStopAtTheRangesEnds) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Slider");
    auto& slider = *object->AddComponent<engine::Slider>();
    slider.SetRange(0.0F, 10.0F);
    engine::GameObject* holder = world.CreateGameObject("Stepper");
    // The holder stays inactive while its references are assigned, so the widget is first enabled
    // with its slider and both buttons in place. Activating it earlier would enable it with
    // nothing to attach to.
    holder->SetActive(false);
    auto& widget = *holder->AddComponent<DebugSliderWidget>();
    widget.slider = engine::Ref<engine::Slider>(&slider);
    widget.addButton = engine::Ref<Button>(world.CreateGameObject("Add")->AddComponent<Button>());
    widget.reduceButton =
        engine::Ref<Button>(world.CreateGameObject("Reduce")->AddComponent<Button>());
    widget.timeAmount = 4;
    holder->SetActive(true);
    std::vector<float> heard;
    widget.OnValueChanged.Subscribe([&](float value) { heard.push_back(value); });

    widget.addButton->ForceClick();
    widget.addButton->ForceClick();
    widget.addButton->ForceClick();
    EXPECT_EQ(widget.GetValue(), 10.0F);
    widget.reduceButton->ForceClick();
    EXPECT_EQ(widget.GetValue(), 6.0F);
    for (int i = 0; i < 3; ++i) {
        widget.reduceButton->ForceClick();
    }
    EXPECT_EQ(widget.GetValue(), 0.0F);
    // Seven clicks give six values: the last reduce finds the slider already at 0, and a click
    // that changes nothing is not announced.
    EXPECT_EQ(heard, (std::vector<float>{4, 8, 10, 6, 2, 0}));

    holder->SetActive(false);
    // With the button still attached this click would move the value from 0 to 4.
    widget.addButton->ForceClick();
    EXPECT_EQ(widget.GetValue(), 0.0F) << "disabled, its buttons are detached";
}

// A scene without a player: a refresh of the item stats leaves what they showed.
TEST(ItemStatsInfoDebugTest, WithoutAPlayerTheTextsStayAsTheyWere) {
    // The player is reached through a global instance, so one left over from another test would
    // give Refresh something to write and void the premise.
    ASSERT_EQ(PlayerBehaviour::Instance(), nullptr);
    engine::World world;
    config_test::ServiceRig configs;
    core_test::FakeCalculator calculator;
    engine::GameObject* object = world.CreateGameObject("ItemStats");
    object->AddComponent<engine::RectTransform>();
    auto& stats = *object->AddComponent<ItemStatsInfoDebug>();
    // Walks pointers to the five reference fields, giving each its own row with a known text, so a
    // write to whichever field would show.
    for (engine::Ref<engine::Text>* field :
         {&stats.healthBonusText, &stats.moveSpeedBonusText, &stats.fireRateBonusText,
          &stats.harvestSpeedBonusText, &stats.ultimateCooldownBonusText}) {
        *field = engine::Ref<engine::Text>(
            world.CreateGameObject("Row", *object->transform())->AddComponent<engine::Text>());
        (*field)->SetText("shown before");
    }
    stats.ConstructItemStats(configs.service, calculator);
    stats.Refresh();
    for (const engine::Text* text : world.FindObjectsOfType<engine::Text>()) {
        EXPECT_EQ(text->GetText(), "shown before");
    }
}

}  // namespace
}  // namespace game::debugpanel

#endif

/*
 * Checks the counting behind the objective lines and then the single line widget. Collected items
 * are grouped into lines by their resource, each line giving a progress text and a tick, and a
 * separate count decides whether the holder is shifted. The widget tests feed progress values to
 * one hand-wired line and watch its bar and checkmark, which follow different rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/ui/ObjectiveLineCounts.h"
#include "tests/support/WorldFrames.h"

namespace game {
namespace {

// The texts and ticks run in parallel with one entry per expected line, not per item. An index of
// 0 picks the first configuration and other values the second.
struct LineCase {
    const char* name;
    std::vector<int> resourceOfItem;  // index into two configurations, per item in level order
    std::set<std::string> collected;  // item ids "i0", "i1", ...
    std::vector<std::string> texts;   // "collected/total" per line
    std::vector<bool> ticked;
};

class UniqueItemLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(UniqueItemLines, EachLineCountsItsOwnItems) {
    // Both configurations are left at their defaults and so hold equal content. Items can be told
    // apart only by which object they point to, not by a key.
    const auto a = std::make_shared<ResourceConfig>();
    const auto b = std::make_shared<ResourceConfig>();
    std::vector<LevelUniqueItem> items;
    for (std::size_t i = 0; i < GetParam().resourceOfItem.size(); ++i) {
        items.push_back({"i" + std::to_string(i), GetParam().resourceOfItem[i] == 0 ? a : b});
    }
    const auto lines = CountUniqueItemLines(
        items, [&](const std::string& id) { return GetParam().collected.contains(id); });

    // Must stop the test on a mismatch, since the loop below uses the line index on the expected
    // lists as well.
    ASSERT_EQ(lines.size(), GetParam().texts.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(ObjectiveProgressText(lines[i].collected, lines[i].Total()), GetParam().texts[i]);
        EXPECT_EQ(lines[i].collected >= lines[i].Total(), GetParam().ticked[i]) << i;
    }
}

// The interleaved case fixes the order of the lines: items of kinds 1, 0, 1 give the line for kind
// 1 first, as its item comes first. It owns i0 and i2, so picking i0 gives 1/2, and the other line
// stays at 0/1. A level without items gives no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Levels, UniqueItemLines,
    ::testing::Values(LineCase{"oneOfThreeShared", {0, 0, 0}, {"i1"}, {"1/3"}, {false}},
                      LineCase{"allThreeShared", {0, 0, 0}, {"i0", "i1", "i2"}, {"3/3"}, {true}},
                      LineCase{
                          "onlyTheSecondLine", {0, 0, 1}, {"i2"}, {"0/2", "1/1"}, {false, true}},
                      LineCase{"interleaved", {1, 0, 1}, {"i0"}, {"1/2", "0/1"}, {false, false}},
                      LineCase{"none", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectiveCentring, FixedLinesCountShownOrNotAndTheHolderMovesPastFive) {
    struct Case {
        bool kills;
        bool chests;
        int ids;
        int count;
        bool shifts;
    };
    // Each true flag adds one to the number of ids, so false, true and 5 give 6. The holder stays
    // in place at five and moves at six.
    for (const Case& c : {Case{true, true, 2, 4, false}, Case{true, true, 4, 6, true},
                          Case{true, true, 3, 5, false}, Case{false, true, 5, 6, true},
                          Case{false, false, 0, 0, false}}) {
        const int count = ObjectiveCentringCount(c.kills, c.chests, c.ids);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(ShouldShiftObjectiveHolder(count), c.shifts) << count;
    }
}

class ObjectiveLineWidget : public ::testing::Test {
protected:
    ObjectiveLineWidget() {
        engine::RectTransform& root = scene.AddRect("Line");
        line = root.gameObject()->AddComponent<ExpeditionSingleObjectiveWidget>();
        engine::RectTransform& bar = scene.AddRect("Bar", &root);
        line->progressBar = bar.gameObject()->AddComponent<ProgressBar>();
        line->progressBar.Get()->fill = &scene.AddRect("Fill", &bar);
        engine::RectTransform& check = scene.AddRect("Check", &root);
        line->checkmarkImage = check.gameObject()->AddComponent<engine::Image>();
        // The tick starts hidden, so a visible one later is the widget's doing.
        check.gameObject()->SetActive(false);
        engine::RectTransform& secondary = scene.AddRect("Secondary", &root);
        line->iconSecondary = secondary.gameObject()->AddComponent<engine::Image>();
    }
    ~ObjectiveLineWidget() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    bool BarShown() const { return line->progressBar.Get()->gameObject()->ActiveSelf(); }
    bool Ticked() const { return line->checkmarkImage.Get()->gameObject()->ActiveSelf(); }

    engine::UiTestScene scene;
    ExpeditionSingleObjectiveWidget* line = nullptr;
};

TEST_F(ObjectiveLineWidget, TheTickStaysOnceReachedWhileTheBarFollowsTheCount) {
    // With null passed for both pointers, the widget hides the secondary icon instead of showing
    // an empty image.
    line->Setup(nullptr, nullptr, 0.0F);
    EXPECT_FALSE(line->iconSecondary.Get()->gameObject()->ActiveSelf());
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(Ticked());

    line->RefreshProgress(2.0F, 3.0F);
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(Ticked());

    // Reaching the goal swaps the bar for the tick.
    line->RefreshProgress(3.0F, 3.0F);
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(Ticked());

    line->RefreshProgress(1.0F, 3.0F);  // a count that drops again
    EXPECT_TRUE(BarShown());
    // The tick is not simply the opposite of the bar: after a fall from 3 to 1 the bar returns,
    // yet the tick stays.
    EXPECT_TRUE(Ticked());
}

TEST_F(ObjectiveLineWidget, AGoalOfZeroIsReachedAtOnceWithoutDividingByZero) {
    // Zero progress already meets a goal of zero, so the line is ticked. A fill computed as
    // progress over goal would be 0/0 here.
    line->RefreshProgress(0.0F, 0.0F);
    EXPECT_TRUE(Ticked());
    EXPECT_FALSE(BarShown());
}

}  // namespace
}  // namespace game

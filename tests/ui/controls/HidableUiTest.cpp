/*
 * Checks a fading element and a collapsing list row by stepping the scene one frame at a time. The
 * fading tests turn the alpha after each step into a trace, so they can count the steps of a fade
 * and the length of the hold, not just look at the end. Setting the time scale to zero separates
 * what runs on real time from what waits on game time. That scale is global, so the fixture's
 * destructor resets it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "ui/controls/HidableUi.h"
#include "ui/controls/UiAnimationsExtensions.h"

namespace game {
namespace {

// The alpha once per frame, runs of one value kept once.
struct AlphaTrace {
    std::vector<float> values;
    std::vector<int> frames;  // how many frames each value lasted

    void Note(float alpha) {
        // Exact comparison is meant, since a held alpha repeats the same value. Alphas 0, 0, 0.03
        // give values {0, 0.03} and frames {2, 1}; the two vectors keep equal length.
        if (!values.empty() && values.back() == alpha) {
            ++frames.back();
            return;
        }
        values.push_back(alpha);
        frames.push_back(1);
    }
};

class HidableUiTest : public ::testing::Test {
protected:
    HidableUiTest() {
        engine::RectTransform& rect = scene.AddRect("Toast");
        group = rect.gameObject()->AddComponent<engine::CanvasGroup>();
        hidable = rect.gameObject()->AddComponent<HidableUi>();
        hidable->canvasGroup = group;
        // Called by hand, with no container, and after canvasGroup is assigned, because it is the
        // step that leaves the element hidden.
        hidable->Construct();
    }
    ~HidableUiTest() override { engine::Time::ResetForTests(); }

    // From the alpha now on.
    AlphaTrace Run(int frames) {
        AlphaTrace trace;
        // The alpha before the first step is noted too, so a run of n frames takes n + 1 samples.
        trace.Note(group->Alpha());
        for (int i = 0; i < frames; ++i) {
            scene.Step();
            trace.Note(group->Alpha());
        }
        return trace;
    }

    engine::UiTestScene scene;
    engine::CanvasGroup* group = nullptr;
    HidableUi* hidable = nullptr;
};

TEST_F(HidableUiTest, ATemporaryShowFadesInOnRealTimeHoldsOnGameTimeAndFadesOut) {
    EXPECT_EQ(group->Alpha(), 0.0F) << "hidden once injected";
    hidable->TemporaryShow(2.0F);
    // Four seconds cover about 34 frames in, 120 held and 34 out, and leave some fifty at zero to
    // show that the element stays hidden.
    const AlphaTrace trace = Run(60 * 4);
    // In: 34 values up to 1; held 2 s; out: 34 values down to 0, which then stays.
    ASSERT_EQ(trace.values.size(), 34U + 33U + 1U) << "0.03 steps each way, 1 shared";
    // The first step is taken before the trace begins, so it starts at 0.03. After 33 steps the
    // alpha is 0.99, and the 34th is cut off at 1, which is index 33.
    EXPECT_EQ(trace.values[33], 1.0F);
    EXPECT_EQ(trace.values.back(), 0.0F);
    for (std::size_t i = 0; i + 1 < trace.values.size(); ++i) {
        // Index 33 is the hold, and the loop bound leaves out the final zero; both last many
        // frames.
        if (i != 33) {
            EXPECT_EQ(trace.frames[i], 1) << "one step per frame at 60 frames a second, " << i;
        }
    }
    EXPECT_NEAR(trace.frames[33], 120, 2) << "two seconds at one";
}

TEST_F(HidableUiTest, WhileTheGameIsPausedATemporaryShowStaysShown) {
    engine::Time::SetTimeScale(0.0F);
    hidable->TemporaryShow(2.0F);
    // At 60 frames a second this is ten seconds, far beyond the two-second hold, which does not
    // run out at time scale zero.
    const AlphaTrace trace = Run(600);
    EXPECT_EQ(trace.values.size(), 34U);
    EXPECT_EQ(trace.values.back(), 1.0F);
}

TEST_F(HidableUiTest, HideOnAHiddenElementJumpsToShownAndFadesOut) {
    hidable->Hide();
    EXPECT_EQ(group->Alpha(), 0.97F) << "the first step from 1";
    const AlphaTrace trace = Run(60);
    EXPECT_EQ(trace.values.back(), 0.0F);
    // From 0.97 down, the 33rd value is 0.01 and the 34th is cut off at 0.
    EXPECT_EQ(trace.values.size(), 34U);
}

// Three rows of 100 in a vertical layout; the middle one collapses on a linear curve.
TEST(UiAnimationsTest, AShrinkClosesTheLayoutUpFrameByFrameAndEndsOnce) {
    engine::UiTestScene scene;
    engine::RectTransform& list = scene.AddRect("List");
    list.SetSizeDelta({300.0F, 300.0F});
    auto* layout = list.gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    engine::HorizontalOrVerticalLayoutGroup::Settings settings;
    // With expansion on, the group would hand the height freed by the shrinking row back to the
    // rows, and the last one would not simply move up by 100.
    settings.childForceExpandHeight = false;
    settings.childForceExpandWidth = false;
    layout->SetSettings(settings);
    std::vector<engine::RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform& row = scene.AddRect("Row", &list);
        row.SetSizeDelta({300.0F, 100.0F});
        rows.push_back(&row);
    }
    auto* group = rows[1]->gameObject()->AddComponent<engine::CanvasGroup>();
    // One step lets the layout place the rows before the starting position is read.
    scene.Step();
    const float below = rows[2]->AnchoredPosition().y;
    int ends = 0;
    UiAnimationsExtensions::PlayVerticalShrinkAnimation(*rows[1], *group,
                                                        engine::AnimationCurve::Linear(0, 0, 1, 1),
                                                        {1.0F, 0.0F}, 0.2F, [&ends] { ++ends; });
    engine::Time::SetTimeScale(0.0F);
    std::vector<float> climbs;
    // Fifteen frames are 0.25 seconds, a little more than the 0.2 second shrink, so the end
    // callback also gets a chance to fire twice. Index 5 is about halfway, at 0.1 seconds.
    for (int frame = 0; frame < 15; ++frame) {
        scene.Step();
        climbs.push_back(rows[2]->AnchoredPosition().y);
    }
    EXPECT_GT(climbs[5], below) << "moving while the shrink runs";
    EXPECT_LT(climbs[5], below + 100.0F);
    EXPECT_FLOAT_EQ(climbs.back(), below + 100.0F);
    EXPECT_EQ(rows[1]->SizeDelta(), (engine::Vector2{300.0F, 0.0F}));
    EXPECT_EQ(group->Alpha(), 0.0F);
    EXPECT_EQ(rows[1]->LocalScale().z, 0.0F);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game

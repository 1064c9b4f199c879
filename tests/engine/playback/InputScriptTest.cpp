/*
 * Checks that text scripts of timed input are parsed into steps, or refused with an error, and
 * that feeding them frame by frame drives the static Input state. The parsing tests compare the
 * error text and step list of InputScript directly. The fixture tests build a small canvas, parse
 * a script against it, and call FeedAfterFrame before stepping the scene, so taps resolve to
 * points on live UI elements. What Input then reports is compared per frame. As Input is shared
 * between tests, the fixture resets it when it is torn down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/playback/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using Action = InputScript::Action;

// The first row has a good line before the bad one, so it also shows that one bad line discards
// the steps already read. Frame numbers stop at 100000000, so 100000001 is refused both alone and
// as the end of a range. In "5 tap-at 0 0" both fractions read well and only the path is missing,
// so it gets the message of tap; in "5 tap-at 0.5 Canvas/Button" the second fraction fails, so it
// gets that of tap-at.
TEST(InputScript, ALineThatDoesNotReadIsRefusedByFileAndLineWithNoSteps) {
    const struct {
        const char* text;
        // Compared in full, so the file name, the line number counted from 1 and the wording are
        // all fixed by the test.
        const char* error;
    } cases[] = {
        {"10 axis Vertical 1\n50-20 stick 0 1",
         "s.input:2: a frame range <first>-<last> of frames from 0 to 100000000, the last not "
         "before the first, comes first"},
        {"0-100000001 stick 0 1",
         "s.input:1: a frame range <first>-<last> of frames from 0 to 100000000, the last not "
         "before the first, comes first"},
        {"20-50 stick 0 1.5", "s.input:1: stick needs an x and a y from -1 to 1"},
        {"20-50 stick 0", "s.input:1: stick needs an x and a y from -1 to 1"},
        {"20-50 axis Vertical 1", "s.input:1: a frame range takes only \"stick\""},
        {"20-50 stick 0 1 0", "s.input:1: unexpected \"0\" after the step"},
        {"-5 touch-up", "s.input:1: a frame number from 0 to 100000000 comes first"},
        {"100000001 touch-up", "s.input:1: a frame number from 0 to 100000000 comes first"},
        {"5x touch-up", "s.input:1: a frame number from 0 to 100000000 comes first"},
        {"5 touch-move 1 nan", "s.input:1: touch-move needs a finite x and y"},
        {"5 touch-down 1 2px", "s.input:1: touch-down needs a finite x and y"},
        {"5 tap", "s.input:1: tap needs the path of a UI element"},
        {"5 tap-at 0 0", "s.input:1: tap needs the path of a UI element"},
        {"5 tap-at 0.5 Canvas/Button",
         "s.input:1: tap-at needs an x and a y from 0 to 1 across the element, then its path"},
        {"5 tap-at 0.5 1.25 Canvas/Button",
         "s.input:1: tap-at needs an x and a y from 0 to 1 across the element, then its path"},
        {"5 axis Jump 1", "s.input:1: axis needs Horizontal or Vertical"},
        {"5 axis Vertical -1.01", "s.input:1: axis needs a value from -1 to 1"},
        {"5 jump", "s.input:1: unknown action \"jump\""},
        {"5 touch-up now", "s.input:1: unexpected \"now\" after the step"},
        // Comments and blank lines still count as lines.
        {"# a comment\n\n \t\r\n5 jump", "s.input:4: unknown action \"jump\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const InputScript script = InputScript::Parse(c.text, "s.input");
        EXPECT_EQ(script.Error(), c.error);
        EXPECT_THAT(script.Steps(), ::testing::IsEmpty());
    }
}

TEST(InputScript, AScriptPastItsSizeOrMissingIsRefusedByName) {
    // A run of '#' is one long comment, so its content cannot be refused and only the size is
    // under test. Exactly kMaxBytes passes; one byte more does not.
    EXPECT_EQ(InputScript::Parse(std::string(InputScript::kMaxBytes, '#'), "full.input").Error(),
              "");
    EXPECT_EQ(InputScript::Parse(std::string(InputScript::kMaxBytes + 1, '#'), "big.input").Error(),
              "big.input: larger than 1048576 bytes");

    // A folder of its own under the test temp directory, so that the remove_all at the end deletes
    // nothing else.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "input-script-size";
    std::filesystem::create_directories(folder);
    const std::filesystem::path big = folder / "big.input";
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file before Load reads it.
    std::ofstream(big) << std::string(InputScript::kMaxBytes + 1, '#');
    // Load reports the whole path it was given, and no line number, since the refusal concerns the
    // file as a whole.
    EXPECT_EQ(InputScript::Load(big).Error(), big.string() + ": larger than 1048576 bytes");
    EXPECT_EQ(InputScript::Load(folder / "none.input").Error(),
              (folder / "none.input").string() + ": cannot be read");
    std::filesystem::remove_all(folder);
}

// The fields of a parsed step that are compared. The axis field also carries the element path of a
// tap, and is empty for a lift.
struct ExpectedStep {
    long long frame;
    Action action;
    std::string axis;
    float value;
};

TEST(InputScript, StickRangesAndTapsBecomeTheirPressAndRelease) {
    // One stick range becomes four axis steps: both axes set at frame 10 and both zeroed at 20.
    // The tap at 30 adds its lift at 31, which comes before the axis step of frame 31 because the
    // tap's line stands earlier. The path holds a space, so it runs past the first word.
    const InputScript script = InputScript::Parse(
        "10-20 stick 0.5 -1\n30 tap UI/Dialogs/Some Dialog/Card[1]\n31 axis Horizontal 0.25\n",
        "s.input");
    ASSERT_EQ(script.Error(), "");
    const ExpectedStep expected[] = {
        {10, Action::Axis, "Horizontal", 0.5F},
        {10, Action::Axis, "Vertical", -1.0F},
        {20, Action::Axis, "Horizontal", 0.0F},
        {20, Action::Axis, "Vertical", 0.0F},
        {30, Action::Tap, "UI/Dialogs/Some Dialog/Card[1]", 0.0F},
        {31, Action::TapLift, "", 0.0F},
        {31, Action::Axis, "Horizontal", 0.25F},
    };
    // Stops the test on a mismatch, since the loop below indexes the steps by the expected count.
    ASSERT_EQ(script.Steps().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const InputScript::Step& step = script.Steps()[i];
        EXPECT_EQ(step.frame, expected[i].frame);
        EXPECT_EQ(step.action, expected[i].action);
        EXPECT_EQ(step.axis, expected[i].axis);
        EXPECT_FLOAT_EQ(step.value, expected[i].value);
    }
}

// On a 1920 x 1080 overlay canvas: a panel in the middle holding two same-named buttons and an
// inactive one.
class InputScriptFeed : public ::testing::Test {
protected:
    InputScriptFeed() {
        RectTransform& panel = scene.AddRect("Panel");
        // Offsets are from the canvas centre (960, 540), so this button's middle is at (660, 540)
        // and the second's at (1160, 440). A bare name finds the first of the two; "Button[1]"
        // finds the second.
        scene.AddImageRect("Button", {-300, 0}, {100, 40}, &panel);
        secondButton = &scene.AddImageRect("Button", {200, -100}, {200, 80}, &panel);
        scene.AddImageRect("Hidden", {0, 0}, {50, 50}, &panel).gameObject()->SetActive(false);
        scene.Step();
    }
    ~InputScriptFeed() override { Input::ResetForTests(); }

    // What the input reads after a frame.
    struct Read {
        int touches;
        Vector2 position;
        TouchPhase phase;
        float horizontal;
        float vertical;
    };
    // With no touch down, a default Touch stands in for it. Its phase equals Began, which is why
    // expected rows with zero touches list Began; it does not mean that a touch started.
    Read Now() const {
        const Touch touch = Input::TouchCount() > 0 ? Input::GetTouch(0) : Touch{};
        return {Input::TouchCount(), touch.position, touch.phase, Input::GetAxis("Horizontal"),
                Input::GetAxis("Vertical")};
    }

    UiTestScene scene;
    RectTransform* secondButton = nullptr;
};

TEST_F(InputScriptFeed, EachFrameFeedsItsStepsAndReportsItsTaps) {
    InputScript script = InputScript::Parse(
        "0 tap Canvas/Panel/Button[1]\n"
        "0 tap Canvas/Panel/Hidden\n"
        "0 tap Canvas/Panel/Button[2]\n"
        "0 tap Canvas/Nowhere\n"
        "1-3 stick -0.5 1\n"
        "2 tap Canvas/Panel/Button\n"
        "4 touch-down 10 20\n"
        "5 touch-move 30 40\n"
        "6 touch-up\n"
        "8 touch-down 50 60\n"
        "9 tap Canvas/Nowhere\n"
        "11 touch-up\n"
        // Out of frame order, and with a CRLF line end: each lift still pairs with its own tap.
        "14 tap Canvas/Panel/Button\r\n"
        "13 tap Canvas/Nowhere\n"
        // Aimed off the middle: a quarter across the second button, at its top edge.
        "16 tap-at 0.25 1 Canvas/Panel/Button[1]\n",
        "s.input");
    ASSERT_EQ(script.Error(), "");
    using Tap = InputScript::TapResult;
    // The point reported for a tap that finds no element to press: an inactive one, an index past
    // the last match, or a name that does not exist.
    const std::optional<Vector2> none;
    // The row index is the frame number fed. The stick range 1-3 reads -0.5 and 1 in rows 1 and 2
    // and zero in row 3, so its last frame is the release. For the tap-at in row 16, the button is
    // 200 x 80 around (1160, 440): x is 1060 + 0.25 * 200 = 1110 and y is 400 + 1 * 80 = 480.
    const struct {
        std::vector<Tap> taps;
        Read read;
    } frames[] = {
        {{{"Canvas/Panel/Button[1]", Vector2(1160, 440)},
          {"Canvas/Panel/Hidden", none},
          {"Canvas/Panel/Button[2]", none},
          {"Canvas/Nowhere", none}},
         {1, {1160, 440}, TouchPhase::Began, 0, 0}},
        {{}, {1, {1160, 440}, TouchPhase::Ended, -0.5F, 1}},
        {{{"Canvas/Panel/Button", Vector2(660, 540)}},
         {1, {660, 540}, TouchPhase::Began, -0.5F, 1}},
        {{}, {1, {660, 540}, TouchPhase::Ended, 0, 0}},
        {{}, {1, {10, 20}, TouchPhase::Began, 0, 0}},
        {{}, {1, {30, 40}, TouchPhase::Moved, 0, 0}},
        {{}, {1, {30, 40}, TouchPhase::Ended, 0, 0}},
        {{}, {0, {}, TouchPhase::Began, 0, 0}},
        {{}, {1, {50, 60}, TouchPhase::Began, 0, 0}},
        // A tap that finds nothing leaves the held touch down, on its frame and the next.
        {{{"Canvas/Nowhere", none}}, {1, {50, 60}, TouchPhase::Stationary, 0, 0}},
        {{}, {1, {50, 60}, TouchPhase::Stationary, 0, 0}},
        {{}, {1, {50, 60}, TouchPhase::Ended, 0, 0}},
        {{}, {0, {}, TouchPhase::Began, 0, 0}},
        {{{"Canvas/Nowhere", none}}, {0, {}, TouchPhase::Began, 0, 0}},
        {{{"Canvas/Panel/Button", Vector2(660, 540)}}, {1, {660, 540}, TouchPhase::Began, 0, 0}},
        {{}, {1, {660, 540}, TouchPhase::Ended, 0, 0}},
        {{{"Canvas/Panel/Button[1]", Vector2(1110, 480)}},
         {1, {1110, 480}, TouchPhase::Began, 0, 0}},
        {{}, {1, {1110, 480}, TouchPhase::Ended, 0, 0}},
    };
    for (long long frame = 0; frame < static_cast<long long>(std::size(frames)); ++frame) {
        SCOPED_TRACE(frame);
        const auto& expected = frames[frame];
        // Taps are reported only on the frame they press; the lift one frame later yields no
        // result, hence the empty lists in the rows after a tap.
        const std::vector<Tap> taps = script.FeedAfterFrame(frame, scene.GetWorld());
        ASSERT_EQ(taps.size(), expected.taps.size());
        for (std::size_t i = 0; i < taps.size(); ++i) {
            EXPECT_EQ(taps[i].path, expected.taps[i].path);
            EXPECT_EQ(taps[i].point, expected.taps[i].point) << taps[i].path;
        }
        // The step must come between feeding and reading: each row describes the input as seen by
        // the frame after the feed.
        scene.Step();
        const Read read = Now();
        EXPECT_EQ(read.touches, expected.read.touches);
        EXPECT_EQ(read.position, expected.read.position);
        EXPECT_EQ(read.phase, expected.read.phase);
        EXPECT_FLOAT_EQ(read.horizontal, expected.read.horizontal);
        EXPECT_FLOAT_EQ(read.vertical, expected.read.vertical);
    }
}

// A tap names what its touch reaches first when something else lies over the element: an
// object drawn later over it, by its path (with the index a script would use). Not the
// element's own children, nor an object over it that hands the press to the same control.
TEST_F(InputScriptFeed, ATapNamesWhatLiesOverItsElement) {
    // A child in the middle of the second button, right under the tap point.
    scene.AddImageRect("Icon", {0, 0}, {20, 20}, secondButton);
    RectTransform& toggle = scene.AddImageRect("Toggle", {400, 300}, {100, 100});
    toggle.gameObject()->AddComponent<Toggle>();
    scene.AddImageRect("Badge", {0, 0}, {40, 40}, &toggle);
    // Same centre as the badge but added after it, so it lies over the badge while still belonging
    // to the toggle.
    scene.AddImageRect("Arrow", {0, 0}, {60, 60}, &toggle);
    scene.AddImageRect("Cover", {-500, 300}, {10, 10});
    // Added to the canvas after the panel, at the first button's place and larger than it (120 x
    // 60 over 100 x 40), so it covers the tap point. The earlier cover sits far off, and makes
    // this one need the index 1 in its path.
    scene.AddImageRect("Cover", {-300, 0}, {120, 60});
    scene.Step();
    InputScript script = InputScript::Parse(
        "0 tap Canvas/Panel/Button\n"
        "0 tap Canvas/Panel/Button[1]\n"
        "0 tap Canvas/Cover\n"
        "0 tap Canvas/Toggle/Badge\n",
        "s.input");
    ASSERT_EQ(script.Error(), "");
    const std::vector<InputScript::TapResult> taps = script.FeedAfterFrame(0, scene.GetWorld());
    // The checks below index the results in script order, one per tap line.
    ASSERT_EQ(taps.size(), 4U);
    EXPECT_EQ(taps[0].landsOn, "Canvas/Cover[1]") << "the second cover lies over the button";
    EXPECT_EQ(taps[1].landsOn, "") << "its own icon is the button's";
    EXPECT_EQ(taps[2].landsOn, "") << "nothing lies over the first cover";
    EXPECT_EQ(taps[3].landsOn, "") << "the arrow over the badge presses the same toggle";
}

}  // namespace
}  // namespace engine

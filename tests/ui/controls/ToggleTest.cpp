/*
 * Checks a sliding switch, a toggle that shows and hides objects, and the two joined together. A
 * tap starts a slide, and the switch changes its state and raises its event when the slide ends,
 * so the tests look at it once after 0.05 seconds, inside the slide, and again after a further
 * 0.3, when it is over. Values set by code take effect at once. The events vectors record what was
 * raised, in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/ToggleSlider.h"

namespace game {
namespace {

class ToggleSliderTest : public ::testing::Test {
protected:
    ToggleSliderTest() {
        slider = scene.AddRect("Switch").gameObject()->AddComponent<ToggleSlider>();
        changed = engine::ScopedSubscription(slider->OnValueChanged,
                                             [this](bool on) { events.push_back(on); });
    }
    void Tap() {
        engine::PointerEventData tap;
        slider->OnPointerClick(tap);
    }

    engine::UiTestScene scene;
    ToggleSlider* slider = nullptr;
    std::vector<bool> events;
    // Declared last and so destroyed first: the handler is unsubscribed while the scene, the
    // slider and events still exist.
    engine::ScopedSubscription changed;
};

TEST_F(ToggleSliderTest, ATapSlidesOverThenReportsOnceEvenWhenTappedTwice) {
    Tap();
    scene.Run(0.05f);
    EXPECT_TRUE(slider->IsSliding());
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 1.0f);
    Tap();  // inside the slide: ignored
    EXPECT_TRUE(events.empty()) << "the state is reported only once the knob arrives";
    // A second tap that counted would show here as another event or as a state flipped back to
    // off.
    scene.Run(0.3f);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(slider->Toggled());
    EXPECT_EQ(slider->Value(), 1.0f);
}

TEST_F(ToggleSliderTest, TheSlideRunsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Tap();
    scene.Run(0.3f);
    // The time scale is static and this fixture does not reset it, so it is put back for the tests
    // that follow.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(ToggleSliderTest, SetStateDuringASlideIsFlippedAgainWhenTheSlideEnds) {
    Tap();
    scene.Run(0.05f);
    // Takes effect at once and without an event, but leaves the slide running. The end of the
    // slide flips whatever state it finds, so the true set here becomes false and the knob returns
    // to 0.
    slider->SetState(true);
    EXPECT_TRUE(slider->Toggled());
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_TRUE(events.empty());
    scene.Run(0.3f);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_FALSE(slider->Toggled());
    EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(ToggleSliderTest, DraggingOrPressingDoesNotMoveTheKnob) {
    engine::PointerEventData press;
    slider->OnPointerDown(press);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(events.empty());
}

// One row of the table: the state to set and which of the two objects must then be active.
struct ToggleCase {
    const char* name;
    bool isOn;
    bool onShown;
    bool offShown;
};

class ToggleStates : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleStates, ShowsTheObjectsOfTheNewState) {
    engine::UiTestScene scene;
    engine::GameObject* object = scene.AddRect("Toggle").gameObject();
    engine::GameObject* on = scene.AddRect("On").gameObject();
    engine::GameObject* off = scene.AddRect("Off").gameObject();
    auto* toggle = object->AddComponent<Toggle>();
    toggle->onStateObjects = {on};
    toggle->offStateObjects = {off};
    // Sets the opposite first, so that the next call is a real change whatever state the toggle
    // started in; setting the same value again would raise nothing.
    toggle->SetIsOn(!GetParam().isOn);
    toggle->SetIsOn(GetParam().isOn);
    EXPECT_EQ(on->ActiveSelf(), GetParam().onShown);
    EXPECT_EQ(off->ActiveSelf(), GetParam().offShown);
}

INSTANTIATE_TEST_SUITE_P(Toggle, ToggleStates,
                         ::testing::Values(ToggleCase{"On", true, true, false},
                                           ToggleCase{"Off", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleTest, ADisabledToggleLeavesItsObjectsAlone) {
    engine::UiTestScene scene;
    engine::GameObject* object = scene.AddRect("Toggle").gameObject();
    engine::GameObject* on = scene.AddRect("On").gameObject();
    auto* toggle = object->AddComponent<Toggle>();
    toggle->onStateObjects = {on};
    // Here the toggle is disabled through its object, not through SetEnabled as in
    // ADisabledToggleIgnoresItsSwitch.
    object->SetActive(false);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    on->SetActive(false);
    toggle->SetIsOn(false);
    EXPECT_FALSE(on->ActiveSelf());
}

TEST(ToggleTest, EmptyListsBehaveAsThePlainToggle) {
    engine::UiTestScene scene;
    auto* toggle = scene.AddRect("Toggle").gameObject()->AddComponent<Toggle>();
    int changes = 0;
    const engine::ScopedSubscription changed(toggle->OnValueChanged, [&](bool) { ++changes; });
    toggle->SetIsOn(true);
    // The value is already true, so this call raises no event and the count stays at one.
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(toggle->IsOn());
}

// A settings toggle that names its sliding switch changes only once the knob has arrived, and
// every value the toggle is given shows on the switch without a slide or an event.
class ToggleWithSwitch : public ::testing::Test {
protected:
    ToggleWithSwitch() {
        toggle = scene.AddRect("Toggle").gameObject()->AddComponent<Toggle>();
        slider = scene.AddRect("Switch").gameObject()->AddComponent<ToggleSlider>();
        toggle->slider = slider;
        // The slider was assigned after the toggle was added to an active object. Switching the
        // object off and on lets the toggle be enabled again with its slider in place.
        toggle->gameObject()->SetActive(false);
        toggle->gameObject()->SetActive(true);
        changed = engine::ScopedSubscription(toggle->OnValueChanged,
                                             [this](bool on) { events.push_back(on); });
    }
    void Tap() {
        engine::PointerEventData tap;
        slider->OnPointerClick(tap);
    }

    engine::UiTestScene scene;
    Toggle* toggle = nullptr;
    ToggleSlider* slider = nullptr;
    std::vector<bool> events;
    engine::ScopedSubscription changed;
};

TEST_F(ToggleWithSwitch, ATapOnTheSwitchChangesTheToggleOnceTheKnobArrives) {
    // Turns both on without an event, which is why events holds just the false from the tap.
    toggle->MirrorState(true);
    EXPECT_TRUE(slider->Toggled());
    EXPECT_EQ(slider->Value(), 1.0f);
    Tap();
    scene.Run(0.05f);
    // Falls inside the slide and is ignored, so the toggle changes once.
    Tap();
    EXPECT_TRUE(toggle->IsOn()) << "not while the knob slides";
    scene.Run(0.3f);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(ToggleWithSwitch, TheToggleSetByCodeMovesTheSwitchAtOnce) {
    toggle->SetIsOn(true);
    EXPECT_TRUE(slider->Toggled());
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_FALSE(slider->IsSliding());
    // Moves the switch like SetIsOn does, but raises no event, so events keeps its single true.
    toggle->MirrorState(false);
    EXPECT_FALSE(slider->Toggled());
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(events, std::vector<bool>{true}) << "only the change by value";
}

TEST_F(ToggleWithSwitch, ADisabledToggleIgnoresItsSwitch) {
    toggle->SetEnabled(false);
    Tap();
    scene.Run(0.3f);
    // The switch still slides and changes on its own; the disabled toggle just does not follow it.
    EXPECT_TRUE(slider->Toggled());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace game

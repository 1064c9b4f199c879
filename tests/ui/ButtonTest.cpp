/*
 * Drives buttons with simulated touches and checks the order of their events, their scale, canvas
 * group, sprite and click sounds under different animation components. MakeButton builds the
 * object and subscribes to its three events, which append to one shared list; tests press, hold
 * and release through the scene's gestures and let time pass with scene.Run. With a scaling
 * animation the release event waits for the scale-up, so frames must run before it is expected,
 * and it follows the click; without an animation it comes at once, before the click. The last
 * tests cover a button that clicks on pointer down and one that flies a copy before it appears.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/AppearingButton.h"
#include "ui/core/Button.h"
#include "ui/core/ButtonClickOnPointerDown.h"
#include "ui/core/DefaultButtonAnimation.h"
#include "ui/core/UIButtonAnimation.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Picks the animation component MakeButton adds; None adds none, which leaves the button to raise
// its events directly.
enum class Look { None, Default, SpriteSwitch, Quick, DefaultWithoutGroup };

// A 400 x 400 button in the middle of the 1920 x 1080 screen; its events go into `events`.
class ButtonTest : public UiFixture {
protected:
    // Builds the button in the screen's middle, or under the given parent. The image, group and
    // animation are added before the Button, so they are already on the object when it arrives. A
    // second call puts another button on the same spot, so a test destroys the first one before it
    // touches the next.
    Button& MakeButton(Look look, engine::RectTransform* parent = nullptr) {
        Button* button = nullptr;
        engine::GameObject& object = Make(
            "Button",
            [&](engine::GameObject& o) {
                o.AddComponent<engine::Image>();
                o.AddComponent<engine::CanvasGroup>();
                if (look == Look::Default) {
                    o.AddComponent<DefaultButtonAnimation>();
                } else if (look == Look::SpriteSwitch) {
                    o.AddComponent<SpriteSwitchButton>();
                } else if (look == Look::Quick) {
                    o.AddComponent<UIButtonAnimation>()->image = o.GetComponent<engine::Image>();
                    o.transform()->SetLocalScale({2, 2, 2});  // its rest scale
                } else if (look == Look::DefaultWithoutGroup) {
                    o.AddComponent<DefaultButtonAnimationNoCanvasGroup>();
                }
                button = o.AddComponent<Button>();
            },
            parent);
        dynamic_cast<engine::RectTransform*>(object.transform())->SetSizeDelta({400, 400});
        // The handlers write to the fixture's list, so events of several buttons in one test end
        // up together; tests clear the list between phases.
        button->OnImpressed.Subscribe([this] { events.push_back("impressed"); });
        button->OnRelease.Subscribe([this] { events.push_back("release"); });
        button->OnClick.Subscribe([this] { events.push_back("click"); });
        return *button;
    }
    engine::PointerGestures& Pointer() { return scene.Gestures(); }

    // Half of 1920 x 1080, so a touch here lands on a button made without a parent.
    const engine::Vector2 centre{960, 540};
    std::vector<std::string> events;
};

TEST_F(ButtonTest, TapWithoutAnimationPressesReleasesAndClicks) {
    Button& button = MakeButton(Look::None);
    Pointer().Press(centre);
    EXPECT_THAT(events, ElementsAre("impressed"));
    EXPECT_TRUE(button.HeldDown());
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), button.gameObject());
    Pointer().Release();
    EXPECT_THAT(events, ElementsAre("impressed", "release", "click"));
    EXPECT_FALSE(button.HeldDown());
}

TEST_F(ButtonTest, ShortTapWithDefaultAnimationClicksAtOnceAndReleasesAfterTheScaleUp) {
    Button& button = MakeButton(Look::Default);
    Pointer().Press(centre);
    // Too short for the scale-down to finish, so "impressed" is not raised, yet the tap still
    // clicks on release.
    Pointer().Hold(0.05f);
    Pointer().Release();
    EXPECT_THAT(events, ElementsAre("click"));  // the press scale never finished
    EXPECT_EQ(sounds.Clicks(), 1);
    scene.Run(0.1f);
    EXPECT_THAT(events, ElementsAre("click", "release"));
    EXPECT_EQ(button.transform()->LocalScale(), engine::Vector3::one);
    EXPECT_EQ(sounds.Clicks(), 1);

    // A long press finishes its scale-down first.
    events.clear();
    Pointer().Press(centre);
    // Long enough for the scale-down, which ends at 0.9 of the full size and raises "impressed"
    // while the finger is still down.
    Pointer().Hold(0.2f);
    EXPECT_THAT(events, ElementsAre("impressed"));
    EXPECT_NEAR(button.transform()->LocalScale().x, 0.9f, 1e-4f);
    Pointer().Release();
    scene.Run(0.15f);
    EXPECT_THAT(events, ElementsAre("impressed", "click", "release"));
    EXPECT_EQ(sounds.Clicks(), 2);
}

TEST_F(ButtonTest, QuickAnimationScalesFromItsRestScaleOnUnscaledTimeWithoutSound) {
    Button& button = MakeButton(Look::Quick);
    engine::Time::SetTimeScale(0.0f);  // a paused game still animates its buttons
    Pointer().Press(centre);
    Pointer().Hold(0.1f);
    EXPECT_THAT(events, ElementsAre("impressed"));
    // 90 % of the rest scale of 2, not of 1: the animation must multiply the scale it found, and
    // the release must return to 2.
    EXPECT_NEAR(button.transform()->LocalScale().x, 1.8f, 1e-4f);
    Pointer().Release();
    EXPECT_THAT(events, ElementsAre("impressed", "click"));
    scene.Run(0.1f);
    EXPECT_THAT(events, ElementsAre("impressed", "click", "release"));
    EXPECT_NEAR(button.transform()->LocalScale().x, 2.0f, 1e-4f);

    // A tap shorter than the press: the release stops the press without completing it.
    events.clear();
    Pointer().Press(centre);
    Pointer().Hold(0.02f);
    Pointer().Release();
    scene.Run(0.1f);
    EXPECT_THAT(events, ElementsAre("click", "release"));
    EXPECT_EQ(sounds.Clicks(), 0);
    // The time scale is engine-wide, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ButtonTest, QuickAnimationShowsItsOwnSpriteWhenNotInteractable) {
    Button& button = MakeButton(Look::Quick);
    auto* look = button.GetComponent<UIButtonAnimation>();
    look->defaultSprite = engine::AssetRef<engine::Sprite>(
        "on", std::make_shared<engine::Sprite>(engine::Sprite{"on", {10, 10}}));
    look->nonInteractableSprite = engine::AssetRef<engine::Sprite>(
        "off", std::make_shared<engine::Sprite>(engine::Sprite{"off", {10, 10}}));
    const auto* group = button.GetComponent<engine::CanvasGroup>();
    button.SetInteractable(false);
    EXPECT_EQ(button.GetImage()->GetSprite(), look->nonInteractableSprite.Shared());
    EXPECT_FALSE(group->Interactable());
    // The sprite shows the disabled state here, so the group stops being interactable without
    // fading, unlike the default animation's 0.6.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    button.SetInteractable(true);
    EXPECT_EQ(button.GetImage()->GetSprite(), look->defaultSprite.Shared());
    EXPECT_TRUE(group->Interactable());
}

TEST_F(ButtonTest, DefaultAnimationWithoutGroupPressesLikeTheDefaultAndLeavesTheGroupAlone) {
    Button& button = MakeButton(Look::DefaultWithoutGroup);
    Pointer().Press(centre);
    Pointer().Hold(0.2f);
    EXPECT_NEAR(button.transform()->LocalScale().x, 0.9f, 1e-4f);
    Pointer().Release();
    scene.Run(0.15f);
    EXPECT_THAT(events, ElementsAre("impressed", "click", "release"));
    EXPECT_EQ(sounds.Clicks(), 1);

    // This variant must not touch the group even though the object has one: alpha, interactable
    // and raycast blocking all keep their values.
    const auto* group = button.GetComponent<engine::CanvasGroup>();
    button.SetInteractable(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(ButtonTest, DraggingAHundredPixelsCancelsTheClick) {
    struct Case {
        const char* name;
        Look look;
        float distance;
        std::vector<std::string> events;
        int sounds;
    };
    // The limit is inclusive: 99 px still clicks, 100 px does not. Without an animation a
    // cancelled press gives no release event either; with the default one it still scales back, so
    // "release" and one sound remain but "click" is missing.
    const Case cases[] = {
        {"99 px, no animation", Look::None, 99, {"impressed", "release", "click"}, 0},
        {"100 px, no animation", Look::None, 100, {"impressed"}, 0},
        {"99 px, default animation", Look::Default, 99, {"impressed", "click", "release"}, 1},
        {"100 px, default animation", Look::Default, 100, {"impressed", "release"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        sounds.played.clear();
        Button& button = MakeButton(c.look);
        Pointer().Press(centre);
        // Lets the scale-down finish before the drag, so "impressed" comes first in every row and
        // the distance alone decides the rest.
        Pointer().Hold(0.2f);
        // The button reaches 200 px to each side of the centre, so even 100 px leaves the pointer
        // on it: the distance cancels the click, not leaving the button.
        Pointer().MoveTo(centre + engine::Vector2(c.distance, 0));
        if (c.look == Look::Default && c.distance >= 100) {
            EXPECT_EQ(sounds.Clicks(), 1);  // the release starts at the 100 px mark
        }
        Pointer().Release();
        scene.Run(0.2f);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(sounds.Clicks(), c.sounds);
        // Removes this row's button, so the next row's is the one under the pointer.
        button.gameObject()->Destroy();
    }
}

TEST_F(ButtonTest, NonInteractableButtonIgnoresThePointerAndFadesItsGroup) {
    // Without an animation nothing switches off the group's raycasts, so the pointer still reaches
    // the disabled button, which has to ignore it itself.
    Button& plain = MakeButton(Look::None);
    plain.SetInteractable(false);
    Pointer().Press(centre);
    Pointer().Release();
    EXPECT_TRUE(plain.HeldDown());  // bookkeeping only; pointer up was ignored entirely
    EXPECT_THAT(events, IsEmpty());
    plain.SetInteractable(true);
    // The held flag left over from the ignored release must not stop a fresh tap from giving the
    // full sequence.
    Pointer().Tap(centre);
    EXPECT_THAT(events, ElementsAre("impressed", "release", "click"));
    plain.gameObject()->Destroy();

    events.clear();
    Button& button = MakeButton(Look::Default);
    button.SetInteractable(false);
    const auto* group = button.GetComponent<engine::CanvasGroup>();
    // The default animation dims the group and stops it from blocking raycasts, so the touch below
    // does not arrive at the button at all.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    Pointer().Tap(centre, 0.2f);  // the group lets the pointer through
    EXPECT_FALSE(button.HeldDown());
    button.SetInteractable(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Pointer().Tap(centre, 0.2f);
    scene.Run(0.2f);
    EXPECT_THAT(events, ElementsAre("impressed", "click", "release"));
}

TEST_F(ButtonTest, SpriteSwitchButtonClicksWithoutPressOrRelease) {
    Button& button = MakeButton(Look::SpriteSwitch);
    auto enabled = std::make_shared<engine::Sprite>(engine::Sprite{"on", {10, 10}});
    auto disabled = std::make_shared<engine::Sprite>(engine::Sprite{"off", {10, 10}});
    auto* look = button.GetComponent<SpriteSwitchButton>();
    look->enabledSprite = enabled;
    look->disabledSprite = disabled;
    // Disabled first and then enabled, so both sprites are seen to be set by the change and not
    // left from the start.
    button.SetInteractable(false);
    EXPECT_EQ(button.GetImage()->GetSprite(), disabled);
    button.SetInteractable(true);
    EXPECT_EQ(button.GetImage()->GetSprite(), enabled);
    // The 0.2 s hold would be enough for "impressed" with the default animation; this component
    // has no press or release phase, so just the click arrives.
    Pointer().Tap(centre, 0.2f);
    scene.Run(0.2f);
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(ButtonTest, ButtonInsideAScrollViewScrollsItAndAPressStopsItsInertia) {
    engine::RectTransform& view = scene.AddImageRect("View", {0, 0}, {600, 600});
    auto* scroll = view.gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = scene.AddRect("Content", &view);
    content.SetSizeDelta({600, 3000});
    scroll->content = &content;
    scroll->horizontal = false;
    // Without limits the content is neither clamped nor pulled back, so the offset and speed
    // checked below come from the swipe alone.
    scroll->movementType = engine::MovementType::Unrestricted;
    // The button is a child of the content, two levels below the scroll rect, and must find it
    // from there.
    Button& button = MakeButton(Look::Default, &content);
    EXPECT_EQ(button.ScrollRectParent(), scroll);

    // Starts on the button and covers 150 px, past the 100 px limit, so the view scrolls and the
    // click is cancelled. 0.1 s is also too short for the press to finish, which is why
    // "impressed" is missing.
    Pointer().Swipe(centre, centre + engine::Vector2(0, 150), 0.1f);
    EXPECT_GT(content.AnchoredPosition().y, 100.0f);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    scene.Run(0.15f);
    EXPECT_THAT(events, ElementsAre("release"));  // the press never completed; no click

    // The button has moved with the content, so its present screen point is asked for; the old
    // centre may no longer hit it.
    Pointer().Press(engine::PointerGestures::ScreenPointOf(*button.gameObject()));
    ASSERT_TRUE(button.HeldDown());  // the press reached the button, not the view
    EXPECT_EQ(scroll->Velocity(), engine::Vector2::zero);
    Pointer().Release();
}

TEST_F(ButtonTest, ClickOnPointerDownNeedsNoRelease) {
    ButtonClickOnPointerDown* button = nullptr;
    Make("Instant", [&](engine::GameObject& o) {
        o.AddComponent<engine::Image>();
        button = o.AddComponent<ButtonClickOnPointerDown>();
    });
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    // The click is counted before the finger lifts, and the release must not add a second one.
    Pointer().Press(centre);
    EXPECT_EQ(clicks, 1);
    Pointer().Release();
    EXPECT_EQ(clicks, 1);
}

// Counts the view updates, so the test can tell that the flight's end refreshes the button exactly
// once.
class CountingAppearingButton : public AppearingButton {
public:
    void UpdateView() override { ++views; }
    int views = 0;
};

TEST_F(ButtonTest, AppearingButtonFliesItsCopyAndBouncesIn) {
    CountingAppearingButton* button = nullptr;
    engine::GameObject& copy = Make("Copy", [](engine::GameObject&) {});
    engine::RectTransform& origin = scene.AddRect("Origin");
    origin.SetAnchoredPosition({-500, -300});
    Make("Appearing",
         [&](engine::GameObject& o) { button = o.AddComponent<CountingAppearingButton>(); });
    button->flyObject = &copy;
    // Hidden beforehand, so the check after Fly shows that the flight itself turns the copy on.
    copy.SetActive(false);
    bool done = false;
    button->Fly(origin, [&] { done = true; });
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_TRUE(button->IsProcessingFly());
    // At 0.7 s the flight is still going, with the copy at full size; the further 0.07 s, 0.77 s
    // in total, takes it past its end, where the callback runs and the copy is hidden again.
    scene.Run(0.7f);
    EXPECT_FALSE(done);
    EXPECT_NEAR(copy.transform()->LocalScale().x, 1.0f, 1e-4f);
    scene.Run(0.07f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(button->IsProcessingFly());
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(button->views, 1);
    EXPECT_NEAR(button->transform()->LocalScale().x, 0.8f, 0.05f);  // the bounce starts small
    // Time for the bounce to settle; the scale must then be exactly one, not merely near it.
    scene.Run(0.5f);
    EXPECT_EQ(button->transform()->LocalScale(), engine::Vector3::one);
}

}  // namespace
}  // namespace game::testing

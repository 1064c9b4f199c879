/*
 * Drives a control with a left and a right tab through forced clicks and direct calls, then checks
 * sizes, places, colours, sibling order, sounds and owner callbacks. The fixture builds its
 * container first, then an informational dialog registered with the shared ui object, then the
 * tabs, which it wires, injects and sets up in that order. Both callbacks append to one record, so
 * a test can tell which side was reported and that nothing was. A test reads state straight after
 * a tap for what is applied at once, and runs the scene 0.4 seconds first for what is animated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/AnimatedTabs.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

using testing::UiFixture;

// Two tabs over a canvas, an informational dialog for their messages, and a record of the
// callbacks the owner gave.
class AnimatedTabsTest : public UiFixture {
protected:
    AnimatedTabsTest() {
        // Bound before Build and before either injection pass, so that the control gets this very
        // fake and a test can raise its events later.
        scope->Bind<ISceneService>().FromInstance(sceneService);
        scope->Build();
        BuildInformationalDialog();
        // The guard lives to the end of the constructor, so buttons, locks, injection and Setup
        // are all in place before it is released.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Tabs");
        tabs = rect.gameObject()->AddComponent<AnimatedTabs>();
        tabs->leftButton = MakeTab("Left", rect);
        tabs->rightButton = MakeTab("Right", rect);
        tabs->rightLock =
            scene.AddRect("RightLock", &rect).gameObject()->AddComponent<engine::Image>();
        tabs->leftLock =
            scene.AddRect("LeftLock", &rect).gameObject()->AddComponent<engine::Image>();
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        // Setup takes the right callback first, although the buttons are made left first. Swapping
        // the two would record "left" for a switch to the right.
        tabs->Setup([this] { calls.push_back("right"); }, [this] { calls.push_back("left"); });
    }
    Button* MakeTab(const std::string& name, engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect(name, &parent);
        auto* button = rect.gameObject()->AddComponent<Button>();
        button->buttonText =
            scene.AddRect(name + "Text", &rect).gameObject()->AddComponent<engine::Text>();
        return button;
    }
    void BuildInformationalDialog() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* info = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
        info->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
        // Message() looks at this one item, so a text shown through another pooled item would go
        // unnoticed by the tests.
        message = item.AddComponent<InfoText>();
        message->text = item.AddComponent<engine::Text>();
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*info);
    }
    // An item that is not active counts as no message, whatever text it still carries from an
    // earlier use.
    std::string Message() const {
        return message->gameObject()->ActiveSelf() ? message->text.Get()->GetText() : "";
    }
    engine::RectTransform& Rect(TabType type) const {
        return *(type == TabType::Left ? tabs->leftButton : tabs->rightButton)
                    .Get()
                    ->GetRectTransform();
    }
    void Tap(TabType type) {
        (type == TabType::Left ? tabs->leftButton : tabs->rightButton).Get()->ForceClick();
    }

    // Declared before the container, so it is destroyed after the container that refers to it.
    test_support::FakeSceneService sceneService;
    std::unique_ptr<engine::DiContainer> scope = container.CreateSubContainer();
    AnimatedTabs* tabs = nullptr;
    InfoText* message = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AnimatedTabsTest, ATapOnTheCurrentTabOnlyPopsIt) {
    // A height of 30 is unlike the resting sizes, so the tap's effect can be seen: the height
    // jumps to 80 at once, then grows to 100.5, while the width stays 450.
    Rect(TabType::Left).SetSizeDelta({450.0f, 30.0f});
    Tap(TabType::Left);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tabs->CurrentTab(), TabType::Left);
    EXPECT_EQ(Rect(TabType::Left).SizeDelta(), (engine::Vector2{450.0f, 80.0f}));
    scene.Run(0.4f);
    EXPECT_NEAR(Rect(TabType::Left).SizeDelta().y, 100.5f, 0.01f);
}

TEST_F(AnimatedTabsTest, ASwitchCallsTheOwnerAndPlaysTheLookOfThatSide) {
    // The state expected once a switch has settled: which callback ran, where both tabs stand and
    // how high they are.
    struct Look {
        TabType tapped;
        const char* call;
        engine::Vector2 left;
        engine::Vector2 right;
        float leftHeight;
        float rightHeight;
    };
    // Not mirror images: each side has its own places.
    const Look right{TabType::Right, "right", {-220.0f, -44.0f}, {220.0f, -50.0f}, 81.8f, 100.5f};
    const Look left{TabType::Left, "left", {-210.0f, -50.0f}, {232.0f, -44.0f}, 100.5f, 81.8f};
    sounds.events.tabSwitch = "tabSwitch";
    // The control starts on the left, so the right has to be tapped first. With the order
    // reversed, the first tap would hit the current tab and leave the record empty for
    // calls.back().
    for (const Look& look : {right, left}) {
        SCOPED_TRACE(look.call);
        Tap(look.tapped);
        scene.Run(0.4f);
        EXPECT_EQ(calls.back(), look.call);
        EXPECT_EQ(tabs->CurrentTab(), look.tapped);
        EXPECT_EQ(Rect(TabType::Left).AnchoredPosition(), look.left);
        EXPECT_EQ(Rect(TabType::Right).AnchoredPosition(), look.right);
        EXPECT_NEAR(Rect(TabType::Left).SizeDelta().y, look.leftHeight, 0.01f);
        EXPECT_NEAR(Rect(TabType::Right).SizeDelta().y, look.rightHeight, 0.01f);
        const bool leftSelected = look.tapped == TabType::Left;
        // The green channel alone tells the looks apart: 1.0 for the selected tab's text, 0.5 for
        // the other's.
        EXPECT_EQ(tabs->leftButton.Get()->buttonText.Get()->GetColor().g,
                  leftSelected ? 1.0f : 0.5f);
        const TabType other = leftSelected ? TabType::Right : TabType::Left;
        EXPECT_GT(Rect(look.tapped).SiblingIndex(), Rect(other).SiblingIndex())
            << "the selected tab is in front";
    }
    // Two switches were made, so an exact count also catches a sound played twice for one tap.
    EXPECT_EQ(sounds.Plays("tabSwitch"), 2);
}

TEST_F(AnimatedTabsTest, ALockedTabBumpsAndSaysItsMessageOnlyWhenItHasOne) {
    struct Case {
        const char* name;
        std::string key;
        std::string shown;
    };
    uiTexts.untranslatedPrefix = "";
    // Silent first: a shown message stays up for its lifetime.
    for (const Case& c :
         {Case{"silent", "", ""}, Case{"with a message", "CHARM_LOCKED", "CHARM_LOCKED"}}) {
        SCOPED_TRACE(c.name);
        // In the second pass the tab is locked already, so this call also shows that a new key
        // replaces the one given before.
        tabs->SetLocked(TabType::Right, true, c.key);
        EXPECT_TRUE(tabs->rightLock.Get()->gameObject()->ActiveSelf());
        Tap(TabType::Right);
        // No frame has run since the tap: the bump sets its starting height of 71.8 immediately.
        EXPECT_EQ(Rect(TabType::Right).SizeDelta(), (engine::Vector2{450.0f, 71.8f}));
        EXPECT_EQ(Message(), c.shown);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(tabs->CurrentTab(), TabType::Left);
    }
}

TEST_F(AnimatedTabsTest, SwitchingFromCodeIgnoresTheLockAndCallsNoOne) {
    tabs->SetLocked(TabType::Right, true, "CHARM_LOCKED");
    // The place is checked with no frame run in between. It is the same (220, -50) that a tapped
    // switch reaches after its animation.
    tabs->SwitchToRight();
    EXPECT_EQ(tabs->CurrentTab(), TabType::Right);
    EXPECT_EQ(Rect(TabType::Right).AnchoredPosition(), (engine::Vector2{220.0f, -50.0f}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimatedTabsTest, TapsAreIgnoredOnceTheSceneStartsChanging) {
    // Raised before the tap, which would otherwise add "right" to the record and move the current
    // tab.
    sceneService.started.Raise();
    Tap(TabType::Right);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tabs->CurrentTab(), TabType::Left);
}

}  // namespace
}  // namespace game

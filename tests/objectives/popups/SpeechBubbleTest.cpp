/*
 * Puts one SpeechBubble through its plain text, button and kill counter looks, then through the
 * distance fade and the loss of the object it follows. The fixture binds fakes for the services
 * the bubble is injected with, wires its parts by hand and leaves its object inactive, as a pooled
 * one would be, until a test calls Setup. Looks are checked straight after Setup with no frame
 * run. The distance and target checks first move or destroy an object, then let world frames pass
 * through Seconds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "objectives/popups/SpeechBubble.h"
#include "support/FakeSceneService.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"

namespace {

using namespace game;

using Walker = test_support::StandingPlayer;
using Gameplay = test_support::PlayerOnlyGameplay;

// One pooled bubble as its template builds it, over an NPC and a player the test moves.
class Bubble : public ::testing::Test {
protected:
    // Seconds turns a duration into whole steps of this size, so pass multiples of it: 0.1 is 2
    // frames and 0.5 is 10.
    static constexpr float kFrame = 0.05F;

    Bubble() : ui(scene.RootCanvas()) {
        // Time is shared by the whole test process, so it is reset here and again on teardown;
        // otherwise a test would start at whatever time the one before it reached.
        engine::Time::ResetForTests();
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IPlayerGameplayFacade>().To<Gameplay>().FromInstance(gameplay);
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();
        npc = scene.GetWorld().CreateGameObject("Npc");
        playerObject = scene.GetWorld().CreateGameObject("Player");
        walker = std::make_unique<Walker>(*playerObject);
        // This guard lives until the constructor returns, so the wiring, the injection and the
        // final SetActive(false) all happen while it is held.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("SpeechBubble");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        bubble = root.gameObject()->AddComponent<SpeechBubble>();
        bubble->holderCanvasGroup = root.gameObject()->GetComponent<engine::CanvasGroup>();
        bubble->backgroundRect = &scene.AddRect("Background", &root);
        // A width that no Setup asks for and a height of zero: the first test can then tell that
        // Setup writes the height and keeps the 400.
        bubble->backgroundRect->SetSizeDelta({400.0F, 0.0F});
        bubble->killsObject = scene.AddRect("Kills", &root).gameObject();
        bubble->killsText = Text("KillsText", root);
        bubble->bubbleJustText = Text("JustText", root);
        bubble->bubbleText = Text("Text", root);
        bubble->button = scene.AddRect("Button", &root).gameObject()->AddComponent<Button>();
        bubble->showDelay = 0.2F;
        // Injection comes after every field is set, so whatever the bubble does when injected
        // finds its parts in place.
        container.Instantiator().InjectGameObject(*root.gameObject());
        root.gameObject()->SetActive(false);
    }
    ~Bubble() override {
        // Objects go first, while the container and the fakes they were given still exist; members
        // are destroyed only after this body ends. Routines, tasks and time are reached through
        // static accessors and would otherwise leak into the next test.
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    void Seconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame. A float quotient such as 0.1 /
        // 0.05 may land just under 2, and plain truncation would then run one frame too few.
        test_support::RunWorldFrames(scene.GetWorld(), static_cast<int>(seconds / kFrame + 0.5F),
                                     kFrame);
    }
    float Height() const { return bubble->backgroundRect->SizeDelta().y; }
    float Alpha() const { return bubble->holderCanvasGroup->Alpha(); }

    // Declared first because the ui and container initialisers below both use it; members are
    // built in declaration order.
    engine::UiTestScene scene;
    test_support::FakeSceneService scenes;
    game::testing::FakeSounds sounds;
    game::testing::FakeUiManager ui;
    Gameplay gameplay;
    engine::DiContainer container{scene.GetWorld()};
    engine::GameObject* npc = nullptr;
    engine::GameObject* playerObject = nullptr;
    // Owns the player; a test that wants the bubble to see it lends the raw pointer to
    // gameplay.player.
    std::unique_ptr<Walker> walker;
    SpeechBubble* bubble = nullptr;

private:
    engine::Text* Text(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
};

TEST_F(Bubble, IsTallerOnlyWithAButtonAndHidesTheButtonWhenReused) {
    int clicks = 0;
    // The null first argument does not stop this overload from choosing the TextAndIcon look.
    bubble->Setup(
        nullptr, "HELP_US", "GO", [&] { ++clicks; }, *npc->transform());
    EXPECT_EQ(bubble->CurrentType(), SpeechBubbleType::TextAndIcon);
    EXPECT_FLOAT_EQ(Height(), SpeechBubble::kButtonHeight);
    EXPECT_FLOAT_EQ(bubble->backgroundRect->SizeDelta().x, 400.0F) << "the width stays";
    EXPECT_TRUE(bubble->button->gameObject()->ActiveSelf());
    bubble->button->OnClick.Raise();
    EXPECT_EQ(clicks, 1);

    bubble->Setup("Thanks", *npc->transform());
    EXPECT_EQ(bubble->CurrentType(), SpeechBubbleType::Text);
    EXPECT_FLOAT_EQ(Height(), SpeechBubble::kPlainHeight);
    // The same bubble goes from button to plain look, so whatever the first Setup switched on must
    // be switched off by the second.
    EXPECT_FALSE(bubble->button->gameObject()->ActiveSelf());
    EXPECT_TRUE(bubble->bubbleJustText->gameObject()->ActiveSelf());
    EXPECT_FALSE(bubble->bubbleText->gameObject()->ActiveSelf());
    EXPECT_EQ(bubble->bubbleJustText->GetText(), "Thanks");
}

// Entrances counts how often the bubble has entered: 1 after 0/5, still 1 after 1/5, 2 after
// "Done" and 3 after 2/5.
TEST_F(Bubble, AKillCountUpdateChangesOnlyTheText) {
    bubble->Setup(0, 5, *npc->transform());
    EXPECT_EQ(bubble->Entrances(), 1);
    EXPECT_TRUE(bubble->killsObject->ActiveSelf());
    bubble->Setup(1, 5, *npc->transform());
    EXPECT_EQ(bubble->killsText->GetText(), "1/5");
    EXPECT_EQ(bubble->Entrances(), 1) << "the entrance does not replay";

    bubble->Setup("Done", *npc->transform());
    bubble->Setup(2, 5, *npc->transform());
    EXPECT_EQ(bubble->Entrances(), 3) << "coming from another look, the counter enters anew";
}

TEST_F(Bubble, FadesOutOfRangeAtOnceAndReplaysItsEntranceBackInRange) {
    gameplay.player = walker.get();
    bubble->SetDistanceToPlayerToDisplay(0.0F);
    EXPECT_FLOAT_EQ(bubble->minDistanceToPlayerToDisplay, 8.0F) << "0 keeps the distance";
    bubble->Setup("Over here", *npc->transform());
    Seconds(0.1F);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);
    EXPECT_EQ(bubble->Entrances(), 1);

    // The limit is 8 and the NPC stays put, so x = 9 is out of range and x = 7 below is back in.
    playerObject->transform()->SetPosition({9.0F, 0.0F, 0.0F});
    Seconds(kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.0F);
    EXPECT_FALSE(bubble->holderCanvasGroup->BlocksRaycasts());
    // Ten more frames out of range must not add an entrance; only the return does.
    Seconds(0.5F);
    EXPECT_EQ(bubble->Entrances(), 1);

    playerObject->transform()->SetPosition({7.0F, 0.0F, 0.0F});
    Seconds(kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);
    EXPECT_TRUE(bubble->holderCanvasGroup->BlocksRaycasts());
    EXPECT_EQ(bubble->Entrances(), 2);
}

TEST_F(Bubble, WithoutAPlayerItStaysVisibleAndAGoneTargetFreesIt) {
    bubble->Setup("Hello", *npc->transform());
    // Far beyond the 8 unit limit, but this test leaves gameplay.player unset, so there is no
    // distance to measure and the bubble stays opaque.
    npc->transform()->SetPosition({100.0F, 0.0F, 0.0F});
    Seconds(0.2F);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);

    npc->Destroy();
    Seconds(0.1F);
    EXPECT_FALSE(bubble->gameObject()->ActiveSelf());
    // The bubble must let go of the destroyed NPC's transform, or a reused bubble would hold a
    // dangling pointer.
    EXPECT_EQ(bubble->FollowTransform(), nullptr);
}

}  // namespace

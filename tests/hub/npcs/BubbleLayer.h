/*
 * Gives speech-bubble tests a hand-built world-space layer and a fixture of shared fakes. A case
 * binds the fakes and its own services into its container, builds it, and can then have
 * MakeBubbleLayer assemble the layer, inject it and register it with the fake UI manager. Teardown
 * clears the scene and the engine's global runners, so nothing runs on into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include "assets/pools/GameObjectPool.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "objectives/popups/SpeechBubble.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/world/WorldSpaceDialog.h"

namespace npc_test {

// The world-space layer with one pooled bubble of a text and a button, registered with the UI.
struct BubbleLayer {
    game::WorldSpaceDialog* layer = nullptr;
    game::SpeechBubble* bubble = nullptr;
};

// The container must already hold the services that the layer and its bubble ask for, since
// injection happens in here. The returned pointers refer to components in the scene and are valid
// only while those objects live.
inline BubbleLayer MakeBubbleLayer(engine::UiTestScene& scene, engine::DiContainer& container,
                                   game::testing::FakeUiManager& ui) {
    using namespace game;
    BubbleLayer made;
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& root = scene.AddRect("WorldSpaceDialog");
    root.gameObject()->AddComponent<engine::CanvasGroup>();
    made.layer = root.gameObject()->AddComponent<WorldSpaceDialog>();
    engine::RectTransform& pool = scene.AddRect("Bubbles", &root);
    made.layer->floatingInfoPool = pool.gameObject()->AddComponent<GameObjectPool>();
    engine::RectTransform& element = scene.AddRect("SpeechBubble", &pool);
    element.gameObject()->AddComponent<engine::CanvasGroup>();
    made.bubble = element.gameObject()->AddComponent<SpeechBubble>();
    made.bubble->holderCanvasGroup = element.gameObject()->GetComponent<engine::CanvasGroup>();
    made.bubble->backgroundRect = &scene.AddRect("Background", &element);
    made.bubble->bubbleText =
        scene.AddRect("Text", &element).gameObject()->AddComponent<engine::Text>();
    made.bubble->button = scene.AddRect("Button", &element).gameObject()->AddComponent<Button>();
    // The bubble waits in the pool switched off. Injection comes after the whole tree is built, so
    // it starts from a root that already has the pool and bubble beneath it.
    element.gameObject()->SetActive(false);
    container.Instantiator().InjectGameObject(*root.gameObject());
    ui.Register(*made.layer);
    return made;
}

// The UI scene with the fakes every bubble case binds. The case owns its container (declared
// after its own fakes, so it is gone before them): it binds `BindShared`, its own services,
// then `BuildContainer`. The scene's objects go in `TearDown`, while the case's fakes still live.
class BubbleScene : public ::testing::Test {
protected:
    // The UI fake takes the scene's root canvas, so the scene must stay declared before it.
    BubbleScene() : ui(scene.RootCanvas()) { engine::Time::ResetForTests(); }

    void TearDown() override {
        // Objects go first, while the services they may still call exist. The tween manager,
        // routine runner, scheduler and clock are reached through global access and outlive the
        // fixture, so they are emptied afterwards.
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::TweenManager::Current().KillAll();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // Each binding hands out the fixture's own member, so a test can inspect the very object that
    // the code under test used.
    void BindShared(engine::DiContainer& c) {
        using namespace game;
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
        c.Bind<IPlayerGameplayFacade>().To<test_support::PlayerOnlyGameplay>().FromInstance(
            gameplay);
        c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    }

    // To be called after all other bindings. NonLazy has the coroutine runner created during
    // Build, on an object of its own, without waiting for someone to ask for it.
    static void BuildContainer(engine::DiContainer& c) {
        c.BindInterfacesAndSelfTo<game::CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        c.Build();
    }

    engine::UiTestScene scene;
    test_support::FakeSceneService scenes;
    game::testing::FakeSounds sounds;
    game::testing::FakeUiManager ui;
    test_support::PlayerOnlyGameplay gameplay;
    test_support::FakeLocalization texts;
};

}  // namespace npc_test

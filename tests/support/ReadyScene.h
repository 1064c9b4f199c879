#pragma once

#include "engine/scene/World.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/scenes/Scene.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/NoCurtain.h"
#include "tests/support/QuietAnalytics.h"
#include "tests/support/WorldFrames.h"
#include "tests/ui/UiFixture.h"

namespace test_support {

// The current scene, ready as a loaded scene is once it has started, so what waits for a ready
// scene runs at once; its end makes the game not ready again, so later tests start as before.
class ReadyScene {
public:
    explicit ReadyScene(FakeSceneService& scenes) : scenes_(scenes) {
        scene_ = world_.CreateGameObject("Scene")->AddComponent<game::Scene>();
        scene_->Construct(scenes, time_, curtain_, ui_, analytics_);
        scene_->Init();
        scenes.currentScene = scene_;
    }
    ~ReadyScene() {
        scenes_.currentScene = nullptr;
        scenes_.started.Raise();
        DestroyAllObjects(world_);
    }
    ReadyScene(const ReadyScene&) = delete;
    ReadyScene& operator=(const ReadyScene&) = delete;

private:
    FakeSceneService& scenes_;
    engine::UiTestScene uiScene_;
    engine::World world_;
    FakeTimeService time_;
    NoCurtain curtain_;
    game::testing::FakeUiManager ui_{uiScene_.RootCanvas()};
    QuietAnalytics analytics_;
    game::Scene* scene_ = nullptr;
};

}  // namespace test_support

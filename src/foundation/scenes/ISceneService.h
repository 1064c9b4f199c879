#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/sceneload/SceneLoadMode.h"

namespace game {

class Scene;

// The one project-wide owner of scene changes.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    // The root component of the current scene; null when none was found.
    virtual Scene* CurrentScene() const = 0;
    virtual bool ChangingScene() const = 0;
    virtual float NormalizedProgress() const = 0;
    virtual bool AllowSceneActivation() const = 0;
    virtual void SetAllowSceneActivation(bool allow) = 0;
    virtual engine::Event<>& OnSceneChangeStarted() = 0;
    virtual engine::Event<>& OnSceneChangeFinished() = 0;
    virtual std::string GetCurrentSceneName() const = 0;
    virtual void LoadScene(const std::string& sceneName, bool useLoadingCurtain = false,
                           float curtainFadeDuration = 0.5F,
                           engine::SceneLoadMode loadMode = engine::SceneLoadMode::Single,
                           bool autoAllowSceneActivation = true) = 0;
    virtual bool IsBooting() const = 0;
    // Why the last scene change ended without its scene; empty when it succeeded.
    virtual std::string LastChangeError() const = 0;
};

}  // namespace game

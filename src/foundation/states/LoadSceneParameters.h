#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

// The payload of the scene-loading state; copied when passed.
struct LoadSceneParameters {
    LoadSceneParameters(std::string sceneToLoad, bool useCurtain, std::function<void()> done,
                        float curtainFadeTime)
        : SceneToLoad(std::move(sceneToLoad)),
          UseCurtain(useCurtain),
          CurtainFadeTime(curtainFadeTime),
          Done(std::move(done)) {}

    std::string SceneToLoad;
    bool UseCurtain;
    float CurtainFadeTime;
    std::function<void()> Done;  // may be empty
    // Run instead of Done, with the reason naming the scene, when the scene could not be loaded
    // or Done could not enter its play; may be empty.
    std::function<void(const std::string& reason)> Failed;
};

}  // namespace game

/*
 * Reports whatever scene state the test has put into its public fields. A load request adds the
 * scene's name to a list and changes nothing else, so the test itself sets the name and the
 * changing flag and raises the started and finished events in the order it needs.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/scenes/ISceneService.h"

namespace test_support {

// A scene service whose scene name and events the test drives; load requests are recorded.
class FakeSceneService : public game::ISceneService {
public:
    game::Scene* CurrentScene() const override { return currentScene; }
    bool ChangingScene() const override { return changing; }
    float NormalizedProgress() const override { return 1.0F; }
    bool AllowSceneActivation() const override { return allowActivation; }
    void SetAllowSceneActivation(bool allow) override { allowActivation = allow; }
    engine::Event<>& OnSceneChangeStarted() override { return started; }
    engine::Event<>& OnSceneChangeFinished() override { return finished; }
    std::string GetCurrentSceneName() const override { return sceneName; }
    // Keeps the name alone; the other arguments are dropped. `sceneName` stays as it was, and no
    // event is raised.
    void LoadScene(const std::string& name, bool, float, engine::SceneLoadMode, bool) override {
        loadRequests.push_back(name);
    }
    // Follows from `sceneName`, so a test enters the booting state by setting one of these two
    // names. The default name is not booting.
    bool IsBooting() const override { return sceneName == "Intro" || sceneName == "BootScene"; }
    std::string LastChangeError() const override { return changeError; }

    std::string sceneName = "CampHub";
    game::Scene* currentScene = nullptr;
    bool changing = false;
    std::string changeError;
    bool allowActivation = false;
    engine::Event<> started;
    engine::Event<> finished;
    std::vector<std::string> loadRequests;
};

}  // namespace test_support

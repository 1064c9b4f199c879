#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/composition/ShippedSessionOptions.h"
#include "ui/localization/LocalizedText.h"

namespace game {
class PlayerBehaviour;
}  // namespace game

namespace game::session_test {

// A whole session over the shipped data (or another data folder) and a save folder of its own;
// the SDK's endpoint is closed, so it starts on its defaults.
class Session : public ::testing::Test {
protected:
    explicit Session(const std::filesystem::path& dataFolder = ASHCAMP_SOURCE_DIR "/data",
                     std::optional<LocalAdScript> adScript = {});
    // A mediation that never fills: no advertisement is ever ready.
    static LocalAdScript NoAds() { return {}; }
    ~Session() override;

    // A player past the tutorial, with these objectives of the camp done.
    void StoreHubPlayer(const std::vector<std::string>& campCompleted = {});
    bool RunUntilState(const std::string& state);
    // A hub player started into the camp, spawned at `at` with `health`; null when the camp or
    // its player did not come.
    PlayerBehaviour* CampPlayerAt(const engine::Vector3& at, int health);
    template <typename T>
    T& Project() {
        return session->Project()->Resolve<T>();
    }

    // The current scene's manager, as the project's services reach it.
    IUIManager& SceneUi();
    // What the scene's "LANGUAGE" label shows.
    std::string LanguageLabel();
    // The error lines logged so far, one a line.
    std::string Errors() const;

    engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::vector<std::string> states;
    engine::ScopedSubscription entered;
};

}  // namespace game::session_test

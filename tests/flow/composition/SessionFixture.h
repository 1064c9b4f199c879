#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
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

namespace game::session_test {

// A whole session over the shipped data (or another data folder) and a save folder of its own;
// the SDK's endpoint is closed, so it starts on its defaults.
class Session : public ::testing::Test {
protected:
    explicit Session(const std::filesystem::path& dataFolder = ASHCAMP_SOURCE_DIR "/data") {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        static int counter = 0;
        folder =
            std::filesystem::temp_directory_path() /
            ("ashcamp-session-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        PlatformOptions options = ShippedSessionOptions(folder);
        options.dataFolder = dataFolder;
        session = std::make_unique<GameSession>(options);
        entered = engine::ScopedSubscription(
            session->OnStateEntered, [this](const std::string& state) { states.push_back(state); });
    }
    ~Session() override {
        entered.Reset();
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    // A player past the tutorial, with these objectives of the camp done.
    void StoreHubPlayer(const std::vector<std::string>& campCompleted = {}) {
        GameSaveDataV2 record;
        record.completedLevel = 3;
        record.completedTutorials.push_back("BreakingResourceTutorial");
        record.mapsData[MapType::CampHub].completedObjectives = campCompleted;
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    }
    bool RunUntilState(const std::string& state) {
        return session->RunUntil([&] { return session->ActiveStateName() == state; }, 600,
                                 1.0F / 60.0F);
    }
    template <typename T>
    T& Project() {
        return session->Project()->Resolve<T>();
    }

    // The current scene's manager, as the project's services reach it.
    IUIManager& SceneUi() {
        IUIManager* manager = Project<UIManagerProvider>().UIManager;
        if (manager == nullptr || manager->Canvas() == nullptr) {
            throw std::logic_error("the current scene has no UI manager with a canvas");
        }
        return *manager;
    }
    // What the scene's "LANGUAGE" label shows.
    std::string LanguageLabel() {
        for (LocalizedText* label :
             SceneUi().Canvas()->gameObject()->GetComponentsInChildren<LocalizedText>(true)) {
            if (label->Key() == "LANGUAGE") {
                return label->GetComponent<engine::Text>()->GetText();
            }
        }
        return "<no label>";
    }

    engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::vector<std::string> states;
    engine::ScopedSubscription entered;
};

}  // namespace game::session_test

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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
#include "flow/composition/SessionRig.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"
#include "ui/localization/LanguageButton.h"
#include "ui/localization/LocalizedText.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// A whole session over the shipped data and a save folder of its own.
class Session : public ::testing::Test {
protected:
    Session() {
        entered = engine::ScopedSubscription(
            session->OnStateEntered, [this](const std::string& state) { states.push_back(state); });
    }

    void StoreHubPlayer() {
        GameSaveDataV2 record;
        record.completedLevel = 3;
        record.completedTutorials.push_back("BreakingResourceTutorial");
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    }
    bool RunUntilState(const std::string& state) {
        return session->Loop().RunUntil([&] { return session->ActiveStateName() == state; }, 600,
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
    SessionRig rig;
    std::unique_ptr<GameSession>& session = rig.session;
    std::vector<std::string> states;
    engine::ScopedSubscription entered;
};

TEST_F(Session, IntroMakesTheStatesAndTheHubSetsItsMapTypeBeforeHubPlay) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("LoadSceneState"));
    EXPECT_EQ(session->ActiveSceneName(), "Intro");
    auto& provider = Project<InstantiatorProvider>();
    EXPECT_NE(&provider.Instantiator(), &session->Project()->Instantiator());

    Project<MapTypeProvider>().SetMapType(MapType::Unknown);
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_EQ(session->ActiveSceneName(), "CampHub");
    EXPECT_EQ(Project<MapTypeProvider>().MapType(), MapType::CampHub);
    EXPECT_FALSE(Project<IBootstrapTickableManager>().IsPaused());
    EXPECT_THAT(states, ElementsAre("BootstrapState", "ConnectToCloudState", "InitializationState",
                                    "LoadLevelState", "LoadSceneState", "DecideGameModeState",
                                    "HarvestingState"));
}

TEST_F(Session, ARebootRunsTheWholeFlowAgainOnTheSameProjectServices) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ISaveDataService* saves = &Project<ISaveDataService>();
    states.clear();

    bool pausedAfterBoot = false;
    const engine::ScopedSubscription boot(session->OnStateEntered, [&](const std::string& state) {
        if (state == "ConnectToCloudState") {
            pausedAfterBoot = Project<IBootstrapTickableManager>().IsPaused();
        }
    });
    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_TRUE(pausedAfterBoot);
    EXPECT_THAT(states, ElementsAre("RebootGameState", "LoadSceneState", "BootstrapState",
                                    "ConnectToCloudState", "InitializationState", "LoadLevelState",
                                    "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_EQ(&Project<ISaveDataService>(), saves);
    EXPECT_FALSE(Project<IBootstrapTickableManager>().IsPaused());
}

TEST_F(Session, AConfirmedLanguageIsSavedAndTheRebootedScenesShowIt) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_EQ(LanguageLabel(), "Language");
    states.clear();
    std::string introLabel;
    const engine::ScopedSubscription boot(session->OnStateEntered, [&](const std::string& state) {
        if (state == "BootstrapState") {
            introLabel = LanguageLabel();
        }
    });

    // The language menu's button asks through the hub's confirmation dialog.
    auto& button = Project<InstantiatorProvider>()
                       .Instantiator()
                       .InstantiateComponentOnNewGameObject<LanguageButton>(session->World());
    button.Setup(GameLanguages::German);
    button.ClickPerformed();
    auto* dialog = SceneUi().GetDialog<ConfirmationDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->headerText->GetText(), "Language");
    dialog->confirmButton->ForceClick();

    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_EQ(states.front(), "RebootGameState");
    EXPECT_EQ(session->ActiveSceneName(), "CampHub");
    EXPECT_EQ(introLabel, "Sprache");
    EXPECT_EQ(LanguageLabel(), "Sprache");
    EXPECT_EQ(Project<ILocalizationService>().CurrentLanguage(), GameLanguages::German);
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->overrideLanguage,
              static_cast<int>(GameLanguages::German));
}

}  // namespace
}  // namespace game

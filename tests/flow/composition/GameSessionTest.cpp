/*
 * Runs the game through its state machine, from the intro scene to the hub, and checks the order
 * of states, what survives a reboot, and how the saved language reaches the labels. Each test
 * stores a player before starting the session, then steps it until a named state is entered. The
 * fixture's list of entered states is compared as a whole, and cleared where only the reboot
 * matters. Values that exist for just a moment are read inside a state-entered callback, because
 * they have changed by the time the hub is up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"
#include "ui/localization/LanguageButton.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/SubSceneLocalizedTextRefresh.h"

namespace game {
namespace {

using ::testing::ElementsAre;

using session_test::Session;

TEST_F(Session, IntroMakesTheStatesAndTheHubSetsItsMapTypeBeforeHubPlay) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("LoadSceneState"));
    EXPECT_EQ(session->ActiveSceneName(), "Intro");
    auto& provider = Project<InstantiatorProvider>();
    // Once the intro is loaded, the provider hands out another instantiator than the project's
    // own.
    EXPECT_NE(&provider.Instantiator(), &session->Project()->Instantiator());

    // Overwrites the map type while still in the intro, so the CampHub read below must have been
    // set by the hub's own loading and can't be left over from earlier.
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
    // Keeps the address, not a value: the same address after the reboot shows that the project
    // services were kept rather than built anew.
    ISaveDataService* saves = &Project<ISaveDataService>();
    states.clear();

    bool pausedAfterBoot = false;
    // Samples the pause during the reboot, since the tickables run again by the time the hub is
    // reached. The flag is declared before the subscription, so it outlives the callback that
    // writes to it.
    const engine::ScopedSubscription boot(session->OnStateEntered, [&](const std::string& state) {
        if (state == "ConnectToCloudState") {
            pausedAfterBoot = Project<IBootstrapTickableManager>().IsPaused();
        }
    });
    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_TRUE(pausedAfterBoot);
    // A reboot enters LoadSceneState twice: once right after RebootGameState, ahead of
    // BootstrapState, and once more on the way to the hub.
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
        // In a reboot this state follows the first LoadSceneState, so the label read here is the
        // one shown before the hub is loaded again.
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
    // Nothing has rebooted up to here; confirming the dialog is what starts the reboot that the
    // next wait runs through.
    dialog->confirmButton->ForceClick();

    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_EQ(states.front(), "RebootGameState");
    EXPECT_EQ(session->ActiveSceneName(), "CampHub");
    EXPECT_EQ(introLabel, "Sprache");
    EXPECT_EQ(LanguageLabel(), "Sprache");
    EXPECT_EQ(Project<ILocalizationService>().CurrentLanguage(), GameLanguages::German);
    // The record stores the language as a plain integer, hence the cast of the enum.
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->overrideLanguage,
              static_cast<int>(GameLanguages::German));
}

// The intro's fixed texts are made before the saved language is taken up. Its label, hidden
// while that happens, reads the saved German as soon as it shows again.
TEST_F(Session, TheIntrosLabelHiddenWhileTheSavedLanguageIsTakenUpShowsItWhenShownAgain) {
    // Written straight into the settings before the start, so German is already saved while the
    // first intro texts are still being made.
    GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    record.overrideLanguage = static_cast<int>(GameLanguages::German);
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    engine::GameObject* label = nullptr;
    bool refreshed = false;
    std::string before;
    std::string shownAgain;
    const engine::ScopedSubscription watch(session->OnStateEntered, [&](const std::string& state) {
        if (state == "ConnectToCloudState") {
            for (LocalizedText* text : session->World().FindObjectsOfType<LocalizedText>(true)) {
                // Keeps the earlier find when the key differs, so the loop ends with the last text
                // whose key is LANGUAGE, or null if there is none.
                label = text->Key() == "LANGUAGE" ? text->gameObject() : label;
            }
            before = LanguageLabel();
            if (label != nullptr) {
                refreshed = label->GetComponent<SubSceneLocalizedTextRefresh>() != nullptr;
                // Hidden from here until LoadLevelState, which spans InitializationState. The
                // label is therefore inactive while the language changes.
                label->SetActive(false);
            }
        } else if (state == "LoadLevelState" && label != nullptr) {
            // Shown and read within one callback, with no frame between the two, so the label has
            // to take up the new language on activation itself.
            label->SetActive(true);
            shownAgain = LanguageLabel();
        }
    });
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // Guards the checks below: without a label the callback would have left both the flag and the
    // second text at their initial values.
    ASSERT_NE(label, nullptr) << "the intro shows its label";
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(before, "Language") << "made before the language is chosen";
    EXPECT_EQ(shownAgain, "Sprache");
    EXPECT_EQ(LanguageLabel(), "Sprache") << "the hub's own label";
}

}  // namespace
}  // namespace game

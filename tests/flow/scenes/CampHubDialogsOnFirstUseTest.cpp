#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Dialog.h"
#include "ui/core/UiInfoService.h"
#include "ui/manager/DialogOnFirstUse.h"

// The screens of the camp, the tutorial zone and the intro that wait for their first use, as
// shipped: each builds from its template in its place, and all of them then stand in the UI
// element table's order among the scene's dialogs. A broken dialog template fails here, though
// the scene itself loads without it.
namespace game {
namespace {

class CampHubDialogsOnFirstUse : public session_test::HubStage {
protected:
    CampHubDialogsOnFirstUse() { StorePlayerPastTheLessons(); }

    void BootToTheCamp() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"))
            << ::testing::PrintToString(test_support::ErrorLinesOf(log));
    }

    void ExpectEveryWaitingDialogBuildsInTableOrder();
};

void CampHubDialogsOnFirstUse::ExpectEveryWaitingDialogBuildsInTableOrder() {
    struct Waiting {
        std::string name;
        std::type_index type;
    };
    std::vector<Waiting> waiting;
    engine::Transform* dialogsParent = nullptr;
    for (const DialogOnFirstUse* place :
         session->World().FindObjectsOfType<DialogOnFirstUse>(true)) {
        const std::optional<std::type_index> type = place->DialogClass();
        ASSERT_TRUE(type) << place->dialogType;
        waiting.push_back({place->gameObject()->Name(), *type});
        dialogsParent = place->transform()->Parent();
    }
    ASSERT_FALSE(waiting.empty());
    log.Clear();  // what the boot wrote

    for (const Waiting& dialog : waiting) {
        const Dialog* built = SceneUi().FindDialog(dialog.type);
        ASSERT_NE(built, nullptr) << dialog.name;
        EXPECT_EQ(built->gameObject()->Name(), dialog.name);
        EXPECT_EQ(built->transform()->Parent(), dialogsParent) << dialog.name;
        EXPECT_FALSE(built->gameObject()->ActiveSelf()) << dialog.name;
        EXPECT_FALSE(built->IsActive()) << dialog.name;
    }
    EXPECT_TRUE(session->World().FindObjectsOfType<DialogOnFirstUse>(true).empty());
    EXPECT_EQ(test_support::ErrorLinesOf(log), std::vector<std::string>());

    // The registered dialogs stand in table order: later rows draw above earlier ones.
    const UiInfoService table;
    int previousRow = -1;
    std::string previous;
    for (int i = 0; i < dialogsParent->ChildCount(); ++i) {
        const auto* dialog = dialogsParent->GetChild(i)->gameObject()->GetComponent<Dialog>();
        const std::string type = dialog != nullptr ? engine::QualifiedName(typeid(*dialog)) : "";
        // Dialogs kept outside the registry and classes without a row stand below the rest.
        if (dialog == nullptr || SceneUi().FindDialog(typeid(*dialog)) != dialog ||
            table.OrderOf(type) == 0) {
            continue;
        }
        EXPECT_GT(table.OrderOf(type), previousRow) << type << " stands above " << previous;
        previousRow = table.OrderOf(type);
        previous = type;
    }
}

TEST_F(CampHubDialogsOnFirstUse, EveryWaitingDialogBuildsFromItsTemplateInTableOrder) {
    ASSERT_NO_FATAL_FAILURE(BootToTheCamp());
    ExpectEveryWaitingDialogBuildsInTableOrder();
}

TEST_F(CampHubDialogsOnFirstUse, TheTutorialZonesWaitingDialogsBuildInTableOrderToo) {
    ASSERT_NO_FATAL_FAILURE(BootToTheCamp());
    ASSERT_NO_FATAL_FAILURE(EnterHubScene("TutorialZone"));
    ExpectEveryWaitingDialogBuildsInTableOrder();
}

TEST_F(CampHubDialogsOnFirstUse, TheIntrosWaitingDialogsBuildInTableOrderToo) {
    session->Start();
    ASSERT_TRUE(RunUntilState("LoadSceneState"));
    ASSERT_EQ(session->ActiveSceneName(), "Intro");
    ExpectEveryWaitingDialogBuildsInTableOrder();
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/JsonValue.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Dialog.h"
#include "ui/core/UiInfoService.h"
#include "ui/manager/DialogOnFirstUse.h"

// The screens of the hubs and the intro that wait for their first use, as
// shipped: a boot to the camp's play builds none of them, each builds from its template in its
// place, and all of them then stand in the UI element table's order among the scene's dialogs.
// A broken dialog template fails here, though the scene itself loads without it.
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

// The names of the objects of a scene file's tree that hold a dialog's place.
void CollectHeldPlaces(const engine::JsonValue& nodes, std::vector<std::string>& names) {
    for (const engine::JsonValue& node : nodes.AsArray()) {
        if (const engine::JsonValue* components = node.Find("components")) {
            for (const engine::JsonValue& component : components->AsArray()) {
                if (component.Find("type")->AsString() == "DialogOnFirstUse") {
                    names.push_back(node.Find("name")->AsString());
                }
            }
        }
        if (const engine::JsonValue* children = node.Find("children")) {
            CollectHeldPlaces(*children, names);
        }
    }
}

std::vector<std::string> HeldPlacesOfShippedScene(const std::string& scene) {
    std::ifstream file(ASHCAMP_SOURCE_DIR "/data/scenes/" + scene + ".json", std::ios::binary);
    const engine::JsonParseResult parsed =
        engine::ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    std::vector<std::string> names;
    if (const engine::JsonValue* objects = parsed.Ok() ? parsed.value.Find("objects") : nullptr) {
        CollectHeldPlaces(*objects, names);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A lookup during the boot would build a held screen before anyone asks for it.
TEST_F(CampHubDialogsOnFirstUse, TheBootToHubPlayBuildsNoneOfThem) {
    const std::vector<std::string> shipped = HeldPlacesOfShippedScene("CampHub");
    ASSERT_FALSE(shipped.empty());
    ASSERT_NO_FATAL_FAILURE(BootToTheCamp());
    session->Loop().RunFrames(30, kFrame);  // the camp's buildings watch their dialogs each frame
    std::vector<std::string> waiting;
    for (const DialogOnFirstUse* place :
         session->World().FindObjectsOfType<DialogOnFirstUse>(true)) {
        waiting.push_back(place->gameObject()->Name());
    }
    std::sort(waiting.begin(), waiting.end());
    std::vector<std::string> built;
    std::set_difference(shipped.begin(), shipped.end(), waiting.begin(), waiting.end(),
                        std::back_inserter(built));
    EXPECT_EQ(built, std::vector<std::string>());
}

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

TEST_F(CampHubDialogsOnFirstUse, TheAirportsAndTheIslandsWaitingDialogsBuildInTableOrderToo) {
    ASSERT_NO_FATAL_FAILURE(BootToTheCamp());
    for (const char* hub : {"AirportHub", "WendriksIslandHub"}) {
        SCOPED_TRACE(hub);
        ASSERT_NO_FATAL_FAILURE(EnterHubScene(hub));
        ExpectEveryWaitingDialogBuildsInTableOrder();
    }
}

TEST_F(CampHubDialogsOnFirstUse, TheIntrosWaitingDialogsBuildInTableOrderToo) {
    session->Start();
    ASSERT_TRUE(RunUntilState("LoadSceneState"));
    ASSERT_EQ(session->ActiveSceneName(), "Intro");
    ExpectEveryWaitingDialogBuildsInTableOrder();
}

}  // namespace
}  // namespace game

/*
 * Checks when completing an objective opens the enhancer dialog, and on which page. Each table
 * case registers the dialog with the fake UI, writes the saved completions, places the scene and
 * completes the displayed objective, in that order, because a load reads the saves. A separate
 * test skips the registration and expects a logged error instead of an open dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "items/enhancer/EnhancerDialog.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/reactions/OpenEnhancerDialogOnObjectiveCompleted.h"
#include "ui/UiFixture.h"

namespace objectives_test {
namespace {

constexpr const char* kEnhancer = "6c8d2e3f-4a5b-4c6d-9e7f-8091a2b3c4d5";
constexpr const char* kNext = "6c8d2e3f-4a5b-4c6d-9e7f-8091a2b3c4d6";
// Not among the objectives Place registers; a case marks it done only through the saves.
constexpr const char* kBlock = "6c8d2e3f-4a5b-4c6d-9e7f-8091a2b3c4d7";

// The enhancer member in a scene whose UI holds the enhancer's screen once it is registered.
class EnhancerScene : public ObjectiveScene {
protected:
    EnhancerScene()
        : ObjectiveScene([this](engine::DiContainer& c) {
              // The base class is constructed before ui, so a binder that runs during that
              // construction may refer to ui but not call it.
              c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
          }) {
        engine::RectTransform& rect = uiScene.AddRect("EnhancerDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<EnhancerDialog>();
        rect.gameObject()->SetActive(false);
    }

    void Place(bool openCharmPage) {
        Construct([&] {
            // The enhancer objective is listed first, so it is the displayed one unless the saves
            // already hold it; then Next is displayed, as the last table case needs.
            AddRegistry({&AddObjective("Enhancer", kEnhancer), &AddObjective("Next", kNext)});
            engine::GameObject* object = world.CreateGameObject("OpenEnhancer");
            Placing(*object);
            auto* member = object->AddComponent<OpenEnhancerDialogOnObjectiveCompleted>();
            member->objectiveId = kEnhancer;
            member->blockObjectiveId = kBlock;
            member->openCharmPage = openCharmPage;
        });
    }
    // The displayed objective, which must be `id`, completes.
    void Complete(const char* id) {
        // Has the system pick its displayed objective before it is read below.
        Refresh();
        Objective* current = system().GetCurrentObjective();
        // A failed ASSERT only leaves this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(current, nullptr);
        ASSERT_EQ(current->Id(), id);
        current->CompleteObjective();
    }

    engine::UiTestScene uiScene;
    game::testing::FakeUiManager ui{uiScene.RootCanvas()};
    EnhancerDialog* dialog = nullptr;
};

struct Case {
    const char* name;
    std::vector<std::string> saved;  // done before the scene loads
    bool openCharmPage;
    const char* completes;  // the displayed objective the player completes
    bool opens;
    // Checked even when the dialog stays shut: the closed cases ask for the charms page yet expect
    // Enhancement, so a reaction that set the page without opening would fail.
    EnhancerDialog::Page page;
};

const Case kCases[] = {
    {"ItsObjectivesCompletionOpensIt",
     {},
     false,
     kEnhancer,
     true,
     EnhancerDialog::Page::Enhancement},
    {"SetForCharmsItOpensOnTheCharmsPage", {}, true, kEnhancer, true, EnhancerDialog::Page::Charms},
    {"ADoneBlockObjectiveKeepsItShut",
     {kBlock},
     true,
     kEnhancer,
     false,
     EnhancerDialog::Page::Enhancement},
    {"ALoadWithItsObjectiveDoneDoesNotReopenIt",
     {kEnhancer},
     true,
     kNext,
     false,
     EnhancerDialog::Page::Enhancement},
};

// The parameter is added here and not in EnhancerScene, so the last test can use the plain fixture
// with TEST_F.
class EnhancerReaction : public EnhancerScene, public ::testing::WithParamInterface<Case> {};

TEST_P(EnhancerReaction, OpensOnlyAtItsObjectivesCompletion) {
    const Case& c = GetParam();
    ui.Register(*dialog);
    saves.Completed(MapType::CampHub) = c.saved;
    Place(c.openCharmPage);
    EXPECT_FALSE(dialog->IsActive()) << "nothing opens at load";
    ASSERT_NO_FATAL_FAILURE(Complete(c.completes));
    EXPECT_EQ(dialog->IsActive(), c.opens);
    EXPECT_EQ(dialog->CurrentPage(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnhancerReaction, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The case name becomes part of the test's name, so it must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(EnhancerScene, AUiWithoutTheScreenLogsItAndOpensNothing) {
    // The dialog object exists but was not registered with ui, so the reaction cannot find it. The
    // log line starts with the name Place gave the reaction's object.
    Place(false);
    ASSERT_NO_FATAL_FAILURE(Complete(kEnhancer));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "OpenEnhancer: the scene has no EnhancerDialog"));
}

}  // namespace
}  // namespace objectives_test

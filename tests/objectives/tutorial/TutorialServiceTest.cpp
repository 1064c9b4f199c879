#include <gtest/gtest.h>

#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/tutorial/TutorialService.h"

namespace objectives_test {
namespace {

constexpr const char* kTutorial = TutorialService::kTutorialObjective;
constexpr const char* kOther = "0b6d3c1e-2a4f-4e8b-9c7d-5f6a7b8c9d11";

using TutorialServiceTest = ObjectiveScene;

// The tutorial ends with its closing objective only: another objective's completion is not
// it, and a disposed service hears nothing more.
TEST_F(TutorialServiceTest, TheClosingObjectiveAloneCompletesTheTutorialWhileTheServiceLives) {
    Objective* other = nullptr;
    Objective* closing = nullptr;
    Construct([&] {
        other = &AddObjective("Other", kOther);
        closing = &AddObjective("Closing", kTutorial);
        AddRegistry({other, closing});
    });
    TutorialService service(system());
    int completions = 0;
    const engine::ScopedSubscription heard(service.OnTutorialCompleted(), [&] { ++completions; });
    EXPECT_FALSE(service.IsTutorialCompleted());

    Refresh();
    other->CompleteObjective();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(service.IsTutorialCompleted());

    Refresh();
    closing->CompleteObjective();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(service.IsTutorialCompleted());

    service.Dispose();
    closing->CompleteObjective();
    EXPECT_EQ(completions, 1);
}

// A player who finished the tutorial on an earlier play reads it as done, with no scene
// objective to hear.
TEST_F(TutorialServiceTest, AClosingObjectiveSavedEarlierCountsWithoutItsScene) {
    saves.Completed(MapType::TutorialZone).push_back(kTutorial);
    TutorialService service(system());
    EXPECT_TRUE(service.IsTutorialCompleted());
}

}  // namespace
}  // namespace objectives_test

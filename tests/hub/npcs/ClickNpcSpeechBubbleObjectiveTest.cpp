/*
 * Advances a speech bubble stage by stage and checks that the objective linked to it gains a point
 * per advance and completes with the last one. The fixture places the objective behind another in
 * the registry, so its progress is tested while it is not the current one. A second case leaves
 * the bubble out and expects an error in the log and an objective that stays open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "hub/npcs/ClickNpcSpeechBubbleObjective.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "support/Roofs.h"
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "ui/UiFixture.h"

namespace {

using namespace game;

constexpr const char* kOther = "e41b7a2c-9d3f-4c58-a0e6-5f2b8c1d7a01";
constexpr const char* kBubble = "e41b7a2c-9d3f-4c58-a0e6-5f2b8c1d7a02";

// What the bubble is injected with beside the objective services.
struct BubbleServices {
    engine::UiTestScene uiScene;
    game::testing::FakeUiManager ui{uiScene.RootCanvas()};
    test_support::Roofs roofs;
};

// BubbleServices comes first in the base list because bases are built in that order: ui and roofs
// must exist before ObjectiveScene receives the lambda that binds them by reference.
class ClickNpcBubble : protected BubbleServices, public objectives_test::ObjectiveScene {
protected:
    ClickNpcBubble()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
              c.Bind<IBuildingVisibilityService>().To<test_support::Roofs>().FromInstance(roofs);
          }) {}

    // The bubble's objective behind another one, so it is not current.
    void Place(int stages) {
        Construct([&] {
            Objective& other = AddObjective("Other", kOther);
            engine::GameObject* npc = world.CreateGameObject("Npc");
            Placing(*npc);
            bubble = npc->AddComponent<NpcSequenceElementSpeechBubbleTitleAndButton>();
            // The number of stages becomes the objective's requirement, so resizing to 3 makes
            // Shown() read "n/3".
            bubble->speechBubbleStages.resize(static_cast<std::size_t>(stages));
            objective = npc->AddComponent<ClickNpcSpeechBubbleObjective>();
            objective->id = kBubble;
            objective->npcSpeechBubble = bubble;
            // The link is set in both directions: the objective needs its bubble, and the bubble
            // its objective.
            bubble->npcSpeechBubbleObjective = objective;
            // The order in this list puts the other objective ahead of the bubble's.
            AddRegistry({&other, objective});
        });
        Refresh();
    }
    std::string Shown() const {
        return std::to_string(objective->PointsCollected()) + "/" +
               std::to_string(objective->GetPointsRequirement());
    }

    NpcSequenceElementSpeechBubbleTitleAndButton* bubble = nullptr;
    ClickNpcSpeechBubbleObjective* objective = nullptr;
};

TEST_F(ClickNpcBubble, EachAdvanceOfAThreeStageBubbleCountsAndTheThirdCompletesEvenWhenNotCurrent) {
    Place(3);
    std::vector<std::string> shown;
    for (int advance = 0; advance < 3; ++advance) {
        EXPECT_FALSE(objective->Completed()) << shown.size();
        bubble->AdvanceStage();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_TRUE(objective->Completed());
    EXPECT_EQ(saves.Completed(MapType::CampHub), (std::vector<std::string>{kBubble}));
    std::vector<int> raised;
    // Subscribed after the three counted advances, so anything in raised can come only from the
    // fourth.
    engine::ScopedSubscription counting(bubble->OnStageIndexChanged(),
                                        [&](int index) { raised.push_back(index); });
    bubble->AdvanceStage();
    EXPECT_EQ(Shown(), "3/3") << "no point past the last stage";
    EXPECT_EQ(bubble->StageIndex(), 3) << "no stage past the last";
    EXPECT_TRUE(raised.empty());
}

TEST_F(ClickNpcBubble, AnObjectiveWithoutABubbleIsLoggedAndStaysOpen) {
    Construct([&] {
        engine::GameObject* npc = world.CreateGameObject("Npc");
        Placing(*npc);
        objective = npc->AddComponent<ClickNpcSpeechBubbleObjective>();
        objective->id = kBubble;
        AddRegistry({objective});
    });
    Refresh();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no speech bubble; it stays incomplete"));
    EXPECT_FALSE(objective->Completed());
}

}  // namespace

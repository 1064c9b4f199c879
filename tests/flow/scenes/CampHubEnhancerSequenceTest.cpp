#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/popups/SpeechBubble.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"

// The enhancer's script on the shipped camp: he waits by the bunker until its light is on, then
// greets the player there, hands over the charm starter pack from his bubble and walks to his
// place, where his workbench opens.
namespace game {
namespace {

constexpr const char* kShedLock = "3de6f655-b66b-444a-9dbc-d2ed10c767a5";
constexpr const char* kBunkerLight = "a8ddea24-0830-4be7-834e-84c8ef863377";
constexpr const char* kTalkToEnhancer = "36ddf2d3-7a5e-4720-b470-2470ebd2a04b";
const engine::Vector3 kGreetingPoint{15.5F, 0.0F, 0.5F};
const engine::Vector3 kWorkPlace{3.5F, 0.0F, -10.5F};

// The camp's objectives before the generator's, in the registry's order.
std::vector<std::string> BeforeTheGenerator() {
    return {"9a70fb47-9290-4312-b302-65202970b5a4",
            "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
            "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6",
            "d142e005-b0a6-4394-a99f-3cc34d3d2d11",
            "d2698a0e-77d7-4504-b616-dd8727d606d2",
            "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e",
            kShedLock};
}

class CampHubEnhancerSequence : public session_test::HubStage {
protected:
    Npc& Enhancer() {
        auto* npc = Named<Npc>("Enhancer");
        if (npc == nullptr) {
            throw std::logic_error("the camp has no enhancer NPC");
        }
        return *npc;
    }
    NpcSequenceElement& Element(const char* name) {
        auto* element = Named<NpcSequenceElement>(name);
        if (element == nullptr) {
            throw std::logic_error(std::string("the enhancer's script has no step ") + name);
        }
        return *element;
    }
    bool StandsAt(const engine::Vector3& point) {
        return session->RunUntil(
            [&] { return (Enhancer().transform()->Position() - point).Magnitude() < 0.5F; }, 1800,
            kFrame);
    }
    // The bubble shown over the enhancer, or none.
    SpeechBubble* Bubble() {
        for (SpeechBubble* bubble : session->World().FindObjectsOfType<SpeechBubble>(false)) {
            if (bubble->FollowTransform() == Enhancer().transform()) {
                return bubble;
            }
        }
        return nullptr;
    }
    SpeechBubble* BubbleShown() {
        session->RunUntil([&] { return Bubble() != nullptr; }, 120, kFrame);
        return Bubble();
    }
    void Press(SpeechBubble& bubble) {
        ASSERT_NE(bubble.button.Get(), nullptr);
        bubble.button->ForceClick();
        Frames(2);
    }
    bool Active(const char* name) {
        auto* object = Named<engine::Transform>(name);
        return object != nullptr && object->gameObject()->ActiveInHierarchy();
    }
    int Held(const char* resource) { return Project<IInventory>().GetResource(resource)->Amount(); }
    bool Completed(const char* objective) {
        return Project<ICompletedObjectives>().IsObjectiveCompleted(objective);
    }
};

// Before the generator is repaired he waits by the bunker with nothing to say; the light on, he
// greets a player who stands by.
TEST_F(CampHubEnhancerSequence, WaitsByTheBunkerSilentUntilItsLightThenGreets) {
    ASSERT_NO_FATAL_FAILURE(Boot(BeforeTheGenerator()));
    PlacePlayer(kGreetingPoint + engine::Vector3{2.0F, 0.0F, 0.0F});
    Frames(120);
    EXPECT_TRUE(StandsAt(kGreetingPoint));
    EXPECT_EQ(Element("Greeting").CurrentState(), NpcSequenceState::NotActive);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_FALSE(Active("EnhancerWorkbench"));

    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->Id(), kBunkerLight);
    current->CompleteObjective();
    ASSERT_TRUE(session->RunUntil(
        [&] { return Element("Greeting").CurrentState() == NpcSequenceState::Idle; }, 120, kFrame));
    SpeechBubble* bubble = BubbleShown();
    ASSERT_NE(bubble, nullptr) << "the player stands by";
    EXPECT_EQ(bubble->bubbleText->GetText(),
              "I can make your gear stronger with trinkets and charms. Bring me what you find out "
              "there.");
    EXPECT_FALSE(Active("EnhancerWorkbench"));
}

// Read on and claimed, the bubble grants the charm starter pack once and the talk is done;
// he walks to his place, his workbench and trinket cases open, and his own line shows to a
// player beside him. The next start stands him there at once and grants nothing again.
TEST_F(CampHubEnhancerSequence, HisBubbleGrantsTheStarterPackOnceAndHeSetsUpAtHisPlace) {
    std::vector<std::string> done = BeforeTheGenerator();
    done.emplace_back(kBunkerLight);
    ASSERT_NO_FATAL_FAILURE(Boot(done));
    PlacePlayer(kGreetingPoint + engine::Vector3{2.0F, 0.0F, 0.0F});
    ASSERT_TRUE(StandsAt(kGreetingPoint));
    const int books = Held("CharmBook");
    const int powder = Held("CharmPowder");

    SpeechBubble* first = BubbleShown();
    ASSERT_NE(first, nullptr);
    ASSERT_NO_FATAL_FAILURE(Press(*first));
    EXPECT_EQ(Held("CharmBook"), books) << "the first page only talks";
    SpeechBubble* claim = BubbleShown();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->buttonText->GetText(), "Claim");
    ASSERT_NO_FATAL_FAILURE(Press(*claim));
    EXPECT_EQ(Held("CharmBook"), books + 5);
    EXPECT_EQ(Held("CharmPowder"), powder + 5);
    EXPECT_TRUE(
        Project<ICheckpointService>().IsCheckpointCompleted("ENHANCER_CHARM_REWARD_ITEM_GIVE"));
    EXPECT_TRUE(Completed(kTalkToEnhancer));

    Stand(kWorkPlace + engine::Vector3{0.0F, 0.0F, 2.0F});
    ASSERT_TRUE(StandsAt(kWorkPlace)) << "he sets up at his place";
    ASSERT_TRUE(session->RunUntil([&] { return Active("EnhancerTrinketCases"); }, 120, kFrame));
    EXPECT_TRUE(Active("EnhancerWorkbench"));
    SpeechBubble* atWork = BubbleShown();
    ASSERT_NE(atWork, nullptr);
    EXPECT_EQ(atWork->bubbleText->GetText(), "Trinkets and charms: I make them stronger.");

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(60);
    EXPECT_LT((Enhancer().transform()->Position() - kWorkPlace).Magnitude(), 0.5F);
    EXPECT_TRUE(Active("EnhancerWorkbench"));
    EXPECT_TRUE(Active("EnhancerTrinketCases"));
    EXPECT_EQ(Held("CharmBook"), books + 5);
}

}  // namespace
}  // namespace game

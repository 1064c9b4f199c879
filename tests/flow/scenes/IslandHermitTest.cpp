#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/popups/SpeechBubble.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/IslandStory.h"
#include "ui/core/Button.h"

// The hermit on the shipped island "WendriksIslandHub": he keeps by his hut until the player has
// looked around, then waits at his spot on the beach; his bubble's talk is the island's second
// step, read through he vanishes in a puff, shows up by his hut in another and walks to its door.
namespace game {
namespace {

constexpr const char* kLookAround = island_story::kLookAroundObjective;
constexpr const char* kTalkToHermit = island_story::kTalkToHermitObjective;
const engine::Vector3 kBeachSpot{18.5F, 0.0F, 2.5F};
const engine::Vector3 kHutDoor{27.5F, 0.0F, 14.5F};
const engine::Vector3 kReappearPuff{25.5F, 0.0F, 12.5F};
// Within his bubbles' reach of his spot and of his door, and out of it.
const engine::Vector3 kBesideTheSpot{14.5F, 0.0F, 2.5F};
const engine::Vector3 kBesideTheDoor{26.0F, 0.0F, 16.5F};
const engine::Vector3 kFarFromTheSpot{4.5F, 0.0F, 2.5F};

class IslandHermit : public session_test::HubStage {
protected:
    // A player who flew to the island, the landing watched, with those island steps done: the
    // game boots into the island.
    void ArriveAtIsland(const std::vector<std::string>& islandDone) {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons([&](GameSaveDataV2& record) {
            record = island_story::PlayerAtTheIsland(true);
            island_story::CompleteSteps(record, islandDone);
        }));
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "WendriksIslandHub");
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
    }
    Npc& Hermit() {
        auto* npc = Named<Npc>("Hermit");
        if (npc == nullptr) {
            throw std::logic_error("the island has no hermit");
        }
        return *npc;
    }
    NpcSequenceElement& Element(const char* name) {
        auto* element = Named<NpcSequenceElement>(name);
        if (element == nullptr) {
            throw std::logic_error(std::string("the hermit's script has no step ") + name);
        }
        return *element;
    }
    engine::Transform& Spot(const char* name) {
        auto* spot = Named<engine::Transform>(name);
        if (spot == nullptr) {
            throw std::logic_error(std::string("the hermit's script has no ") + name);
        }
        return *spot;
    }
    float DistanceTo(const engine::Vector3& point) {
        return (Hermit().transform()->Position() - point).Magnitude();
    }
    bool StandsAt(const engine::Vector3& point) {
        return session->RunUntil([&] { return DistanceTo(point) < 0.5F; }, 1800, kFrame);
    }
    // Idle in that step, turned to face the direction of the spot of that name.
    bool IdlesFacing(const char* step, const char* spot) {
        return session->RunUntil(
            [&] {
                return Element(step).CurrentState() == NpcSequenceState::Idle &&
                       engine::Quaternion::Angle(Hermit().transform()->Rotation(),
                                                 Spot(spot).Rotation()) < 1.0F;
            },
            120, kFrame);
    }
    SpeechBubble* Bubble() {
        for (SpeechBubble* bubble : session->World().FindObjectsOfType<SpeechBubble>(false)) {
            if (bubble->FollowTransform() == Hermit().transform()) {
                return bubble;
            }
        }
        return nullptr;
    }
    SpeechBubble* BubbleShown() {
        session->RunUntil([&] { return Bubble() != nullptr; }, 120, kFrame);
        return Bubble();
    }
    // Shown over him and not faded out for a player too far away.
    bool Readable(const SpeechBubble* bubble) {
        return bubble != nullptr && bubble->holderCanvasGroup->Alpha() > 0.0F;
    }
    bool PuffShown(const char* name) { return Spot(name).gameObject()->ActiveSelf(); }
    Objective* CurrentStep() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool Completed(const char* step) {
        return Project<ICompletedObjectives>().IsObjectiveCompleted(step);
    }
    // Beside his beach spot, each stage of his bubble pressed on.
    void TalkThrough() {
        ASSERT_TRUE(StandsAt(kBeachSpot));
        Stand(kBesideTheSpot);
        for (int stage = 0; stage < 3; ++stage) {
            SpeechBubble* shown = BubbleShown();
            ASSERT_NE(shown, nullptr) << "stage " << stage;
            shown->button->ForceClick();
            Frames(2);
        }
    }
};

// Before the island is looked around he keeps by his hut's door, his script not begun, with
// nothing to say to a player beside him.
TEST_F(IslandHermit, KeepsByHisHutWithNothingToSayUntilTheIslandIsLookedAround) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland({}));
    Stand(kBesideTheDoor);
    Frames(120);
    EXPECT_LT(DistanceTo(kHutDoor), 0.5F);
    EXPECT_EQ(Element("OnTheBeach").CurrentState(), NpcSequenceState::NotActive);
    EXPECT_EQ(Element("AtHisHut").CurrentState(), NpcSequenceState::NotActive);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

// Looked around, the panel asks to talk to him and he comes down to his beach spot, idles there
// facing west, and shows his bubble only to a player who comes near. Each of its three stages
// counts on the step; the last completes it and the island records it.
TEST_F(IslandHermit, AtHisBeachSpotHisBubbleReadsThroughTheTalkStep) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland({kLookAround}));
    ASSERT_NE(CurrentStep(), nullptr);
    EXPECT_EQ(CurrentStep()->Id(), kTalkToHermit);
    EXPECT_EQ(CurrentStep()->Name(), "Talk to the hermit");
    Stand(kFarFromTheSpot);
    ASSERT_TRUE(StandsAt(kBeachSpot)) << "he comes down to the beach";
    ASSERT_TRUE(IdlesFacing("OnTheBeach", "BeachSpot"));
    Frames(60);
    EXPECT_FALSE(Readable(Bubble())) << "the player is too far away";

    Stand(kBesideTheSpot);
    struct Stage {
        const char* title;
        const char* button;
    };
    const std::vector<Stage> stages{
        {"A plane? Nobody has landed on this island in years. I thought the whole world had gone "
         "quiet.",
         "Next"},
        {"I've lived out here alone since it all began. The dead can't swim, so the island "
         "stayed safe.",
         "Next"},
        {"Come up to my hut whenever you like. I'll be waiting there.", "OK"},
    };
    Objective* talk = CurrentStep();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(i);
        SpeechBubble* shown = BubbleShown();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(Readable(shown)) << "the player stands by";
        EXPECT_EQ(shown->bubbleText->GetText(), stages[i].title);
        EXPECT_EQ(shown->buttonText->GetText(), stages[i].button);
        EXPECT_FALSE(Completed(kTalkToHermit));
        shown->button->ForceClick();
        Frames(2);
        EXPECT_EQ(talk->PointsCollected(), static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(Completed(kTalkToHermit));
    const std::vector<std::string>& saved =
        Project<ISaveDataService>().GetCurrentMapData().completedObjectives;
    EXPECT_NE(std::find(saved.begin(), saved.end(), kTalkToHermit), saved.end())
        << "recorded with the island";
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

// Talked to, he vanishes from the beach in one puff and shows up in another short of his hut,
// from where he walks to its door and turns to face down the beach, with a line for a player
// beside him. A new run on the same save stands him at his door at once, no puff shown.
TEST_F(IslandHermit, TalkedToHeVanishesInAPuffAndWalksToHisHutsDoorForGood) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland({kLookAround}));
    EXPECT_FALSE(PuffShown("VanishPuff"));
    EXPECT_FALSE(PuffShown("ReappearPuff"));
    ASSERT_NO_FATAL_FAILURE(TalkThrough());
    ASSERT_TRUE(Completed(kTalkToHermit));

    ASSERT_TRUE(session->RunUntil([&] { return PuffShown("VanishPuff"); }, 60, kFrame));
    EXPECT_TRUE(PuffShown("ReappearPuff"));
    EXPECT_LT(DistanceTo(kReappearPuff), 0.5F) << "he shows up at the second puff";
    EXPECT_TRUE(Element("OnTheBeach").CompletionAnimationShowed());
    ASSERT_TRUE(StandsAt(kHutDoor)) << "he walks to his hut";
    ASSERT_TRUE(IdlesFacing("AtHisHut", "HutDoor"));
    Stand(kBesideTheDoor);
    SpeechBubble* atHome = BubbleShown();
    ASSERT_NE(atHome, nullptr);
    EXPECT_EQ(atHome->bubbleText->GetText(),
              "Not much of a home, but nothing has ever got past my door.");

    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "WendriksIslandHub");
    Frames(2);
    EXPECT_LT(DistanceTo(kHutDoor), 0.1F) << "he stands at his door at once";
    EXPECT_TRUE(IdlesFacing("AtHisHut", "HutDoor"));
    EXPECT_EQ(Element("OnTheBeach").CurrentState(), NpcSequenceState::NotActive);
    EXPECT_FALSE(PuffShown("VanishPuff"));
    EXPECT_FALSE(PuffShown("ReappearPuff"));
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

}  // namespace
}  // namespace game

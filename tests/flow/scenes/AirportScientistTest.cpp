#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/expeditions/ITravelButtonFlight.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/popups/SpeechBubble.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/AirportStory.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

// The scientist's script on the shipped airport: he waits near the airport's centre until its
// story reaches him, then his bubble reads on and its claim hands over the gas masks (once, on
// the reward the camp's introduction shares) and he walks to his field lab.
namespace game {
namespace {

constexpr const char* kTalkToScientist = airport_story::kTalkToScientistObjective;
constexpr const char* kRewardGiven = "SCIENTIST_REWARD_ITEM_GIVE";
constexpr const char* kGasMask = "ZombieNestsGasMask";
const engine::Vector3 kGreetingPoint{-6.5F, 0.0F, 4.5F};
const engine::Vector3 kFieldLab{-9.5F, 0.0F, 8.5F};

// The airport's steps before the scientist's, in the registry's order.
std::vector<std::string> BeforeTheScientist() {
    return airport_story::StepsBefore(kTalkToScientist);
}

class AirportScientist : public session_test::HubStage {
protected:
    // A player past the lessons who has reached the airport, with those airport steps done (the
    // terminal's invasion watched), the scientist's reward given or not.
    void LoadAirport(const std::vector<std::string>& airportDone, bool rewardGiven = false) {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons([&](GameSaveDataV2& record) {
            airport_story::CompleteSteps(record, airportDone);
            if (rewardGiven) {
                record.completedCheckpoints.emplace_back(kRewardGiven);
            }
        }));
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
        ASSERT_NO_FATAL_FAILURE(PlacePlayer(kGreetingPoint + engine::Vector3{2.0F, 0.0F, 0.0F}));
    }
    Npc& Scientist() {
        auto* npc = Named<Npc>("Scientist");
        if (npc == nullptr) {
            throw std::logic_error("the airport has no scientist");
        }
        return *npc;
    }
    NpcSequenceElement& Element(const char* name) {
        auto* element = Named<NpcSequenceElement>(name);
        if (element == nullptr) {
            throw std::logic_error(std::string("the scientist's script has no step ") + name);
        }
        return *element;
    }
    bool StandsAt(const engine::Vector3& point) {
        return session->RunUntil(
            [&] { return (Scientist().transform()->Position() - point).Magnitude() < 0.5F; }, 1800,
            kFrame);
    }
    SpeechBubble* Bubble() {
        for (SpeechBubble* bubble : session->World().FindObjectsOfType<SpeechBubble>(false)) {
            if (bubble->FollowTransform() == Scientist().transform()) {
                return bubble;
            }
        }
        return nullptr;
    }
    SpeechBubble* BubbleShown() {
        session->RunUntil([&] { return Bubble() != nullptr; }, 120, kFrame);
        return Bubble();
    }
    // Both stages pressed through; the claim's button label as shown.
    std::string ReadThroughAndClaim() {
        SpeechBubble* first = BubbleShown();
        EXPECT_NE(first, nullptr) << "the player stands by";
        if (first == nullptr) {
            return "";
        }
        first->button->ForceClick();
        Frames(2);
        SpeechBubble* claim = BubbleShown();
        EXPECT_NE(claim, nullptr);
        if (claim == nullptr) {
            return "";
        }
        const std::string label = claim->buttonText->GetText();
        claim->button->ForceClick();
        Frames(2);
        return label;
    }
    int Masks() { return Project<IInventory>().GetResource(kGasMask)->Amount(); }
    bool Completed(const char* objective) {
        return Project<ICompletedObjectives>().IsObjectiveCompleted(objective);
    }
};

// Until the step before his is done he stands at his spot with nothing to say.
TEST_F(AirportScientist, WaitsSilentUntilTheAirportsStoryReachesHim) {
    std::vector<std::string> done = BeforeTheScientist();
    done.pop_back();
    ASSERT_NO_FATAL_FAILURE(LoadAirport(done));
    Frames(120);
    EXPECT_TRUE(StandsAt(kGreetingPoint));
    EXPECT_EQ(Element("Greeting").CurrentState(), NpcSequenceState::NotActive);
    EXPECT_EQ(Bubble(), nullptr);
}

// His step current, his bubble reads on and its claim gives the 3 gas masks, marks the reward
// given, flies the HUD's travel button in and completes his step; he walks to his field lab
// and says his line there. The next entry stands him there at once and gives nothing again.
TEST_F(AirportScientist, HisBubbleGivesTheGasMasksAndHeGoesToHisFieldLab) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(BeforeTheScientist()));
    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Id(), kTalkToScientist);
    ASSERT_TRUE(session->RunUntil(
        [&] { return Element("Greeting").CurrentState() == NpcSequenceState::Idle; }, 120, kFrame));
    SpeechBubble* first = BubbleShown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bubbleText->GetText(),
              "You got past the terminal! I study the zombie nests. Their air is poison to "
              "anyone who goes down unprotected.");
    const int masks = Masks();
    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    ITravelButtonFlight* travel = hud->GetExpandableTravelButton();
    ASSERT_NE(travel, nullptr) << "the HUD holds the travel button";
    int flights = 0;
    const engine::ScopedSubscription flown(travel->OnIconFlightStarted(), [&] { ++flights; });

    EXPECT_EQ(ReadThroughAndClaim(), "Claim");
    EXPECT_EQ(Masks(), masks + 3);
    EXPECT_EQ(flights, 1) << "the grant flies the travel button in, the way to the nests";
    EXPECT_TRUE(Project<ICheckpointService>().IsCheckpointCompleted(kRewardGiven));
    EXPECT_TRUE(Completed(kTalkToScientist));

    Stand(kFieldLab + engine::Vector3{0.0F, 0.0F, -2.0F});
    ASSERT_TRUE(StandsAt(kFieldLab)) << "he walks to his field lab";
    SpeechBubble* atWork = BubbleShown();
    ASSERT_NE(atWork, nullptr);
    EXPECT_EQ(atWork->bubbleText->GetText(), "The nests keep growing. Every sample helps.");

    ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
    Frames(60);
    EXPECT_LT((Scientist().transform()->Position() - kFieldLab).Magnitude(), 0.5F);
    EXPECT_EQ(Masks(), masks + 3);
}

// The camp's introduction claimed first: his claim still completes his step, and the reward
// they share is not given twice.
TEST_F(AirportScientist, AfterTheCampsIntroductionHisClaimGivesNoMoreMasks) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(BeforeTheScientist(), true));
    const int masks = Masks();
    EXPECT_EQ(ReadThroughAndClaim(), "Claim");
    EXPECT_EQ(Masks(), masks);
    EXPECT_TRUE(Completed(kTalkToScientist));
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/loot/LootResource.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/npcs/Npc.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/popups/ConcretePiecesGatherWidget.h"
#include "objectives/popups/PieceGatherDialog.h"
#include "objectives/popups/SpeechBubble.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/AirportStory.h"
#include "ui/core/Button.h"

// The pilot at the airport hub "AirportHub": once the courier's bags are packed he asks for the
// three pieces of his map lying about the airport; each piece gained shows in the piece-gather
// dialog, his bubble shows the pieces found, and with all three he hands the map over, which his
// board then shows whole.
namespace game {
namespace {

constexpr const char* kCourierBagsStep = airport_story::kCourierBagsObjective;
constexpr const char* kMapPiecesStep = airport_story::kMapPiecesObjective;
// Where the three pieces lie, in the order the walk picks them up.
const std::vector<const char*> kPieceSpots{"MapPieceByTheStairs", "MapPieceByTheApron",
                                           "MapPieceByTheGate"};
constexpr const char* kPilotMapStep = airport_story::kPilotMapObjective;
const engine::Vector3 kPilotPost{-8.5F, 0.0F, 6.5F};
const engine::Vector3 kByTheMapBoard{-11.5F, 0.0F, 6.5F};
const engine::Vector3 kBesideThePilot{-8.5F, 0.0F, 3.5F};

// The airport's steps before the pilot's, in their order.
std::vector<std::string> BeforeThePilot() {
    return airport_story::StepsBefore(kMapPiecesStep);
}

class AirportPilot : public session_test::HubStage {
protected:
    // A player past the lessons and the terminal's invasion with those airport steps done, at
    // the airport beside the pilot.
    void LoadAirport(const std::vector<std::string>& completed) {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons(
            [&](GameSaveDataV2& record) { airport_story::CompleteSteps(record, completed); }));
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
        ASSERT_NO_FATAL_FAILURE(PlacePlayer(kBesideThePilot));
    }
    Npc& Pilot() {
        auto* npc = Named<Npc>("Pilot");
        if (npc == nullptr) {
            throw std::logic_error("the airport has no pilot");
        }
        return *npc;
    }
    bool PilotStandsAt(const engine::Vector3& point) {
        return session->RunUntil(
            [&] { return (Pilot().transform()->Position() - point).Magnitude() < 0.5F; }, 1800,
            kFrame);
    }
    // The bubble shown over the pilot, waited for, or none.
    SpeechBubble* PilotBubble() {
        SpeechBubble* shown = nullptr;
        session->RunUntil(
            [&] {
                for (SpeechBubble* bubble :
                     session->World().FindObjectsOfType<SpeechBubble>(false)) {
                    if (bubble->FollowTransform() == Pilot().transform()) {
                        shown = bubble;
                    }
                }
                return shown != nullptr;
            },
            120, kFrame);
        return shown;
    }
    PieceGatherDialog& Pieces() {
        auto* dialog = SceneUi().GetDialog<PieceGatherDialog>();
        if (dialog == nullptr) {
            throw std::logic_error("the airport has no piece-gather dialog");
        }
        return *dialog;
    }
    bool PiecesShown() {
        return session->RunUntil(
            [&] { return Pieces().IsActive() && Pieces().CurrentWidget() != nullptr; }, 120,
            kFrame);
    }
    std::string Counter() { return Pieces().CurrentWidget()->collectedAmountText->GetText(); }
    std::string PlayedClip() {
        const engine::ClipTransition* clip = Pieces().CurrentWidget()->PlayedClip();
        return clip != nullptr ? clip->clip.Key() : "";
    }
    std::vector<bool> FoundOnTheView() {
        std::vector<bool> found;
        for (const auto& piece : Pieces().CurrentWidget()->pieces) {
            found.push_back(piece->ActiveSelf());
        }
        return found;
    }
    void ClosePieces() {
        Pieces().CurrentWidget()->closeButton->ForceClick();
        Frames(2);
    }
    bool Active(const char* name) {
        auto* object = Named<engine::Transform>(name);
        return object != nullptr && object->gameObject()->ActiveInHierarchy();
    }
    std::vector<bool> Board() {
        return {Active("EmptySlotA"), Active("EmptySlotB"), Active("EmptySlotC"),
                Active("MapPieceA"),  Active("MapPieceB"),  Active("MapPieceC")};
    }
    std::string CurrentStep() {
        Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
        return current != nullptr ? current->Id() : "";
    }
    bool Completed(const char* step) {
        return Project<ICompletedObjectives>().IsObjectiveCompleted(step);
    }
    std::string PilotErrors() const {
        std::string errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            const std::string& text = entry.message;
            const bool ours = text.find("Pilot") != std::string::npos ||
                              text.find("MapPiece") != std::string::npos ||
                              text.find("Piece") != std::string::npos ||
                              text.find("NPC") != std::string::npos;
            if (entry.level == engine::LogLevel::Error && ours) {
                errors += text + "\n";
            }
        }
        return errors;
    }
};

const std::vector<bool> kBoardTorn{true, true, true, false, false, false};
const std::vector<bool> kBoardWhole{false, false, false, true, true, true};

// Until the courier's bags are packed the pieces lie nowhere to be found and the pilot waits at
// his post with nothing to say.
TEST_F(AirportPilot, BeforeTheCouriersBagsThePiecesAreAwayAndThePilotKeepsQuiet) {
    std::vector<std::string> done = BeforeThePilot();
    done.pop_back();
    ASSERT_NO_FATAL_FAILURE(LoadAirport(done));
    Frames(60);
    EXPECT_TRUE(PilotStandsAt(kPilotPost));
    EXPECT_EQ(PilotBubble(), nullptr);
    EXPECT_FALSE(Active("MapPieces"));
    EXPECT_EQ(Board(), kBoardTorn);
    EXPECT_EQ(PilotErrors(), "");
}

// Asked for his map, the pilot's button shows the pieces found so far without an arrival; each
// piece walked over flies in and opens the dialog over the paused game with its own arrival,
// and the third completes the gathering step, after which he offers the map.
TEST_F(AirportPilot, HisBubbleShowsThePiecesFoundAndEachPieceGainedArrivesInTheDialog) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(BeforeThePilot()));
    ASSERT_EQ(CurrentStep(), kMapPiecesStep);
    EXPECT_EQ(Project<IObjectiveSystem>().GetCurrentObjective()->Name(),
              "Find the pieces of the pilot's map");
    ASSERT_TRUE(PilotStandsAt(kPilotPost));
    ASSERT_TRUE(Active("MapPieces"));
    SpeechBubble* ask = PilotBubble();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->bubbleText->GetText(),
              "My map was torn to pieces and scattered around the airport. Find all three and "
              "it's yours.");
    EXPECT_EQ(ask->buttonText->GetText(), "Show map");

    ask->button->ForceClick();
    ASSERT_TRUE(PiecesShown()) << PilotErrors();
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_EQ(PlayedClip(), "Pieces_Rest") << "looking plays no arrival";
    EXPECT_EQ(FoundOnTheView(), (std::vector<bool>{false, false, false}));
    ClosePieces();
    EXPECT_FALSE(Pieces().IsActive());
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused());

    for (std::size_t i = 0; i < kPieceSpots.size(); ++i) {
        SCOPED_TRACE(kPieceSpots[i]);
        auto* piece = Named<LootResource>(kPieceSpots[i]);
        ASSERT_NE(piece, nullptr);
        Stand(piece->transform()->Position());
        ASSERT_TRUE(PiecesShown());
        const int found = static_cast<int>(i) + 1;
        EXPECT_EQ(Project<IInventory>().GetResource("MapPiece")->Amount(), found);
        EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
        EXPECT_EQ(Counter(), std::to_string(found) + "/3");
        EXPECT_EQ(PlayedClip(), "Pieces_Piece" + std::to_string(found));
        ClosePieces();
        EXPECT_FALSE(Project<ITimeService>().GameIsPaused());
    }
    EXPECT_TRUE(Completed(kMapPiecesStep));
    EXPECT_TRUE(session->RunUntil([&] { return CurrentStep() == kPilotMapStep; }, 300, kFrame))
        << "the panel moves on to the map";

    Stand(kBesideThePilot);
    SpeechBubble* offer = nullptr;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            offer = PilotBubble();
            return offer != nullptr && offer->buttonText->GetText() == "Take map";
        },
        300, kFrame))
        << "he offers the map";
    EXPECT_EQ(PilotErrors(), "");
}

// With every piece found he hands the map over: the step completes and is saved, his board
// shows the map whole and he steps over to it with his last words; a new run on the same save
// finds it all so at once.
TEST_F(AirportPilot, WithEveryPieceFoundHeHandsTheMapOverAndHisBoardShowsItWholeForGood) {
    std::vector<std::string> done = BeforeThePilot();
    done.emplace_back(kMapPiecesStep);
    ASSERT_NO_FATAL_FAILURE(LoadAirport(done));
    ASSERT_EQ(CurrentStep(), kPilotMapStep);
    EXPECT_EQ(Project<IObjectiveSystem>().GetCurrentObjective()->Name(),
              "Take the map from the pilot");
    EXPECT_EQ(Board(), kBoardTorn);
    for (const char* spot : kPieceSpots) {
        EXPECT_FALSE(Active(spot)) << spot << " was picked up";
    }
    ASSERT_TRUE(PilotStandsAt(kPilotPost));
    SpeechBubble* offer = PilotBubble();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->bubbleText->GetText(),
              "That's every piece! The map is whole again. Here, take it.");
    EXPECT_EQ(offer->buttonText->GetText(), "Take map");

    offer->button->ForceClick();
    Frames(2);
    EXPECT_TRUE(Completed(kPilotMapStep));
    const std::vector<std::string>& saved =
        Project<ISaveDataService>().GetCurrentMapData().completedObjectives;
    EXPECT_NE(std::find(saved.begin(), saved.end(), kPilotMapStep), saved.end())
        << "recorded with the airport";
    EXPECT_TRUE(session->RunUntil([&] { return Board() == kBoardWhole; }, 300, kFrame))
        << "the panel's refresh switches the board";

    Stand(kByTheMapBoard + engine::Vector3{0.0F, 0.0F, -2.0F});
    ASSERT_TRUE(PilotStandsAt(kByTheMapBoard)) << "he steps over to his board";
    SpeechBubble* last = nullptr;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            last = PilotBubble();
            return last != nullptr && last->button->gameObject()->ActiveSelf() == false;
        },
        300, kFrame));
    EXPECT_EQ(last->bubbleText->GetText(), "Keep that map safe: it shows the way out of here.");

    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
    Frames(2);
    EXPECT_TRUE(Completed(kPilotMapStep));
    EXPECT_EQ(Board(), kBoardWhole) << "whole from the start";
    Frames(60);
    EXPECT_LT((Pilot().transform()->Position() - kByTheMapBoard).Magnitude(), 0.5F)
        << "he stands by his board at once";
    EXPECT_EQ(PilotErrors(), "");
}

}  // namespace
}  // namespace game

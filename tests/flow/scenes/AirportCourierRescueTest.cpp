#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "hub/buildings/CourierRoomDoorHandler.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcCourierSequenceElement.h"
#include "hub/npcs/NpcRescueEncounter.h"
#include "hub/npcs/NpcSequenceSpeechBubble.h"
#include "hub/radio/RadioStationContacts.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/AirportTerminalInvasionCinematic.h"
#include "objectives/popups/ConcretePiecesGatherWidget.h"
#include "objectives/popups/PieceGatherDialog.h"
#include "objectives/popups/SpeechBubble.h"
#include "objectives/popups/SpeechBubbleType.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/AirportStory.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The courier's rescue at the airport, on the shipped airport hub: found in the terminal among
// zombies, freed once they are dead, he walks into his room when its door opens and out to his
// counter once his three bags are back, which opens his services to the camp.

// Named apart from the other airport tests the build may compile beside it.
namespace game::airport_courier {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kTerminal = airport_story::kTerminalObjective;
constexpr const char* kFind = airport_story::kFindCourierObjective;
constexpr const char* kKill = airport_story::kCourierZombiesObjective;
constexpr const char* kRescue = airport_story::kCourierRescueObjective;
constexpr const char* kBags = airport_story::kCourierBagsObjective;
constexpr const char* kCourier = airport_story::kCourierNpc;
const engine::Vector3 kCourierSpot{-12.0F, 0.0F, 9.0F};
// In his trigger, a step in front of him: the trigger sees the player only from a distance.
const engine::Vector3 kBesideCourier{-12.0F, 0.0F, 7.5F};
const engine::Vector3 kByHisDoor{-14.0F, 0.0F, 5.0F};
const engine::Vector3 kRoomPoint{-17.5F, 0.0F, 4.5F};
const engine::Vector3 kCounterPoint{-12.5F, 0.0F, 2.5F};
const std::vector<engine::Vector3> kBagSpots{
    {-6.0F, 0.0F, 12.0F}, {-18.0F, 0.0F, 12.0F}, {-8.0F, 0.0F, -2.0F}};

class AirportCourierRescue : public session_test::HubStage {
protected:
    // A player past the lessons and the terminal's invasion, with those airport steps done and
    // those NPCs saved, in the camp.
    void StartInTheCamp(const std::vector<std::string>& done,
                        const std::vector<std::string>& saved = {}) {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons([&](GameSaveDataV2& record) {
            record.mapsData[MapType::AirportHub].completedObjectives = done;
            // Past the terminal step, the player has watched the invasion it starts.
            record.completedCheckpoints = {AirportTerminalInvasionCinematic::kCheckpointId};
            record.savedNpcs = saved;
        }));
    }
    // Entered from the camp as the game enters a hub.
    void EnterAirport() {
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
        ASSERT_NO_FATAL_FAILURE(PlacePlayer({0.0F, 0.0F, -6.0F}));
    }
    bool RadioListsTheCourier() {
        auto* contact = Named<RadioStationContactCourier>("ContactCourier");
        EXPECT_NE(contact, nullptr) << "the camp's radio";
        return contact != nullptr && contact->CanBeShown();
    }
    std::string CurrentId() {
        Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
        return current != nullptr ? current->Id() : std::string();
    }
    bool Within(int frames, const std::function<bool()>& done) {
        return session->RunUntil(done, frames, kFrame);
    }
    NpcRescueEncounter* Encounter() { return Named<NpcRescueEncounter>("CourierEncounter"); }
    Npc* Courier() { return Encounter()->SpawnedNpc(); }
    bool Saved() { return Project<INpcService>().IsNpcSaved(kCourier); }
    float CourierDistanceTo(const engine::Vector3& point) {
        engine::Vector3 at = Courier()->transform()->Position();
        at.y = 0.0F;
        return engine::Vector3::Distance(at, point);
    }
    std::string DoorClip() {
        auto* door = Named<engine::AnimationPlayer>("CourierRoomDoor");
        const engine::AnimationState* state = door != nullptr ? door->CurrentState() : nullptr;
        return state != nullptr && state->Clip() != nullptr ? state->Clip()->id : std::string();
    }
    std::vector<ActorEnemy*> CourierZombies() {
        std::vector<ActorEnemy*> alive;
        for (const auto& enemy : Project<IEnemyFacade>().Registry().Enemies()) {
            if (enemy.Get() != nullptr && enemy->Alive() &&
                enemy->gameObject()->Name().find("Objective Enemy") != std::string::npos) {
                alive.push_back(enemy.Get());
            }
        }
        return alive;
    }
    void Kill(ActorEnemy& zombie) {
        Project<IDamageFacade>().ApplyDamage(
            DamageArgs(1000000, Project<IPlayerGameplayFacade>().GetPlayer(), zombie.Damageable()));
    }
    std::string BubbleText(SpeechBubble* bubble) {
        return bubble != nullptr && bubble->bubbleText ? bubble->bubbleText->GetText()
                                                       : std::string();
    }
    // The errors logged about the courier's objects, one line each.
    std::string Errors() const {
        std::string errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            const bool ours = entry.message.find("ourier") != std::string::npos ||
                              entry.message.find("NPC") != std::string::npos ||
                              entry.message.find("Npc") != std::string::npos ||
                              entry.message.find("bubble") != std::string::npos;
            if (entry.level == engine::LogLevel::Error && ours) {
                errors += entry.message + "\n";
            }
        }
        return errors;
    }
};

// Found, the courier calls for help among three walkers; standing by him frees nothing until
// the last is dead, then the trigger fills under the player and he is saved and remembered; his
// room's door opens and, its clip played, he walks in.
TEST_F(AirportCourierRescue, TheCourierIsFreedOnlyOnceTheWalkersAroundHimAreDead) {
    ASSERT_NO_FATAL_FAILURE(StartInTheCamp({kTerminal}));
    ASSERT_NO_FATAL_FAILURE(EnterAirport());
    EXPECT_EQ(CurrentId(), kFind);
    ASSERT_NE(Courier(), nullptr) << "spawned where his chunk put him";
    EXPECT_LT(CourierDistanceTo(kCourierSpot), 0.1F);
    // His own call shows first; the panel's first step replaces it with the help bubble.
    EXPECT_EQ(BubbleText(Encounter()->ShownBubble()), "Help!");
    EXPECT_EQ(DoorClip(), "CourierRoomDoor_Shake") << "zombies behind his room's door";
    EXPECT_TRUE(CourierZombies().empty()) << "they come when the player does";

    Stand(kBesideCourier);
    ASSERT_TRUE(Within(120, [&] { return CurrentId() == kKill && CourierZombies().size() == 3; }));
    for (ActorEnemy* zombie : CourierZombies()) {
        EXPECT_EQ(zombie->Type(), EnemyType::Walker);
    }
    Frames(60 * 3);
    EXPECT_FALSE(Saved()) << "the trigger stays shut while they live";

    std::vector<ActorEnemy*> zombies = CourierZombies();
    for (std::size_t i = 0; i + 1 < zombies.size(); ++i) {
        Kill(*zombies[i]);
    }
    Frames(60 * 2);
    EXPECT_FALSE(Saved()) << "one is left";
    SpeechBubble* counter = Encounter()->ShownBubble();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->CurrentType(), SpeechBubbleType::KillZombies) << "the kill counter";
    EXPECT_EQ(counter->killsText->GetText(), "2/3");
    Kill(*zombies.back());
    ASSERT_TRUE(
        Within(10, [&] { return Project<IObjectiveSystem>().IsObjectiveCompleted(kKill); }));
    EXPECT_FALSE(Named<engine::Transform>("CourierDoorZombies")->gameObject()->ActiveSelf())
        << "the zombies behind his door went with his attackers";
    EXPECT_TRUE(Named<engine::ParticleSystem>("CourierDoorSmoke")->IsPlaying()) << "in smoke";
    EXPECT_EQ(DoorClip(), "CourierRoomDoor_Idle") << "the door stands still";
    EXPECT_FALSE(Saved());
    ASSERT_TRUE(Within(60 * 3, [&] { return CurrentId() == kRescue; }));
    EXPECT_EQ(Project<IObjectiveSystem>().GetCurrentObjective()->FollowTarget(),
              Courier()->transform())
        << "the rescue step points at him";
    ASSERT_TRUE(Within(60 * 3, [&] { return Saved(); })) << "freed without leaving him";
    EXPECT_TRUE(Named<CourierRoomDoorHandler>("CourierRoomDoor")->IsOpened());
    EXPECT_EQ(DoorClip(), "CourierRoomDoor_Open");

    // The open clip runs 1 s; only then may he walk in.
    auto* inRoom = Named<NpcCourierSequenceElement>("InRoom");
    ASSERT_NE(inRoom, nullptr);
    float released = -1.0F;
    for (int frame = 1; frame <= 60 * 2 && released < 0.0F; ++frame) {
        Frames(1);
        if (inRoom->CanProgressSequence()) {
            released = static_cast<float>(frame) * kFrame;
        }
    }
    EXPECT_NEAR(released, 1.0F, 3 * kFrame);
    ASSERT_TRUE(Within(60 * 3, [&] { return CurrentId() == kBags; })) << "once the panel moved on";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRescue));
    const auto record = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    EXPECT_EQ(std::count(record->savedNpcs.begin(), record->savedNpcs.end(), kCourier), 1);
    ASSERT_TRUE(Within(60 * 10, [&] { return CourierDistanceTo(kRoomPoint) < 0.5F; }))
        << "he walks into his room";
    EXPECT_EQ(Errors(), "");
}

// A load after the rescue shows him in his room, no bubble or trigger left, asking for his bags;
// the three bags found, he walks to his counter, and the camp's radio lists him.
TEST_F(AirportCourierRescue, SavedTheCourierAsksInHisRoomAndWalksToHisCounterOnceHisBagsAreBack) {
    ASSERT_NO_FATAL_FAILURE(StartInTheCamp({kTerminal, kFind, kKill, kRescue}, {kCourier}));
    EXPECT_FALSE(RadioListsTheCourier()) << "not before his bags";
    ASSERT_NO_FATAL_FAILURE(EnterAirport());
    EXPECT_EQ(CurrentId(), kBags);
    ASSERT_NE(Courier(), nullptr) << "a saved courier still stands at his encounter";
    EXPECT_EQ(Encounter()->ShownBubble(), nullptr);
    EXPECT_FALSE(Encounter()->proximityTrigger->gameObject()->ActiveSelf());
    EXPECT_TRUE(Named<CourierRoomDoorHandler>("CourierRoomDoor")->IsOpened());
    EXPECT_EQ(DoorClip(), "CourierRoomDoor_Open");
    auto* inRoom = Named<NpcCourierSequenceElement>("InRoom");
    ASSERT_NE(inRoom, nullptr);
    EXPECT_FALSE(inRoom->CanProgressSequence()) << "held while the door opens";
    EXPECT_LT(CourierDistanceTo(kRoomPoint), 0.1F) << "a load stands him in his room at once";
    Stand(kByHisDoor);
    ASSERT_TRUE(
        Within(60 * 2, [&] { return BubbleText(inRoom->speechBubble->ShownBubble()) != ""; }));
    EXPECT_EQ(BubbleText(inRoom->speechBubble->ShownBubble()),
              "My bags are scattered around the terminal. Bring them back!");

    auto* pieces = SceneUi().GetDialog<PieceGatherDialog>();
    ASSERT_NE(pieces, nullptr);
    int found = 0;
    for (const engine::Vector3& bag : kBagSpots) {
        Stand(bag);
        ASSERT_TRUE(Within(60, [&] { return pieces->IsActive(); })) << "bag " << found + 1;
        ++found;
        const auto views = session->World().FindObjectsOfType<ConcretePiecesGatherWidget>(false);
        ASSERT_EQ(views.size(), 1U);
        ConcretePiecesGatherWidget* view = views.front();
        EXPECT_EQ(view->PlayedClip(), &view->collectedPiecesClips[found - 1]);
        view->closeButton->ForceClick();
        ASSERT_TRUE(Within(60, [&] { return !pieces->IsActive(); }));
        if (found < 3) {
            EXPECT_EQ(CurrentId(), kBags) << found << " of 3";
        }
    }
    ASSERT_TRUE(Within(60 * 3, [&] { return CurrentId() != kBags; }))
        << "three bags, picked up where they lay";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kBags));
    ASSERT_TRUE(Within(60 * 10, [&] { return CourierDistanceTo(kCounterPoint) < 0.5F; }))
        << "out to his counter";

    ASSERT_NO_FATAL_FAILURE(EnterHubScene("CampHub"));
    EXPECT_TRUE(RadioListsTheCourier()) << "the camp's radio reaches him now";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game::airport_courier

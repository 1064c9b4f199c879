#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Transform.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcAnimations.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampStoryEnd.h"

// The guards at the shipped airport's gate, where the player arrives: posted once the player
// has first entered the airport, each at his post facing the road, in his armed idle.
namespace game {
namespace {

constexpr const char* kEnteredTheAirport = camp_story_end::kTravelToAirportObjective;

class AirportGateGuards : public session_test::HubStage {
protected:
    void LoadAirport() {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons([](GameSaveDataV2& record) {
            record.mapsData[MapType::CampHub].completedObjectives = {
                camp_story_end::kAirportRoadObjective, kEnteredTheAirport};
        }));
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
    }
    // The guard's NPC and his watch under the gate guard's object of that name.
    struct Guard {
        Npc* npc = nullptr;
        NpcSequenceElement* watch = nullptr;
    };
    Guard GuardOf(const std::string& post) {
        auto* root = Named<engine::Transform>(post);
        if (root == nullptr) {
            return {};
        }
        return {root->gameObject()->GetComponentInChildren<Npc>(true),
                root->gameObject()->GetComponentInChildren<NpcSequenceElement>(true)};
    }
    static std::string ClipOf(const Npc& npc) {
        const NpcAnimations* figure = npc.animations.Get();
        const engine::AnimationState* state =
            figure != nullptr ? figure->CurrentMainState() : nullptr;
        return state != nullptr && state->Clip() != nullptr ? state->Clip()->id : "<none>";
    }
};

// A guard pushed off his post is back on it at once: the watch snaps him there.
TEST_F(AirportGateGuards, StandOnWatchAtTheirPostsFacingTheRoad) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    PlacePlayer({-14.0F, 0.0F, -12.0F});
    Frames(30);
    const struct {
        const char* post;
        engine::Vector3 at;
    } guards[] = {{"GateGuardWest", {-16.5F, 0.0F, -16.5F}},
                  {"GateGuardEast", {-11.5F, 0.0F, -16.5F}}};
    for (const auto& expected : guards) {
        SCOPED_TRACE(expected.post);
        const Guard guard = GuardOf(expected.post);
        ASSERT_TRUE(guard.npc != nullptr && guard.watch != nullptr);
        EXPECT_EQ(guard.watch->CurrentState(), NpcSequenceState::Idle);
        EXPECT_LT((guard.npc->transform()->Position() - expected.at).Magnitude(), 0.01F);
        EXPECT_LT(guard.npc->transform()->Forward().z, -0.99F)
            << "facing the road the player arrives by";
        EXPECT_EQ(ClipOf(*guard.npc), "Player_Combat_Idle");

        guard.npc->transform()->SetPosition(expected.at + engine::Vector3{3.0F, 0.0F, 3.0F});
        Frames(3);
        EXPECT_LT((guard.npc->transform()->Position() - expected.at).Magnitude(), 0.01F);
        EXPECT_EQ(guard.watch->CurrentState(), NpcSequenceState::Idle);
    }
}

}  // namespace
}  // namespace game

/*
 * Drives an NPC's locomotion blend through its figure and checks how the blend parameter follows
 * speed and which clip slots can be swapped. The fixture wires the player, figure and NPC
 * together, then starts the blend, so a test begins with a running mixer. One test feeds speeds to
 * the figure frame by frame, the other edits the NPC's inputs directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/NpcConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/MixerState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcAnimations.h"
#include "support/ClipOfLength.h"

namespace {

using namespace game;

engine::MixerInput Input(const std::string& name, float threshold) {
    engine::MixerInput input;
    input.clip = test_support::ClipOfLength(name, 1.0F).clip;
    input.threshold = threshold;
    return input;
}

// An NPC whose figure plays its three-clip locomotion blend.
class NpcLocomotion : public ::testing::Test {
protected:
    NpcLocomotion() {
        engine::GameObject* object = world.CreateGameObject("Npc");
        auto* player = object->AddComponent<engine::AnimationPlayer>();
        figure = object->AddComponent<NpcAnimations>();
        figure->animationPlayer = player;
        npc = object->AddComponent<Npc>();
        npc->animations = figure;
        // The figure and its three inputs are set before Init and PlayLocomotion, because Mixer()
        // dereferences the locomotion state without a null check.
        npc->npcLocomotion.inputs = {Input("Idle", 0.0F), Input("Walk", 0.5F), Input("Run", 1.0F)};
        npc->Init(config);
        npc->PlayLocomotion();
    }
    engine::MixerState& Mixer() { return *figure->CurrentLocomotion(); }

    engine::World world;
    NpcConfig config;
    NpcAnimations* figure = nullptr;
    Npc* npc = nullptr;
};

TEST_F(NpcLocomotion, TheBlendDecaysAtRestAndSaturatesAtOneUnitASecond) {
    ASSERT_NE(figure->CurrentLocomotion(), nullptr);
    EXPECT_EQ(figure->OwnerNpc(), npc) << "Init hands the NPC to its figure";
    struct Case {
        float start;
        float speed;
        float end;
    };
    // 200 frames of 0.05 seconds give ten seconds, ample time to settle. The last case starts at
    // 0.2 with speed 4 and must stop at 1, so the parameter is clamped, not scaled with speed.
    for (const Case c : {Case{1.0F, 0.0F, 0.0F}, Case{0.0F, 1.0F, 1.0F}, Case{0.2F, 4.0F, 1.0F}}) {
        Mixer().SetParameter(c.start);
        for (int frame = 0; frame < 200; ++frame) {
            figure->Process(0.05F, c.speed);
            EXPECT_GE(Mixer().Parameter(), 0.0F);
            EXPECT_LE(Mixer().Parameter(), 1.0F);
        }
        EXPECT_NEAR(Mixer().Parameter(), c.end, 1e-3F) << c.start << " at speed " << c.speed;
    }
}

TEST_F(NpcLocomotion, OnlyASlotOfTheBlendTakesAnotherClip) {
    const auto crouch = test_support::ClipOfLength("Crouch", 1.0F).clip;
    // With three slots the valid indices are 0 to 2, so 3 and -1 probe just past either end.
    npc->AssignLocomotionAnimation(crouch, 3);
    npc->AssignLocomotionAnimation(crouch, -1);
    EXPECT_EQ(npc->npcLocomotion.inputs[2].clip.Key(), "Run") << "index 3 of three changes nothing";
    npc->OverrideLocomotionMoveAnimation(crouch);
    npc->OverrideLocomotionIdleAnimation(crouch);
    EXPECT_EQ(npc->npcLocomotion.inputs[0].clip.Key(), "Crouch");
    EXPECT_EQ(npc->npcLocomotion.inputs[1].clip.Key(), "Walk");
    EXPECT_EQ(npc->npcLocomotion.inputs[2].clip.Key(), "Crouch");
}

}  // namespace

/*
 * Checks the baker that samples animation clips into position, normal and tangent textures, with
 * one row per frame. The fixture sets up a Zombie carrying the baker and a child with a
 * five-vertex skinned mesh. A test assigns clips, calls Bake and inspects the returned layout, the
 * number of mesh bakes and the recorded compute dispatch. A bake that cannot be done returns no
 * value and logs its reason, which the fixture's capture holds. The frame arithmetic is tested
 * apart, through static functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/tools/MultipleAnimationClipTextureBaker.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {
namespace {

using Baker = MultipleAnimationClipTextureBaker;

// Makes a reference that is already loaded, with the name as its key. A reference built from a key
// alone stands for a clip that did not load.
engine::AssetRef<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return engine::AssetRef<engine::AnimationClip>(name, clip);
}

class CrowdBaker : public ::testing::Test {
protected:
    CrowdBaker() {
        world.SetActiveScene(world.CreateScene("Bake"));
        zombie = world.CreateGameObject("Zombie");
        baker = zombie->AddComponent<Baker>();
        baker->nameToSave = "Runner";
        // The mesh sits on a child, so the baker has to look beneath its own object to find it.
        engine::GameObject& body = *world.CreateGameObject("Body", *zombie->transform());
        skin = body.AddComponent<engine::SkinnedMeshRenderer>();
        // Five vertices are not a power of two, which makes the rounding of the texture width
        // visible. The mesh's name differs from the object's, so the texture names show which of
        // the two is used.
        skin->SetSharedMesh(
            std::make_shared<const engine::Mesh>(engine::Mesh{"Walker_Body", {}, 5}));
    }

    // Declared before the world, so the capture starts first and is destroyed last.
    engine::LogCapture log;
    engine::World world;
    // Plain pointers to objects the world owns; `skin` must not be used once its component has
    // been destroyed.
    engine::GameObject* zombie = nullptr;
    Baker* baker = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;
};

TEST(CrowdBakerFrames, EachClipTakesThePowerOfTwoAtOrAboveTwentyFramesASecond) {
    struct Case {
        int value;
        int power;
    };
    // Zero stays 0, an exact power such as 32 is kept, and one above it, 33, goes to 64.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{20, 32},
                          Case{32, 32}, Case{33, 64}}) {
        EXPECT_EQ(Baker::NextPowerOfTwo(c.value), c.power) << c.value;
    }
    struct Length {
        float seconds;
        int frames;
    };
    // The seconds times 20 are cut to a whole number, then raised to a power of two: 0.5 s gives
    // 10, then 16. At 0.049 s the product is 0.98, which is cut to 0, so so short a clip has no
    // frames.
    for (const Length& c : {Length{1.0F, 32}, Length{0.049F, 0}, Length{0.05F, 1}, Length{0.5F, 16},
                            Length{2.0F, 64}, Length{0.0F, 0}}) {
        EXPECT_EQ(Baker::FramesOf(c.seconds), c.frames) << c.seconds;
    }
    // The sum of the rounded counts: 32 + 0 + 16.
    EXPECT_EQ(Baker::CalculateFrames({Clip("Run", 1.0F), Clip("Blink", 0.04F), Clip("Fall", 0.5F)}),
              48);
}

TEST_F(CrowdBaker, ClipsFollowOneAnotherInRowsSampledWithoutTheirEnd) {
    baker->clips = {Clip("Run", 1.0F), Clip("Blink", 0.04F), Clip("Fall", 0.5F)};
    const auto bake = baker->Bake();
    ASSERT_TRUE(bake.has_value());
    EXPECT_EQ(bake->vertexCount, 5);
    // The width is the vertex count rounded up, 5 to 8, while the height is the plain sum of the
    // clips' frames, 48, and not a power of two.
    EXPECT_EQ(bake->width, 8);
    EXPECT_EQ(bake->height, 48);
    ASSERT_EQ(bake->textures.size(), 3U);
    const std::vector<std::string> names = {bake->textures[0].Name(), bake->textures[1].Name(),
                                            bake->textures[2].Name()};
    EXPECT_EQ(names, (std::vector<std::string>{"Zombie.Runner.posTex", "Zombie.Runner.normTex",
                                               "Zombie.Runner.tanTex"}));
    for (const auto& texture : bake->textures) {
        EXPECT_TRUE(texture.IsCreated());
        EXPECT_EQ(texture.Width(), 8);
        EXPECT_EQ(texture.Height(), 48);
    }
    ASSERT_EQ(bake->clips.size(), 3U);
    const auto& run = bake->clips[0];
    EXPECT_EQ(run.firstRow, 0);
    ASSERT_EQ(run.frames, 32);
    for (int j = 0; j < 32; ++j) {
        // Samples lie length / frames apart starting at 0, so the last one is at 31/32 s and the
        // pose at 1 s is left out.
        EXPECT_FLOAT_EQ(run.sampleTimes[static_cast<std::size_t>(j)], j / 32.0F);
    }
    // A clip with no frames keeps its entry, so the indices still match the baker's list. It takes
    // no rows, and the next clip starts at the same row 32.
    EXPECT_EQ(bake->clips[1].frames, 0);
    EXPECT_EQ(bake->clips[1].firstRow, 32);
    EXPECT_EQ(bake->clips[2].firstRow, 32);
    EXPECT_EQ(bake->clips[2].frames, 16);
    // The last of 16 samples over half a second: 15/32 = 0.46875 s.
    EXPECT_FLOAT_EQ(bake->clips[2].sampleTimes.back(), 0.5F / 16.0F * 15.0F);
    // One mesh bake per frame, one record per vertex of it.
    EXPECT_EQ(skin->BakeCount(), 48);
    EXPECT_EQ(bake->records.size(), 5U * 48U);
    struct Owner {
        std::size_t record;
        int vertex;
        int frame;
    };
    // Records run through the vertices of a frame before the next frame starts, so record r is
    // vertex r % 5 of frame r / 5: 23 is vertex 3 of frame 4. The real count of 5 is the stride,
    // not the padded width of 8.
    for (const Owner& o :
         {Owner{0, 0, 0}, Owner{4, 4, 0}, Owner{5, 0, 1}, Owner{23, 3, 4}, Owner{239, 4, 47}}) {
        EXPECT_EQ(bake->RecordOwner(o.record), std::make_pair(o.vertex, o.frame)) << o.record;
    }
    ASSERT_EQ(baker->infoTexGen.Dispatches().size(), 1U);
    // Integer division plus one gives 1 group across and 7 down. The count across comes from the 5
    // vertices; the texture width would give 8 / 8 + 1 = 2.
    EXPECT_EQ(baker->infoTexGen.Dispatches()[0],
              (engine::ComputeShader::Dispatch{"CSMain", 5 / 8 + 1, 48 / 8 + 1, 1}));
}

TEST_F(CrowdBaker, ResetTakesTheClipPlayersClipsInItsOrder) {
    auto* player = zombie->AddComponent<engine::LegacyAnimation>();
    player->clips = {Clip("Walk", 1.0F), Clip("Attack", 0.5F)};
    baker->Reset();
    ASSERT_EQ(baker->clips.size(), 2U);
    EXPECT_EQ(baker->clips[0].Key(), "Walk");
    EXPECT_EQ(baker->clips[1].Key(), "Attack");
}

// The empty mesh is tried first because the second half destroys the renderer. Both failures must
// come before the compute shader is dispatched.
TEST_F(CrowdBaker, WithoutASkinnedMeshOrItsVerticesNothingIsBaked) {
    baker->clips = {Clip("Run", 1.0F)};
    skin->SetSharedMesh(std::make_shared<const engine::Mesh>(engine::Mesh{"Empty", {}, 0}));
    EXPECT_FALSE(baker->Bake().has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the mesh Empty of Zombie has no vertices"));
    skin->gameObject()->DestroyComponent(*skin);
    EXPECT_FALSE(baker->Bake().has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Zombie has no skinned mesh under it"));
    EXPECT_TRUE(baker->infoTexGen.Dispatches().empty());
}

// One loaded clip beside the bad one does not lead to a partial bake. The message takes the name
// from the reference's key, as there is no clip to read it from.
TEST_F(CrowdBaker, AClipThatDidNotLoadIsNamed) {
    baker->clips = {Clip("Run", 1.0F), engine::AssetRef<engine::AnimationClip>("Missing")};
    EXPECT_FALSE(baker->Bake().has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the clip \"Missing\" of Zombie"));
}

}  // namespace
}  // namespace game

#endif

/*
 * Checks the bounds and recorded state of the renderer kinds, plus lights, projectors, render
 * textures and compute shaders. The pattern is to place a component in the world, give it a shape
 * or setting, and compare its world bounds with values worked out by hand. Refused values must
 * leave the last good one in place, and some tests also count the logged errors. Light following
 * happens during a world step, so its test moves the target first and then steps the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Bounds are built from a centre and a full size, so this cube reaches half a unit each way. Each
// call makes a new mesh, so tests compare the bounds and not the pointers.
std::shared_ptr<const Mesh> UnitCube(const char* name) {
    return std::make_shared<const Mesh>(Mesh{name, Bounds(Vector3::zero, Vector3::one)});
}

class RendererTest : public ::testing::Test {
protected:
    template <typename T>
    T* Make(const char* name, const Vector3& position = Vector3::zero) {
        // The object is moved before the component is added, so the component starts out at its
        // final position.
        GameObject* object = world.CreateGameObject(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<T>();
    }

    LogCapture logs;
    World world;
};

TEST_F(RendererTest, MeshBoundsFollowTheSwappedMeshAndTheTransform) {
    auto* renderer = Make<MeshRenderer>("crate", {10.0f, 0.0f, 0.0f});
    renderer->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    renderer->SetSharedMesh(UnitCube("small"));
    EXPECT_EQ(renderer->WorldBounds(), Bounds({10.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    renderer->SetSharedMesh(
        std::make_shared<const Mesh>(Mesh{"tall", Bounds({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f})}));
    EXPECT_EQ(renderer->SharedMesh()->name, "tall");
    // The scale of 2 applies to the mesh's centre as well as its size: a centre at y 1 moves to 2
    // and a height of 2 becomes 4.
    EXPECT_EQ(renderer->WorldBounds(), Bounds({10.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 2.0f}));
    renderer->gameObject()->SetLayer(8);
    EXPECT_EQ(renderer->Layer(), 8);
}

TEST_F(RendererTest, SkinnedBoundsFollowTheRootBoneUntilOverriddenAndReset) {
    auto* renderer = Make<SkinnedMeshRenderer>("zombie");
    GameObject* hips = world.CreateGameObject("hips");
    hips->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    renderer->SetSharedMesh(UnitCube("body"));
    renderer->SetBones({Ref<Transform>(hips->transform())});
    renderer->SetRootBone(Ref<Transform>(hips->transform()));
    // The renderer's own object stays at the origin, so a centre at y 5 can come only from the
    // root bone.
    EXPECT_EQ(renderer->WorldBounds().Center(), Vector3(0.0f, 5.0f, 0.0f));

    renderer->SetLocalBounds(Bounds(Vector3::zero, {4.0f, 4.0f, 4.0f}));
    EXPECT_EQ(renderer->WorldBounds().Size(), Vector3(4.0f, 4.0f, 4.0f));
    const Bounds fixed({1.0f, 1.0f, 1.0f}, Vector3::one);
    // World bounds set by hand win over the local ones and ignore the bone.
    renderer->SetWorldBounds(fixed);
    EXPECT_EQ(renderer->WorldBounds(), fixed);

    // The two overrides are separate, and both must be lifted before the bounds follow the mesh
    // and the bone again.
    renderer->ResetBounds();
    renderer->ResetLocalBounds();
    EXPECT_EQ(renderer->GetLocalBounds(), UnitCube("body")->bounds);
    EXPECT_EQ(renderer->WorldBounds(), Bounds({0.0f, 5.0f, 0.0f}, Vector3::one));

    Mesh baked;
    renderer->BakeMesh(baked);
    EXPECT_EQ(baked.name, "body");
    EXPECT_EQ(renderer->BakeCount(), 1);
}

TEST_F(RendererTest, SpriteAndLineRecordWhatTheyDraw) {
    auto* sprite = Make<SpriteRenderer>("icon", {1.0f, 1.0f, 0.0f});
    sprite->SetSprite(std::make_shared<const Sprite>(Sprite{"coin", {200.0f, 100.0f}, 100.0f}));
    sprite->SetColor(Color::yellow);
    EXPECT_EQ(sprite->GetColor(), Color::yellow);
    // 200 by 100 pixels at 100 to the unit gives 2 by 1 units, with no depth.
    EXPECT_EQ(sprite->WorldBounds(), Bounds({1.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}));

    auto* line = Make<LineRenderer>("aim");
    line->SetPositions({{0.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}});
    EXPECT_TRUE(line->SetPosition(1, {3.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(line->SetPosition(2, Vector3::zero));
    line->SetWidthMultiplier(0.5f);
    line->SetWidthMultiplier(-1.0f);
    line->SetColors(Color::red, Color::clear);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0.5f);
    EXPECT_EQ(line->EndColor(), Color::clear);
    // The box spans the points (0, 0, 0) and (3, 2, 0) only. The line's width does not widen it.
    EXPECT_EQ(line->WorldBounds(), Bounds({1.5f, 1.0f, 0.0f}, {3.0f, 2.0f, 0.0f}));
    // One error for the index past the last point and one for the negative width.
    EXPECT_EQ(logs.Count("LineRenderer on \"aim\""), 2);
}

TEST_F(RendererTest, ProjectorDrawsWithItsOwnCopyOfTheMaterial) {
    auto shader =
        std::make_shared<const Shader>("Decal", std::vector<Shader::Property>{{"_Alpha", 1.0f}});
    auto original = std::make_shared<Material>("Shadow", shader);
    auto* projector = Make<Projector>("shadow");
    projector->SetMaterial(original);
    projector->GetMaterial()->SetFloat("_Alpha", 0.25f);
    EXPECT_FLOAT_EQ(original->GetFloat("_Alpha"), 1.0f);
    // Asking for the material again must return the same copy, or the 0.25 written above would be
    // lost.
    EXPECT_FLOAT_EQ(projector->GetMaterial()->GetFloat("_Alpha"), 0.25f);

    projector->SetOrthographicSize(2.0f);
    projector->SetAspectRatio(1.5f);
    projector->SetAspectRatio(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(projector->AspectRatio(), 1.5f);
    // The orthographic size is half the height: 2 gives a height of 4, and the aspect ratio of 1.5
    // a width of 6. The infinite ratio was ignored.
    EXPECT_EQ(projector->WorldBounds().Size(), Vector3(6.0f, 4.0f, 0.0f));
}

TEST_F(RendererTest, LightFollowsItsTargetAfterUpdatesAndKeepsItsEnabledFlag) {
    auto* light = Make<Light>("torch");
    GameObject* player = world.CreateGameObject("player");
    light->SetFollow(Ref<Transform>(player->transform()));
    light->SetRange(4.0f);
    light->SetRange(-1.0f);
    player->transform()->SetPosition({2.0f, 0.0f, 3.0f});
    testing::StepWorld(world);
    EXPECT_EQ(light->transform()->Position(), Vector3(2.0f, 0.0f, 3.0f));
    // The range is a radius, so 4 gives a box 8 wide. The negative range was ignored.
    EXPECT_EQ(light->WorldBounds(), Bounds({2.0f, 0.0f, 3.0f}, {8.0f, 8.0f, 8.0f}));
    light->SetEnabled(false);
    EXPECT_FALSE(light->Enabled());

    player->Destroy();
    testing::StepWorld(world);
    // With its target gone the light stays where it last was and does not jump back to the origin.
    EXPECT_EQ(light->transform()->Position(), Vector3(2.0f, 0.0f, 3.0f));
}

TEST_F(RendererTest, StubsRecordTheirCalls) {
    RenderTexture target("minimap", 256, 128);
    target.Create();
    target.Release();
    target.Create();
    EXPECT_TRUE(target.IsCreated());
    // Creating again after a release counts as a second creation.
    EXPECT_EQ(target.CreateCount(), 2);
    EXPECT_EQ(target.ReleaseCount(), 1);
    // A negative width is stored as 0.
    EXPECT_EQ(RenderTexture("bad", -1, 4).Width(), 0);

    ComputeShader fog("Fog");
    fog.Run("Clear", 8, 8, 1);
    fog.Run("Reveal", 4, 4, 1);
    // Dispatches are kept in call order with their group counts.
    EXPECT_THAT(fog.Dispatches(), ElementsAre(ComputeShader::Dispatch{"Clear", 8, 8, 1},
                                              ComputeShader::Dispatch{"Reveal", 4, 4, 1}));
}

TEST_F(RendererTest, EmptyAndMissingSlotsAreReportedNotThrown) {
    auto* renderer = Make<MeshRenderer>("bare");
    EXPECT_EQ(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->InstanceMaterial(0), nullptr);
    // One slot holding no material, unlike the case above with no slots at all. Both give null and
    // log one error each. Reading the shared material or the queue logs nothing, and the queue
    // falls back to 2000.
    renderer->SetSharedMaterials({nullptr});
    EXPECT_EQ(renderer->InstanceMaterial(0), nullptr);
    EXPECT_EQ(renderer->RenderQueue(), 2000);
    EXPECT_EQ(logs.Count("Renderer on \"bare\""), 2);
}

}  // namespace
}  // namespace engine

/*
 * Steps zombies through frames of set length and reads back the material properties their
 * controllers write: the colour index, the clip position in "_DT" and the length.
 * ZombieMaterialControllerV2 plays clips handed to it, while ZombieMaterialController runs on a
 * fixed length and offset. The last test checks that ZombieRenderManager hides distant groups.
 * Each test works through its own DrivingRig, which supplies the world and advances the frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "minigames/driving/ZombieMaterialController.h"
#include "minigames/driving/ZombieMaterialControllerV2.h"
#include "minigames/driving/ZombieRenderManager.h"
#include "tests/minigames/driving/DrivingRig.h"

namespace game::driving_test {
namespace {

engine::AssetRef<BakedAnimationInfo> Clip(float start, float end, float speed, bool looped) {
    return engine::AssetRef<BakedAnimationInfo>(
        "Clip",
        std::make_shared<const BakedAnimationInfo>(BakedAnimationInfo{start, end, speed, looped}));
}

// Gives -1 for a property that was not written, which cannot be mistaken for a colour index or
// clip position of 0.
float Property(const engine::Renderer& renderer, std::string_view name) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetFloat(name).value_or(-1.0f);
}

struct Zombie {
    engine::MeshRenderer* renderer;
    ZombieMaterialControllerV2* controller;
};

Zombie MakeZombie(DrivingRig& rig, int colorsCount) {
    engine::GameObject* object = rig.world.CreateGameObject("Zombie");
    // Kept inactive until colorsCount is set, so the controller first becomes active with the
    // right count.
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* controller = object->AddComponent<ZombieMaterialControllerV2>();
    controller->colorsCount = colorsCount;
    object->SetActive(true);
    return {renderer, controller};
}

TEST(BakedColours, OneVariantIsAlwaysZeroAndThreeStayWithinTheirRange) {
    for (const auto& [count, allowed] :
         std::vector<std::pair<int, std::set<float>>>{{1, {0.0f}}, {3, {0.0f, 1.0f, 2.0f}}}) {
        DrivingRig rig;
        std::set<float> seen;
        // Thirty zombies make a missing colour very unlikely: if three colours are equally likely,
        // the chance is about 3 * (2/3)^30, or 1 in 64000.
        for (int i = 0; i < 30; ++i) {
            const Zombie zombie = MakeZombie(rig, count);
            rig.Frames(1);
            seen.insert(Property(*zombie.renderer, "_MainTexIndex"));
        }
        // The seen values lie within the allowed ones, and equal sizes then make the two sets
        // equal. std::includes needs sorted ranges, which std::set gives.
        EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), seen.begin(), seen.end()))
            << count;
        EXPECT_EQ(seen.size(), allowed.size()) << count << " colours, 30 zombies";
    }
}

struct ClipCase {
    std::string name;
    bool looped;
    float speed;
    std::vector<float> deltaTimes;  // "_DT" after each quarter-second frame
    bool finished;
};

class BakedClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(BakedClip, PlaysFromItsStartAndWrapsOrHoldsAtItsEnd) {
    const ClipCase& c = GetParam();
    DrivingRig rig;
    const Zombie zombie = MakeZombie(rig, 1);
    zombie.controller->SetAnimation(Clip(0.0f, 1.0f, c.speed, c.looped), 0.0f);
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.deltaTimes.size(); ++i) {
        // The clip runs from 0 to 1, so a frame moves it by 0.25 * speed, which is 0.5 at speed 2.
        // These values are exact in binary floating point, so the vectors can be compared
        // directly.
        rig.Frames(1, 0.25f);
        seen.push_back(Property(*zombie.renderer, "_DT"));
    }
    EXPECT_EQ(seen, c.deltaTimes);
    EXPECT_EQ(zombie.controller->IsFinished(), c.finished);
}

// At speed 2 both clips show 0.5, then 1.0; the looped one goes on with 0.5, the other stays at
// 1.0 and finishes. The name function has to return unique names without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Clips, BakedClip,
    ::testing::Values(
        // The end shows for one frame, then the clip runs from its start again.
        ClipCase{"LoopedShowsItsEndOneFrame", true, 2.0f, {0.5f, 1.0f, 0.5f, 1.0f}, false},
        ClipCase{"OnceHoldsItsEnd", false, 2.0f, {0.5f, 1.0f, 1.0f, 1.0f}, true},
        ClipCase{"WithoutSpeedNeverFinishes", false, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, false},
        ClipCase{"BackwardsIsHeldAtTheStart", false, -2.0f, {0.0f, 0.0f}, false}),
    [](const auto& info) { return info.param.name; });

// The parameterised suite is registered as Clips/BakedClip, so this plain BakedClip test does not
// clash with its fixture.
TEST(BakedClip, AClipEndingBeforeItStartsIsLoggedAndNotPlayed) {
    DrivingRig rig;
    const Zombie zombie = MakeZombie(rig, 1);
    zombie.controller->SetAnimation(Clip(0.0f, 1.0f, 1.0f, true), 0.0f);
    zombie.controller->SetAnimation(
        engine::AssetRef<BakedAnimationInfo>(
            "ZombieCrowd_Broken",
            std::make_shared<const BakedAnimationInfo>(BakedAnimationInfo{1.0f, 0.5f, 1.0f, true})),
        0.0f);
    EXPECT_TRUE(
        rig.log.Contains(engine::LogLevel::Error, "\"ZombieCrowd_Broken\" ends before it starts"));
    ASSERT_NE(zombie.controller->CurrentAnimation(), nullptr);
    // 1.0 identifies the first clip, as the rejected one ends at 0.5.
    EXPECT_EQ(zombie.controller->CurrentAnimation()->EndTime, 1.0f) << "the playing clip stays";
}

TEST(BakedClip, TheFixedControllerWrapsFromItsOffsetAndWritesItsLength) {
    DrivingRig rig;
    engine::GameObject* object = rig.world.CreateGameObject("Walker");
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* controller = object->AddComponent<ZombieMaterialController>();
    controller->animationLength = 1.0f;
    controller->animationOffset = 0.25f;
    controller->colorIndex = 2;
    // Called after the fields are set, so playback starts from the offset and the first frame
    // shows 0.25 + 0.25 = 0.5.
    controller->RestartAnimation();
    object->SetActive(true);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        rig.Frames(1, 0.25f);
        seen.push_back(Property(*renderer, "_DT"));
    }
    // A quarter second over a length of 1 advances 0.25; the end is 1 - 0.25.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.75f, 0.5f, 0.75f}));
    EXPECT_EQ(Property(*renderer, "_Length"), 1.0f);
    EXPECT_EQ(Property(*renderer, "_MainTexIndex"), 2.0f);
}

TEST(ZombieRendering, AGroupExactlyAtTheDistanceIsHiddenAndHeightNeverCounts) {
    DrivingRig rig;
    // Seen from above, AtEdge is 35 away and FarBelow about 28.3, the root of 20 * 20 + 20 * 20.
    // Counting the 450 of height would put FarBelow far beyond AtEdge, so its staying active shows
    // that height is ignored.
    rig.camera->transform()->SetPosition({0.0f, 50.0f, 0.0f});
    auto* manager = rig.world.CreateGameObject("Render")->AddComponent<ZombieRenderManager>();
    engine::GameObject* atEdge = rig.world.CreateGameObject("AtEdge");
    atEdge->transform()->SetPosition({35.0f, 0.0f, 0.0f});
    engine::GameObject* below = rig.world.CreateGameObject("FarBelow");
    below->transform()->SetPosition({20.0f, -400.0f, 20.0f});
    manager->zombieGroups = {atEdge, below};

    rig.Frames(2, 0.02f);
    EXPECT_FALSE(atEdge->ActiveSelf());
    EXPECT_TRUE(below->ActiveSelf());
}

}  // namespace
}  // namespace game::driving_test

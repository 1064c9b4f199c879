/*
 * Boots a session into the first drive and reads back what the horde manager has set on each
 * roadside walker's renderer. One pass over the walkers checks each skin and offset and gathers
 * them in two sets, which are then judged for the group as a whole. The ASSERTs guard the accesses
 * after them, so a missing horde or value ends the test there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audiofx/vfx/HordeAnimationManager.h"
#include "engine/render/PropertyValues.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/scenes/ISceneService.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

using session_test::Session;

// A new player's first drive: the walkers by the roadside wear the three walker skins, no two
// neighbours the same one, and each starts its shuffle at its own point of the animation.
TEST_F(Session, TheRoadsideWalkersOfTheFirstDriveWearMixedSkinsAndOwnOffsets) {
    session->Start();
    ASSERT_TRUE(RunUntilState("DrivingState"));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "DrivingIntro");

    std::vector<HordeAnimationManager*> hordes =
        session->World().FindObjectsOfType<HordeAnimationManager>(true);
    ASSERT_EQ(hordes.size(), 1U);
    ASSERT_EQ(hordes.front()->gameObject()->Name(), "RoadsideZombies");
    ASSERT_EQ(hordes.front()->zombieVariations.size(), 1U);
    const ZombieVariation& walkers = hordes.front()->zombieVariations.front();
    // Pins the count, since the loop below would pass with fewer walkers, or with none.
    ASSERT_EQ(walkers.meshRenderers.size(), 9U) << "every walker by the road";

    const std::set<std::string> skins{"Walker_Skin_Camp", "Walker_Skin_Worker",
                                      "Walker_Skin_Ragged"};
    std::set<std::string> worn;
    std::set<float> offsets;
    // Neighbours are judged by list order: skins A, B, A pass, while A, A, B fails at the second
    // walker.
    std::string previous;
    for (const auto& member : walkers.meshRenderers) {
        const engine::Renderer* renderer = member.Get();
        ASSERT_NE(renderer, nullptr);
        SCOPED_TRACE(renderer->gameObject()->Name());
        engine::MaterialPropertyBlock block;
        // Skin and offset are read from the renderer's own property block, where walkers can
        // differ even when sharing a material.
        renderer->GetPropertyBlock(block);
        const std::shared_ptr<const engine::Texture> skin = block.GetTexture("_MainTex");
        ASSERT_NE(skin, nullptr);
        EXPECT_TRUE(skins.contains(skin->name)) << skin->name;
        EXPECT_NE(skin->name, previous) << "never the same as the walker before";
        previous = skin->name;
        worn.insert(skin->name);
        const std::optional<float> offset = block.GetFloat("_AnimationOffset");
        ASSERT_TRUE(offset.has_value());
        EXPECT_GE(*offset, 0.0F);
        EXPECT_LE(*offset, HordeAnimationManager::kMaxAnimationOffset);
        offsets.insert(*offset);
    }
    EXPECT_GE(worn.size(), 2U);
    // Repeated offsets are allowed; only nine equal ones, which leave a single entry in the set,
    // fail.
    EXPECT_GT(offsets.size(), 1U) << "not all in step";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "HordeAnimationManager"));
}

}  // namespace
}  // namespace game

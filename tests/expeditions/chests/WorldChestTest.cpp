#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "expeditions/chests/WorldChest.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/QuietItemsFactory.h"
#include "support/WaypointManagerStub.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/build/BuilderDoubles.h"
#include "tests/expeditions/chests/ChestDoubles.h"
#include "tests/player/core/CoreDoubles.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace chests_test {
namespace {

using namespace game;

// A chest as its template makes it, on a resource with the spawn point's id, over recording
// services; the 0.1 s waypoint and the 1 s clip wait on a manual runner.
class WorldChestTest : public ::testing::Test {
protected:
    static constexpr const char* kId = "chest-guid";

    WorldChestTest() {
        configs.service.Load();
        inventory.scrap.key = "material_scrap_shirt";
        clip->name = "Open";
        clip->length = 1.0F;
    }

    // `ownerGone`: its resource was broken before the level was built again.
    WorldChest& MakeChest(bool ownerGone = false) {
        engine::GameObject* object = world.CreateGameObject("WorldEquipmentChest");
        WorldChest* chest = nullptr;
        {
            const auto dormant = world.Dormant();
            resource = object->AddComponent<ResourceBehaviour>();
            resource->health = 30;
            closed = Child(*object, "Closed");
            auto* animation = closed->AddComponent<engine::LegacyAnimation>();
            animation->clips.emplace_back("Open", clip);
            broken = Child(*object, "Broken");
            trigger = Child(*object, "Trigger")->AddComponent<PlayerProximityTrigger>();
            chest = object->AddComponent<WorldChest>();
            chest->openAnimation = animation;
            chest->destructibleModel = broken;
            chest->vfxOutline = Child(*object, "Outline")->AddComponent<engine::ParticleSystem>();
            chest->proximityTrigger = trigger;
            chest->Construct(configs.service, inventory, worldObjects, challenges, drops, registry,
                             player, waypoints, runner, sounds, saves);
        }
        resource->Init(kId);
        if (ownerGone) {
            resource->InitHealth(0);
        }
        chest->Setup(*resource);
        return *chest;
    }
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = world.CreateGameObject(name);
        child->transform()->SetParent(parent.transform());
        return child;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            test_support::StepWorld(world, 0.05F);
        }
    }

    config_test::ServiceRig configs;
    ScrapInventory inventory;
    OpenedChests worldObjects;
    build_test::Journal journal;
    build_test::JournalChallenges challenges{journal};
    build_test::JournalSounds sounds{journal};
    RecordingDrops drops;
    ChestRegistryService registry;
    core_test::FakePlayerCore player;
    RecordingWaypoints waypoints;
    test_support::ManualCoroutineRunner runner;
    test_support::FakeSaveDataService saves;
    std::shared_ptr<engine::AnimationClip> clip = std::make_shared<engine::AnimationClip>();
    ResourceBehaviour* resource = nullptr;
    engine::GameObject* closed = nullptr;
    engine::GameObject* broken = nullptr;
    PlayerProximityTrigger* trigger = nullptr;
    engine::World world;  // last: its components go before the services they hold
};

TEST_F(WorldChestTest, AClosedChestGlowsIsListedShowsItsWaypointAndCannotBeBroken) {
    WorldChest& chest = MakeChest();
    runner.RunDelays();
    EXPECT_FALSE(chest.IsOpened());
    EXPECT_EQ(registry.WorldChests().size(), 1U);
    EXPECT_EQ(waypoints.shown.size(), 1U);
    EXPECT_FALSE(resource->CanBeDamaged());
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_FALSE(broken->ActiveSelf());
}

// The opening is saved before anything drops, drops one equipment piece and four scrap from
// "equipment_chest" and counts for the challenge once; a second call (the debug tools open
// every chest) and the trigger firing again drop nothing more.
TEST_F(WorldChestTest, TheTriggerOpensTheChestOnceAndSavesItFirst) {
    WorldChest& chest = MakeChest();
    trigger->OnTrigger.Raise();
    EXPECT_EQ(worldObjects.opened, std::vector<std::string>{kId});
    EXPECT_EQ(saves.localPasses, std::vector<bool>{true});
    StepFrames(10);
    chest.Open();
    trigger->OnTrigger.Raise();
    StepFrames(10);
    EXPECT_EQ(drops.Count("equipment equipment_chest"), 1) << ::testing::PrintToString(drops.drops);
    EXPECT_EQ(drops.Count("material_scrap_shirt 1 equipment_chest"), 4);
    EXPECT_EQ(std::ranges::count(journal.steps, "challenge 7 by 1"), 1)
        << ::testing::PrintToString(journal.steps);
    EXPECT_EQ(saves.localPasses.size(), 1U);
}

// After the clip: the breakable model instead of the closed one, the resource breakable, out
// of the registry and without its waypoint; the trigger no longer opens.
TEST_F(WorldChestTest, AfterTheClipTheChestIsOpenedAndItsResourceBreakable) {
    WorldChest& chest = MakeChest();
    runner.RunDelays();
    int opened = 0;
    const engine::ScopedSubscription counting(chest.OnOpen, [&] { ++opened; });
    chest.Open();
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays.front().duration, 1.0F) << "the clip's length";
    runner.RunDelays();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(broken->ActiveSelf());
    EXPECT_TRUE(resource->CanBeDamaged());
    EXPECT_TRUE(registry.WorldChests().empty());
    EXPECT_TRUE(waypoints.shown.empty());
    EXPECT_FALSE(trigger->AllowedToOpen());
}

TEST_F(WorldChestTest, AChestSavedAsOpenedIsSetUpOpenedAndDropsNothing) {
    worldObjects.opened = {kId};
    WorldChest& chest = MakeChest();
    runner.RunDelays();
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_TRUE(broken->ActiveSelf());
    EXPECT_TRUE(registry.WorldChests().empty());
    EXPECT_TRUE(waypoints.shown.empty());
    chest.Open();
    EXPECT_TRUE(drops.drops.empty());
}

// Its resource broken earlier in the level: recorded as opened, with nothing set up.
TEST_F(WorldChestTest, AChestWhoseResourceIsGoneCountsAsOpenedWithoutAnything) {
    WorldChest& chest = MakeChest(true);
    runner.RunDelays();
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_EQ(worldObjects.opened, std::vector<std::string>{kId});
    EXPECT_TRUE(registry.WorldChests().empty());
    EXPECT_TRUE(waypoints.shown.empty());
    EXPECT_TRUE(runner.delays.empty());
}

}  // namespace
}  // namespace chests_test

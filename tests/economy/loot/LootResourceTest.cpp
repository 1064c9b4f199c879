/*
 * Builds a scene pickup around a child sprite, initialises it and checks what touching it leaves
 * in the recording doubles. The fixture's `saves` ties placements together: a pickup stores its id
 * there, and a later placement under the same id finds it and hides itself. The order is fixed:
 * fill the fields, inject, then Init.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/ResourceConfigs.h"
#include "economy/loot/LootResource.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "tests/economy/loot/LootFixture.h"

namespace game::loot_test {
namespace {

// A resource placed in a scene, as its chunk initialises it.
class PlacedResource : public LootFixture {
protected:
    // Calls that leave out the id share wood-1, so a second placement in one test stands for the
    // same object seen again.
    LootResource& Place(const std::string& key, const std::string& id = "wood-1") {
        auto& loot = MakeLoot<LootResource>([&](engine::GameObject& object, LootResource& made) {
            object.SetName("WoodPickup");
            engine::GameObject* sprite = world.CreateGameObject("Sprite");
            sprite->transform()->SetParent(object.transform());
            made.spriteRenderer = sprite->AddComponent<engine::SpriteRenderer>();
            made.Id = id;
            made.resourceConfig = engine::AssetRef<ResourceBaseConfig>(
                "Resource " + key, configs.service.GetResourceBaseConfig(key));
        });
        // Init follows MakeLoot so that config, id, renderer and injected services are in place
        // when it runs.
        loot.Init();
        return loot;
    }
};

TEST_F(PlacedResource, ShowsItsResourcesSpriteAndGrantsOneFromTheWorldOnceRemembered) {
    LootResource& wood = Place("Wood");
    ASSERT_NE(wood.spriteRenderer->GetSprite(), nullptr);
    EXPECT_EQ(wood.spriteRenderer->GetSprite()->name, "Sprites/Resources/Wood");

    engine::Collider& player = Player();
    wood.OnTriggerEnter(player);
    wood.OnTriggerEnter(player);
    ASSERT_EQ(collecting.grants.size(), 1u) << "one pickup per object";
    // Amount 1 from source world, with scale and duration in hundredths: 100 is 1.0 and 50 is 0.5.
    EXPECT_EQ(collecting.grants[0], "with-ui Wood 1 world 100 50 0");
    EXPECT_FALSE(wood.gameObject()->ActiveSelf());
    EXPECT_EQ(saves.destroyed, std::vector<std::string>{"wood-1"});
    EXPECT_EQ(puffs.played, 1);

    LootResource& again = Place("Wood");
    EXPECT_FALSE(again.gameObject()->ActiveSelf()) << "taken in an earlier visit";
}

TEST_F(PlacedResource, AnUnknownResourceKeyLeavesItWithoutSpriteLoggedByName) {
    engine::LogCapture log;
    LootResource& loot = Place("NoSuchResource");
    EXPECT_EQ(loot.spriteRenderer->GetSprite(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LootResource WoodPickup"));
}

TEST_F(PlacedResource, WithoutGuidItIsLoggedAndAlwaysShows) {
    engine::LogCapture log;
    // The id given below is already on the destroyed list, so a lookup would answer true; the
    // pickup has to show regardless.
    saves.destroyed.push_back("");
    LootResource& loot = Place("Wood", "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GUID NOT SET"));
    EXPECT_TRUE(loot.gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::loot_test

#include <gtest/gtest.h>

#include <string>

#include "economy/loot/HealthLootDrop.h"
#include "tests/economy/loot/LootFixture.h"
#include "ui/world/FloatingHealingInfo.h"
#include "ui/world/WorldDialog.h"

namespace game::loot_test {
namespace {

class HealthDrops : public LootFixture {
protected:
    // A player of 199 maximum health, at `health` now.
    void PlacePlayerAt(int health) {
        PlacePlayer({0, 0, 0});
        player->InitHealth(health);
        player->SetMaxHealth(199);
    }
    // The scene's world dialog; without a floating-info pool its texts are made under it.
    WorldDialog& PlaceWorldDialog() {
        engine::GameObject* object = world.CreateGameObject("WorldDialog");
        WorldDialog* dialog = nullptr;
        {
            auto dormant = world.Dormant();
            dialog = object->AddComponent<WorldDialog>();
            container.Instantiator().InjectGameObject(*object);
        }
        ui.Register(*dialog);
        return *dialog;
    }
};

TEST_F(HealthDrops, ACollectedHealthDropHealsItsShareOfTheMaximumTruncated) {
    ASSERT_EQ(configs.service.RemoteGameConfig().expeditionBalance.healthDropRestoreHealth, 0.5F);
    PlacePlayerAt(50);
    WorldDialog& dialog = PlaceWorldDialog();
    HealthLootDrop& drop = MakeLoot<HealthLootDrop>();
    drop.SetupHealth({1, 0, 1});
    EXPECT_EQ(drop.gameObject()->Layer(), HealthLootDrop::kCollisionLayer);
    RunFor(1.1F);
    drop.OnTriggerEnter(Player());
    EXPECT_EQ(player->CurrentHealth(), 50 + 99) << "0.5 of 199 is 99.5, healed as 99";
    auto* text = dialog.GetComponentInChildren<FloatingHealingInfo>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "+99.5 HP") << "the text shows the share before it is truncated";
    EXPECT_EQ(factory.returned, 1);
    ASSERT_EQ(waypoints.calls.size(), 2u);
    EXPECT_EQ(waypoints.calls[0].rfind("add 4 ", 0), 0u) << waypoints.calls[0];
    EXPECT_EQ(waypoints.calls[1], "remove " + waypoints.calls[0].substr(6));
}

TEST_F(HealthDrops, ADeadPlayerIsNotHealedButTheDropStillGoesBackToThePool) {
    PlacePlayerAt(0);
    WorldDialog& dialog = PlaceWorldDialog();
    ASSERT_FALSE(player->Alive());
    HealthLootDrop& drop = MakeLoot<HealthLootDrop>();
    drop.SetupHealth({1, 0, 1});
    RunFor(1.0F + drop.OriginalPickupTime() + 0.1F);  // the timer collects it
    EXPECT_FALSE(player->Alive());
    EXPECT_EQ(player->CurrentHealth(), 0);
    EXPECT_EQ(dialog.GetComponentInChildren<FloatingHealingInfo>(true), nullptr);
    EXPECT_EQ(factory.returned, 1);
}

}  // namespace
}  // namespace game::loot_test

/*
 * Lets a health drop be collected in the fixture's world and reads the outcome from the player,
 * the world dialog, the recording factory and the recorded waypoints. The tests place a player of
 * known health, set a drop up, run game time past the throw and then hand the drop a collider, or
 * leave the collection to its timer. The collider belongs to a separate object without a
 * PlayerBehaviour, so the heal has to reach the placed player by another way than through that
 * collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/loot/HealthLootDrop.h"
#include "foundation/contracts/audiofx/IPooledParticleEffect.h"
#include "tests/economy/loot/LootFixture.h"
#include "ui/world/FloatingHealingInfo.h"
#include "ui/world/WorldDialog.h"

namespace game::loot_test {
namespace {

// An effect model whose copies are fresh objects, each remembered where it was started.
class CopiedEffect final : public engine::Component, public IPooledParticleEffect {
public:
    engine::Transform* PlayCopyUntilDisabled(const engine::Vector3& position) override {
        engine::GameObject* copy = gameObject()->GetWorld().CreateGameObject("HealCopy");
        copy->transform()->SetPosition(position);
        // Scaled to 2 on purpose: the test expects a local scale of 1 later, which shows that the
        // drop resets it.
        copy->transform()->SetLocalScale({2.0F, 2.0F, 2.0F});
        startedAt.push_back(position);
        return copy->transform();
    }
    std::vector<engine::Vector3> startedAt;
};

class HealthDrops : public LootFixture {
protected:
    // A player of 199 maximum health, at `health` now.
    void PlacePlayerAt(int health) {
        PlacePlayer({0, 0, 0});
        player->InitHealth(health);
        // Half of an odd maximum ends in .5, so truncating (99) and rounding (100) give different
        // health values.
        player->SetMaxHealth(199);
    }
    // The scene's world dialog; without a floating-info pool its texts are made under it.
    WorldDialog& PlaceWorldDialog() {
        engine::GameObject* object = world.CreateGameObject("WorldDialog");
        WorldDialog* dialog = nullptr;
        {
            // The dialog is added and injected within the dormant scope, and registered with the
            // UI manager once that scope has ended.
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
    // rfind with position 0 is a prefix test. "add 4 " is six characters long, so substr(6) below
    // leaves the bare tag, and the removal has to name the same tag as the addition.
    EXPECT_EQ(waypoints.calls[0].rfind("add 4 ", 0), 0u) << waypoints.calls[0];
    EXPECT_EQ(waypoints.calls[1], "remove " + waypoints.calls[0].substr(6));
}

// The heal's effect starts where the player stands and then rides on the player, at its
// centre and unscaled; a dead player gets none.
TEST_F(HealthDrops, TheHealEffectPlaysOnTheHealedPlayerOnly) {
    PlacePlayerAt(50);
    player->transform()->SetPosition({3, 0, -2});
    engine::GameObject* modelObject = world.CreateGameObject("HealEffect");
    auto* model = modelObject->AddComponent<CopiedEffect>();
    HealthLootDrop& drop = MakeLoot<HealthLootDrop>();
    drop.healthPickUpVfx = model;
    drop.SetupHealth({1, 0, 1});
    RunFor(1.1F);
    drop.OnTriggerEnter(Player());

    ASSERT_EQ(model->startedAt, std::vector<engine::Vector3>{engine::Vector3(3, 0, -2)});
    engine::Transform* copy = player->transform()->Find("HealCopy");
    ASSERT_NE(copy, nullptr) << "the copy rides on the player";
    // A local position of zero puts the copy at the player's centre although it was started at a
    // world position.
    EXPECT_EQ(copy->LocalPosition(), engine::Vector3());
    EXPECT_EQ(copy->LocalScale(), engine::Vector3(1, 1, 1));

    // Same player, now dead. The effect model is shared with the first drop, so its count staying
    // at 1 shows that the second pickup started no copy, while the pool count still goes from 1 to
    // 2.
    player->InitHealth(0);
    HealthLootDrop& second = MakeLoot<HealthLootDrop>();
    second.healthPickUpVfx = model;
    second.SetupHealth({1, 0, 1});
    RunFor(1.1F);
    second.OnTriggerEnter(Player());
    EXPECT_EQ(factory.returned, 2);
    EXPECT_EQ(model->startedAt.size(), 1u);
}

TEST_F(HealthDrops, ADeadPlayerIsNotHealedButTheDropStillGoesBackToThePool) {
    PlacePlayerAt(0);
    WorldDialog& dialog = PlaceWorldDialog();
    // Guards the setup: without a dead player the checks below would prove nothing.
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

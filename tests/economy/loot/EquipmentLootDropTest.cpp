/*
 * Checks a loot drop that carries either one piece of equipment or an amount of a material, from
 * Setup() to its pickup. A piece is made through the factory and added to the inventory with its
 * source, while a material is credited through the collector. The fixture supplies the world and
 * the recording fakes, and RunFor() lets time pass between setup and touch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "config/balance/BonusBalance.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/loot/EquipmentLootDrop.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "foundation/utils/Constants.h"
#include "tests/economy/loot/LootFixture.h"

namespace game::loot_test {
namespace {

const std::string kBootsId = "bb9042bc-bdbd-5049-8660-cf555dfee5a5";

class EquipmentDrops : public LootFixture {
protected:
    // The amount label is a child of the drop and is wired in the callback that MakeLoot() gets,
    // because a material's amount is shown in it.
    EquipmentLootDrop& MakeEquipmentDrop() {
        return MakeLoot<EquipmentLootDrop>(
            [this](engine::GameObject& object, EquipmentLootDrop& drop) {
                engine::GameObject* label = world.CreateGameObject("Amount");
                label->transform()->SetParent(object.transform());
                drop.amountText = label->AddComponent<engine::Text>();
            });
    }
    const EquipmentConfig& Boots() {
        return configs.service.Database()->FindEquipmentConfig(kBootsId);
    }
    engine::Collider& PlayerCollider() {
        // The collider goes on the player's own object, which is what the drop looks for. Player()
        // gives a collider on the right layer but on another object.
        PlacePlayer({0, 0, 0});
        return *player->gameObject()->AddComponent<engine::SphereCollider>();
    }
};

TEST_F(EquipmentDrops, APieceIsMadeByTheFactoryAndAddedOnceWithItsSource) {
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    drop.Setup({0, 0, 0}, Boots(), QualityGrade{ItemQuality::Fine, Grade::GradeI}, "combat");
    EXPECT_EQ(drop.gameObject()->Layer(), EquipmentLootDrop::kCollisionLayer);
    EXPECT_FALSE(drop.AmountShown());
    ASSERT_EQ(holder.LootDrops().size(), 1u);
    // No touch is simulated: the drop is picked up by itself after 1 s and its pickup time, with
    // 0.1 s to spare.
    RunFor(1.0F + drop.OriginalPickupTime() + 0.1F);
    ASSERT_EQ(inventory.items.size(), 1u);
    EXPECT_EQ(inventory.items[0].UniqueId(), "piece-1");
    EXPECT_EQ(inventory.items[0].quality, (QualityGrade{ItemQuality::Fine, Grade::GradeI}));
    EXPECT_EQ(inventory.sources, std::vector<std::string>{"combat"});
    EXPECT_EQ(puffs.played, 1);
    ASSERT_EQ(runner.delays.size(), 1u);
    // The return to the factory is a delayed call that the runner keeps, so the test runs it by
    // hand; the drop has left the holder by then.
    runner.delays[0].then();
    EXPECT_EQ(factory.returned, 1);
    EXPECT_TRUE(holder.LootDrops().empty());
}

TEST_F(EquipmentDrops, ACommonPieceGlowsWhiteAndABetterOneInItsGradeColour) {
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    drop.Setup({0, 0, 0}, Boots(), QualityGrade{ItemQuality::Common, Grade::GradeI}, "combat");
    EXPECT_EQ(drop.EffectColor(), engine::Color::white);
    const DecorationConfig* decoration = configs.service.Database()->decorationConfig.Get();
    ASSERT_NE(decoration, nullptr);
    for (const ItemQuality quality : {ItemQuality::Fine, ItemQuality::Great}) {
        const QualityGrade grade{quality, Grade::GradeI};
        // The same drop is set up again for each grade, so a colour left from the setup before
        // would show.
        drop.Setup({0, 0, 0}, Boots(), grade, "combat");
        ASSERT_NE(decoration->GetGradeVisuals(grade), nullptr);
        EXPECT_EQ(drop.EffectColor(), decoration->GetGradeVisuals(grade)->color);
    }
}

TEST_F(EquipmentDrops, AMaterialDropShowsItsAmountAndTheCollectorCreditsItAll) {
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    const auto metal = configs.service.GetResourceBaseConfig("Metal");
    ASSERT_NE(metal, nullptr);
    ASSERT_TRUE(drop.Setup({0, 0, 0}, *metal, "equipment_chest", 5));
    EXPECT_TRUE(drop.AmountShown());
    EXPECT_EQ(drop.amountText->GetText(), "5");
    RunFor(1.1F);
    drop.OnTriggerEnter(PlayerCollider());
    // One grant carries all 5, and no piece reaches the inventory.
    EXPECT_EQ(collecting.grants, std::vector<std::string>{"now Metal 5 equipment_chest 0"})
        << "credited through the collector";
    EXPECT_TRUE(inventory.items.empty());
}

TEST_F(EquipmentDrops, OnlyThePlayersOwnObjectCollectsIt) {
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    drop.Setup({0, 0, 0}, Boots(), QualityGrade{}, "combat");
    RunFor(1.1F);
    drop.OnTriggerEnter(Player());  // layer 8, but not the player
    EXPECT_TRUE(drop.gameObject()->ActiveSelf());
    drop.OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(drop.gameObject()->ActiveSelf());
    EXPECT_EQ(inventory.items.size(), 1u);
}

// An enemy walking into a lying piece, through its trigger or against its body, leaves it
// lying; the player's own body bumping into it collects it.
TEST_F(EquipmentDrops, AnEnemyTouchingItLeavesItLying) {
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    drop.Setup({0, 0, 0}, Boots(), QualityGrade{}, "combat");
    RunFor(1.1F);
    engine::GameObject* walker = world.CreateGameObject("Walker");
    walker->SetLayer(Constants::ENEMY_LAYER);
    engine::Collider& enemy = *walker->AddComponent<engine::CapsuleCollider>();
    // Builds a contact by hand with just the other collider filled in, so the drop has to judge by
    // that alone.
    const auto touching = [](engine::Collider& other) {
        engine::Collision collision;
        collision.collider = &other;
        return collision;
    };
    drop.OnTriggerEnter(enemy);
    // Trigger and body contact are separate ways in, and both have to check who is touching.
    drop.OnCollisionEnter(touching(enemy));
    EXPECT_TRUE(drop.gameObject()->ActiveSelf()) << "still lying";
    EXPECT_TRUE(inventory.items.empty());
    drop.OnCollisionEnter(touching(PlayerCollider()));
    EXPECT_FALSE(drop.gameObject()->ActiveSelf());
    EXPECT_EQ(inventory.items.size(), 1u);
}

TEST_F(EquipmentDrops, AMaterialDropOfNothingIsRefused) {
    // Opened before the drop is set up, so that the message about the amount is caught.
    engine::LogCapture log;
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    EXPECT_FALSE(
        drop.Setup({0, 0, 0}, *configs.service.GetResourceBaseConfig("Metal"), "combat", 0));
    // A refused drop is not entered in the holder; the caller learns of the refusal from the
    // result.
    EXPECT_TRUE(holder.LootDrops().empty());
    EXPECT_TRUE(log.Contains("must be above 0"));
}

// The roll with the same random state as the drop's, found where the two weight tables differ.
TEST_F(EquipmentDrops, OnlyABossFightRollsTheQualityOnTheEncounterWeights) {
    const BonusBalance& balance = configs.service.RemoteGameConfig().bonusBalance;
    std::uint32_t seed = 0;
    ItemQuality encounter = ItemQuality::Common;
    ItemQuality regular = ItemQuality::Common;
    // Rolls both tables from the same seed and stops at the first seed whose qualities differ.
    // With equal results the check below could not tell which table the drop used.
    for (std::uint32_t candidate = 1; candidate < 5000 && encounter == regular; ++candidate) {
        seed = candidate;
        engine::Random::InitState(seed);
        encounter = balance.GetQuality(0, true);
        // Set again before the second roll, since the first one moves the random state on.
        engine::Random::InitState(seed);
        regular = balance.GetQuality(0, false);
    }
    ASSERT_NE(encounter, regular) << "no seed tells the two tables apart";
    EquipmentLootDrop& drop = MakeEquipmentDrop();
    for (const auto& [bossFight, expected] :
         {std::pair{true, encounter}, std::pair{false, regular}}) {
        expedition.bossFight = bossFight;
        // The drop has to start from the seed that gave the expected value. This holds as long as
        // Setup() draws nothing random before the quality; an earlier draw would shift the roll.
        engine::Random::InitState(seed);
        drop.Setup({0, 0, 0}, Boots(), "combat");
        EXPECT_EQ(drop.Quality(), (QualityGrade{expected, Grade::GradeI}));
    }
}

}  // namespace
}  // namespace game::loot_test

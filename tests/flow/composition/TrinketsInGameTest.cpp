/*
 * Boots the composed game against a save folder, changes trinkets, charms or artifacts through
 * their services, and checks what this does to the player's stats, statuses and stored record.
 * Each test calls Boot, stores an inventory and then runs to the hub, so that start-up reads the
 * stored inventory. Services and records are looked up in the running session's project, and the
 * test that restarts looks them up again after its second Boot. The artifact test also places a
 * player, since statuses are read from a component on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/IAssets.h"
#include "combat/damage/StatusOwner.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "items/artifacts/IArtifactsFacade.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"

namespace game {
namespace {

const std::string kPlayerId = "5225e97f-9bf0-4013-afe3-793c8b308544";

// Runs of the game from one save folder, into the camp hub.
class TrinketsInGame : public session_test::RestartableSession {
protected:
    TrinketsInGame() : RestartableSession("trinkets") {}

    // Needs Boot first, for the settings it writes to, and must come before RunToHub. A failed
    // ASSERT here leaves only this helper, and the calling test runs on.
    void StoreHubPlayer(const InventorySaveData& inventory) {
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
    }
    // The hub's player, as its spawn point made it.
    PlayerBehaviour& PlacePlayer() {
        PlayerBehaviour* player =
            session_test::SpawnedPlayerAt(*session->Project(), engine::Vector3::zero);
        // Throws because an ASSERT cannot be used in a function that returns a value; GoogleTest
        // reports the exception as a failed test.
        if (player == nullptr) {
            throw std::runtime_error("the hub has no player");
        }
        return *player;
    }
    template <typename T>
    T& Resolve() {
        return session->Project()->Resolve<T>();
    }
    InventorySaveData& Inventory() {
        return *Resolve<ISaveDataService>().LoadData<InventorySaveData>();
    }
    StatusOwner& PlayerStatuses() {
        auto* statuses = PlayerBehaviour::Instance() != nullptr
                             ? PlayerBehaviour::Instance()->GetComponent<StatusOwner>()
                             : nullptr;
        if (statuses == nullptr) {
            throw std::runtime_error("the player has no StatusOwner");
        }
        return *statuses;
    }
};

TEST_F(TrinketsInGame, AnUpgradedCompassRaisesThePlayersAttackAndIsReadByTheNextRun) {
    Boot();
    StoreHubPlayer({});
    RunToHub();
    ASSERT_EQ(Inventory().trinkets.size(), 6u) << "start-up made the six trinkets";
    const std::string stored =
        session->Host().Settings().GetString(InventorySaveData::Type().Key());
    // The expected text pins the written form: the first trinket has three empty charms and no
    // type, and the trinket of type 1 follows it directly.
    EXPECT_NE(stored.find(R"("trinkets":[{"charms":[{},{},{}]},{"type":1)"), std::string::npos)
        << "and saved them: " << stored;

    auto& inventory = Resolve<IInventory>();
    inventory.GetResource("Ammo")->Add(100, "test");
    inventory.GetResource("Battery")->Add(1, "test");
    auto& calculator = Resolve<IPlayerCalculatorFacade>();
    const int attackBefore = calculator.GetTotalAttack();
    int upgradeSignals = 0;
    // Declared after the counter it captures by reference, so the subscription is destroyed before
    // the counter is.
    engine::ScopedSubscription watch(Resolve<ITrinketsFacade>().OnTrinketUpgraded(),
                                     [&] { ++upgradeSignals; });

    TrinketUpgradeResult result;
    ASSERT_TRUE(
        Resolve<ITrinketsServices>().TrinketsUpgrade().TryUpgrade(TrinketType::Compass, result));
    EXPECT_EQ(result.rarity, TrinketsRarity::Green);
    EXPECT_EQ(calculator.GetTotalAttack(), attackBefore + 25);
    EXPECT_EQ(upgradeSignals, 1) << "the player's view of the facade hears the upgrade";
    // 100 and 1 were added above and nothing may be left, so the upgrade has to take both amounts
    // in full.
    EXPECT_EQ(inventory.GetResource("Ammo")->Amount(), 0);
    EXPECT_EQ(inventory.GetResource("Battery")->Amount(), 0);
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(Resolve<ITrinketsServices>().GetTrinketDataByType(TrinketType::Compass)->rarity,
              TrinketsRarity::Green);
    // The trinkets' own bonus is compared with a plain 25 here, while the first run measured the
    // same 25 as a rise in the player's total attack.
    EXPECT_EQ(Resolve<ITrinketsFacade>().TrinketsCalculator().CalculateTotalAttackBonus(), 25);
}

TEST_F(TrinketsInGame, CharmUpgradesRaiseThePlayersFlatStatsAndAttackPercentage) {
    Boot();
    InventorySaveData saved;
    saved.collectedResources.emplace_back("CharmBook", 10, false);
    saved.collectedResources.emplace_back("CharmPowder", 6, false);
    StoreHubPlayer(saved);
    RunToHub();
    // Has to follow RunToHub: the stored inventory lists no trinkets, and start-up makes them. It
    // also has to precede the readings below, so that the later differences come from the charms
    // alone.
    Inventory().trinkets[0].rarity = TrinketsRarity::Gold;  // 2650 flat attack for the percent
    IPlayerStats& stats = Resolve<IPlayerCoreFacade>().Stats();
    auto& calculator = Resolve<IPlayerCalculatorFacade>();
    const float armorBefore = stats.GetStat(PlayerStatTypeId::Armor);
    const float itemFindBefore = stats.GetStat(PlayerStatTypeId::ItemFind);
    const int attackBefore = calculator.GetTotalAttack();

    ICharmsUpgradeService& charms = Resolve<ITrinketsServices>().CharmsUpgrade();
    CharmUpgradeResult result;
    ASSERT_TRUE(charms.TryUpgrade(TrinketType::Medkit, 1, result)) << "armor and item find";
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStatTypeId::Armor), armorBefore + 5.0F);
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStatTypeId::ItemFind), itemFindBefore + 10.0F);
    ASSERT_TRUE(charms.TryUpgrade(TrinketType::Compass, 0, result)) << "attack percent";
    // The total is an integer, hence the tolerance of 1. From 2650, for example, the target is
    // 2676.5, so 2676 and 2677 pass, while an unchanged 2650 fails.
    EXPECT_NEAR(calculator.GetTotalAttack(), attackBefore * 1.01, 1.0)
        << "1 % more of the flat attack, from " << attackBefore;
}

TEST_F(TrinketsInGame, SavedArtifactsGiveThePlayerTheirStatusesAsTheHubLoads) {
    Boot();
    InventorySaveData saved;
    EquippedArtifactsData equipped;
    equipped.OwnerId = kPlayerId;
    equipped.Artifacts = {ArtifactTypeId::EdgeOfEternity, ArtifactTypeId::SealOfSupremacy};
    saved.equippedArtifacts.push_back(equipped);
    StoreHubPlayer(saved);
    RunToHub();
    PlacePlayer();

    // One status for each saved artifact. The vectors are compared element by element, so the
    // order counts too.
    const std::vector<StatusSetup> expected{{StatusTypeId::CritDamageChange, 0.2f},
                                            {StatusTypeId::DamageToBossesChange, 0.25f}};
    EXPECT_EQ(PlayerStatuses().Statuses(), expected);

    Resolve<IArtifactsFacade>().UnequipArtifact(kPlayerId, ArtifactTypeId::EdgeOfEternity);
    EXPECT_FALSE(PlayerStatuses().HasStatus(StatusTypeId::CritDamageChange));
    EXPECT_TRUE(PlayerStatuses().HasStatus(StatusTypeId::DamageToBossesChange))
        << "only that artifact's statuses go";
    // This artifact brings back the same kind of status that the unequipped one took away, so the
    // check above that it was gone is what gives the next one its meaning.
    ASSERT_TRUE(
        Resolve<IArtifactsFacade>().EquipArtifact(kPlayerId, ArtifactTypeId::TheEchoingGlass));
    EXPECT_TRUE(PlayerStatuses().HasStatus(StatusTypeId::CritDamageChange))
        << "equipping in play reaches the player through the actor repository";
}

}  // namespace
}  // namespace game

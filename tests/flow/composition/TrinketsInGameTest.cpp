#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "assets/IAssets.h"
#include "combat/damage/StatusOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "items/artifacts/IArtifactsFacade.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game {
namespace {

const std::string kPlayerId = "5225e97f-9bf0-4013-afe3-793c8b308544";

// Runs of the game from one save folder, into the camp hub.
class TrinketsInGame : public ::testing::Test {
protected:
    TrinketsInGame() {
        folder = std::filesystem::temp_directory_path() /
                 ("ashcamp-trinkets-" + std::to_string(::getpid()));
    }
    ~TrinketsInGame() override {
        Stop();
        std::filesystem::remove_all(folder);
    }

    void Boot() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
    }
    void Stop() {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
    }
    void StoreHubPlayer(const InventorySaveData& inventory) {
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
    }
    void RunToHub() {
        session->Start();
        const bool inHub = session->RunUntil(
            [&] { return session->ActiveStateName() == "HarvestingState"; }, 900, 1.0F / 60.0F);
        if (!inHub) {
            throw std::runtime_error("the hub was not reached");
        }
    }
    // The hub's player, made from its template as the spawn does.
    PlayerBehaviour& PlacePlayer() {
        IAssets& assets = Resolve<IAssets>();
        const auto prefab = assets.LoadUntyped("Character/Player").As<engine::Template>();
        PlayerBehaviour* player =
            prefab ? assets.Instantiate<PlayerBehaviour>(*prefab, engine::Vector3::zero) : nullptr;
        if (player == nullptr) {
            throw std::runtime_error("the player template did not load");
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

    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
};

TEST_F(TrinketsInGame, AnUpgradedCompassRaisesThePlayersAttackAndIsReadByTheNextRun) {
    Boot();
    StoreHubPlayer({});
    RunToHub();
    ASSERT_EQ(Inventory().trinkets.size(), 6u) << "start-up made the six trinkets";
    const std::string stored =
        session->Host().Settings().GetString(InventorySaveData::Type().Key());
    EXPECT_NE(stored.find(R"("trinkets":[{"charms":[{},{},{}]},{"type":1)"), std::string::npos)
        << "and saved them: " << stored;

    auto& inventory = Resolve<IInventory>();
    inventory.GetResource("Ammo")->Add(100, "test");
    inventory.GetResource("Battery")->Add(1, "test");
    auto& calculator = Resolve<IPlayerCalculatorFacade>();
    const int attackBefore = calculator.GetTotalAttack();
    int upgradeSignals = 0;
    engine::ScopedSubscription watch(Resolve<ITrinketsFacade>().OnTrinketUpgraded(),
                                     [&] { ++upgradeSignals; });

    TrinketUpgradeResult result;
    ASSERT_TRUE(
        Resolve<ITrinketsServices>().TrinketsUpgrade().TryUpgrade(TrinketType::Compass, result));
    EXPECT_EQ(result.rarity, TrinketsRarity::Green);
    EXPECT_EQ(calculator.GetTotalAttack(), attackBefore + 25);
    EXPECT_EQ(upgradeSignals, 1) << "the player's view of the facade hears the upgrade";
    EXPECT_EQ(inventory.GetResource("Ammo")->Amount(), 0);
    EXPECT_EQ(inventory.GetResource("Battery")->Amount(), 0);
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(Resolve<ITrinketsServices>().GetTrinketDataByType(TrinketType::Compass)->rarity,
              TrinketsRarity::Green);
    EXPECT_EQ(Resolve<ITrinketsFacade>().TrinketsCalculator().CalculateTotalAttackBonus(), 25);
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

    const std::vector<StatusSetup> expected{{StatusTypeId::CritDamageChange, 0.2f},
                                            {StatusTypeId::DamageToBossesChange, 0.25f}};
    EXPECT_EQ(PlayerStatuses().Statuses(), expected);

    Resolve<IArtifactsFacade>().UnequipArtifact(kPlayerId, ArtifactTypeId::EdgeOfEternity);
    EXPECT_FALSE(PlayerStatuses().HasStatus(StatusTypeId::CritDamageChange));
    EXPECT_TRUE(PlayerStatuses().HasStatus(StatusTypeId::DamageToBossesChange))
        << "only that artifact's statuses go";
    ASSERT_TRUE(
        Resolve<IArtifactsFacade>().EquipArtifact(kPlayerId, ArtifactTypeId::TheEchoingGlass));
    EXPECT_TRUE(PlayerStatuses().HasStatus(StatusTypeId::CritDamageChange))
        << "equipping in play reaches the player through the actor repository";
}

}  // namespace
}  // namespace game

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/damage/TargetScanner.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/LivingEnemies.h"
#include "tests/support/CampStoryEnd.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The supply depot, on the shipped camp: past the truck's level 2 the story asks for its rubble
// cleared, its planks, then its whole repair, whose claim rains gas and brings walkers out of
// the ruins around it.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_supply_depot {
namespace {

using camp_story_end::kDepotPlanksObjective;
using camp_story_end::kDepotRepairObjective;

const std::vector<std::string> kWalkerSpots = {"SupplyDepotWalkerA", "SupplyDepotWalkerB",
                                               "SupplyDepotWalkerC"};
// The two that lurk in the ruins until the rubble is asked for.
const std::vector<std::string> kLurkerSpots = {"SupplyDepotLurkerA", "SupplyDepotLurkerB"};

class CampSupplyDepot : public session_test::HubStage {
protected:
    RepairableBuildingBehaviour& Depot() {
        auto* depot = Named<RepairableBuildingBehaviour>("SupplyDepot");
        EXPECT_NE(depot, nullptr);
        return *depot;
    }
    Objective* CurrentStep() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool CurrentIs(const char* id) {
        return session->RunUntil(
            [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == id; }, 300, kFrame);
    }
    int Held(const char* key) {
        const Resource* resource = Project<IInventory>().GetResource(key);
        return resource != nullptr ? resource->Amount() : 0;
    }
    void Place(const char* key, int amount) {
        Project<IInventory>().GetResource(key)->Add(amount, "test");
        Depot().PlaceResources(key, nullptr, {});
        Frames(2);
    }
    // The living walkers those spots have sent.
    std::vector<ActorEnemy*> Alive(const std::vector<std::string>& spots = kWalkerSpots) {
        std::vector<ActorEnemy*> alive;
        for (const std::string& name : spots) {
            auto* spot = Named<EnemySpawner2>(name);
            if (spot != nullptr && spot->gameObject()->ActiveInHierarchy()) {
                AddLivingEnemiesSentBy(*spot, alive);
            }
        }
        return alive;
    }
    std::vector<std::string> SpotGuids(const std::vector<std::string>& spots = kWalkerSpots) {
        std::vector<std::string> guids;
        for (const std::string& name : spots) {
            auto* spot = Named<EnemySpawner2>(name);
            EXPECT_NE(spot, nullptr) << name;
            if (spot != nullptr) {
                guids.push_back(spot->guid);
            }
        }
        return guids;
    }
    std::vector<std::string> EliminatedSpawners() {
        return Project<ISaveDataService>().LoadData<GameSaveDataV2>()->eliminatedSpawners;
    }
};

// Before the truck's level the depot's trigger does not open for a player beside it: its repair
// waits for its step.
TEST_F(CampSupplyDepot, BeforeItsStepTheDepotTakesNoRepair) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheTruck()));
    ASSERT_TRUE(CurrentIs(camp_story_end::kTruckLevelObjective));
    Stand(Depot().transform()->Position());
    Frames(150);
    ASSERT_NE(Depot().Proximity(), nullptr);
    EXPECT_FALSE(Depot().Proximity()->PlayerInActivatedTrigger());
    EXPECT_FALSE(Depot().CanBeShownInMap());
}

// Past the truck's level the depot's rubble is asked for: breaking any one of its three piles
// clears it, the others left standing, and the planks are asked for next.
TEST_F(CampSupplyDepot, BreakingAnyOneOfTheRubblePilesClearsTheWay) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheDepot()));
    ASSERT_TRUE(CurrentIs(camp_story_end::kDepotRubbleObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Clear the rubble by the supply depot");
    auto* broken = Named<ResourceBehaviour>("SupplyDepotRubble B");
    auto* standing = Named<ResourceBehaviour>("SupplyDepotRubble A");
    ASSERT_NE(broken, nullptr);
    ASSERT_NE(standing, nullptr);
    Frames(60);
    EXPECT_TRUE(CurrentIs(camp_story_end::kDepotRubbleObjective)) << "nothing broken yet";

    broken->TakeDamage(DamageArgs(broken->MaxHealth(), nullptr, broken));
    ASSERT_TRUE(CurrentIs(kDepotPlanksObjective));
    EXPECT_GT(standing->CurrentHealth(), 0) << "one pile is enough";
}

// As the rubble is asked for, two walkers come out of the depot's ruins and hunt the player for
// good; a load with the step still asked for sends those not killed again, and past the step no
// load sends them.
TEST_F(CampSupplyDepot, TheRubbleStepSendsTheRuinsLurkersHuntingThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheDepot()));
    ASSERT_TRUE(CurrentIs(camp_story_end::kDepotRubbleObjective));
    ASSERT_TRUE(session->RunUntil([&] { return Alive(kLurkerSpots).size() == 2; }, 120, kFrame))
        << Alive(kLurkerSpots).size() << " lurkers came as the step started";
    for (ActorEnemy* lurker : Alive(kLurkerSpots)) {
        auto* scanner = lurker->GetComponent<TargetScanner>();
        ASSERT_NE(scanner, nullptr);
        EXPECT_EQ(scanner->AggroDuration(), std::numeric_limits<float>::infinity());
    }
    EXPECT_TRUE(Alive().empty()) << "the depot's own walkers wait for its claim";

    ActorEnemy* killed = Alive(kLurkerSpots).front();
    killed->Health()->TakeDamage(DamageArgs(1000000, nullptr, killed->Health()));
    Frames(5);
    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_TRUE(CurrentIs(camp_story_end::kDepotRubbleObjective));
    ASSERT_TRUE(session->RunUntil([&] { return Alive(kLurkerSpots).size() == 1; }, 120, kFrame))
        << Alive(kLurkerSpots).size() << " lurkers came at the load";
    Frames(60);
    EXPECT_EQ(Alive(kLurkerSpots).size(), 1U) << "the killed one stays dead";

    auto* pile = Named<ResourceBehaviour>("SupplyDepotRubble A");
    ASSERT_NE(pile, nullptr);
    pile->TakeDamage(DamageArgs(pile->MaxHealth(), nullptr, pile));
    ASSERT_TRUE(CurrentIs(kDepotPlanksObjective));
    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(120);
    EXPECT_TRUE(Alive(kLurkerSpots).empty()) << "past the step none comes";
}

// The planks step counts the planks placed into the depot and is done at all 10; the repair
// step then asks for the rest, and its claim rains 10 gas into the inventory, sends the depot's
// three walkers and moves the story on to the fuel cisterns.
TEST_F(CampSupplyDepot, ThePlanksThenTheRepairWhoseClaimRainsGasAndBringsWalkers) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheDepotsPlanks()));
    ASSERT_TRUE(CurrentIs(kDepotPlanksObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Put 10 planks into the supply depot");
    EXPECT_EQ(CurrentStep()->GetPointsRequirement(), 10);
    ASSERT_NE(CurrentStep()->FollowTarget(), nullptr);
    EXPECT_EQ(CurrentStep()->FollowTarget()->gameObject()->Name(), "SupplyDepot");

    Place("WoodenPlank", 4);
    EXPECT_TRUE(
        session->RunUntil([&] { return CurrentStep()->PointsCollected() == 4; }, 60, kFrame));
    EXPECT_TRUE(CurrentIs(kDepotPlanksObjective)) << "4 planks are not all";
    Place("WoodenPlank", 6);
    ASSERT_TRUE(CurrentIs(kDepotRepairObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Repair the supply depot");

    const int gas = Held("Gas");
    Place("Wood", 20);
    Depot().StartAction();
    ASSERT_TRUE(Depot().IsRepairInProgress());
    Frames(30);
    EXPECT_TRUE(Alive().empty()) << "nobody comes before the claim";
    Depot().FinishAction();
    ASSERT_TRUE(CurrentIs(camp_story_end::kCisternPumpObjective));
    EXPECT_TRUE(session->RunUntil([&] { return Held("Gas") == gas + 10; }, 120, kFrame))
        << Held("Gas") - gas << " gas came";
    EXPECT_TRUE(session->RunUntil([&] { return Alive().size() == 3; }, 120, kFrame))
        << Alive().size() << " walkers came";
}

// A depot repaired in an earlier visit sends its walkers again at each load while they live,
// and rains nothing more; once they are killed their spots are gone for good.
TEST_F(CampSupplyDepot, ItsWalkersComeBackAtEachLoadUntilTheyAreKilled) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheDepotsPlanks()));
    Place("WoodenPlank", 10);
    Place("Wood", 20);
    Depot().StartAction();
    Depot().FinishAction();
    ASSERT_TRUE(CurrentIs(camp_story_end::kCisternPumpObjective));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    const int gas = Held("Gas");
    ASSERT_TRUE(session->RunUntil([&] { return Alive().size() == 3; }, 120, kFrame))
        << Alive().size() << " walkers came at the load";
    Frames(60);
    EXPECT_EQ(Held("Gas"), gas) << "the rain is the claim's alone";

    for (ActorEnemy* walker : Alive()) {
        walker->Health()->TakeDamage(DamageArgs(1000000, nullptr, walker->Health()));
    }
    Frames(5);
    EXPECT_THAT(EliminatedSpawners(), ::testing::IsSupersetOf(SpotGuids()));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(120);
    EXPECT_TRUE(Alive().empty()) << "the killed walkers stay dead";
}

}  // namespace
}  // namespace game::camp_supply_depot

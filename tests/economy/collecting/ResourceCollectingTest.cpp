#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "economy/collecting/ResourceCollecting.h"
#include "engine/core/Log.h"
#include "engine/time/Application.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/nests/IMutagenFlightTarget.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/Resource.h"
#include "support/FakeNestRun.h"
#include "support/FakeSceneService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/loot/LootFixture.h"

namespace game {
namespace {

using Nest = test_support::FakeNestRun;

// The nest HUD's objective dialog as far as the collector reaches it: its gauge.
class GaugeDialog final : public Dialog, public IMutagenFlightTarget {
public:
    engine::Vector3 MutagenFlightTarget() const override { return {40.0F, 900.0F, 0.0F}; }
};

class RecordingFlights final : public ISpriteFlight {
public:
    void Show(SpriteFlightData data) override { shown.push_back(std::move(data)); }
    std::vector<SpriteFlightData> shown;
};

// A scene without a UI manager; the delays are run by hand.
class ResourceCollectingTest : public ::testing::Test {
protected:
    int Wood() { return inventory.GetResource("Wood")->Amount(); }
    void RunDelays() { runner.RunDelays(); }

    ResourceCollectingTest() { configs.service.Load(); }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    loot_test::StockInventory inventory;
    UIManagerProvider noUi;
    loot_test::ManualRunner runner;
    test_support::FakeSceneService scenes;
    Nest nest;
    ResourceCollecting collecting{inventory, noUi,   {&nest}, configs.service,
                                  runner,    scenes, {},      {}};
    ResourceCollecting withoutNest{inventory, noUi, {}, configs.service, runner, scenes, {}, {}};
};

TEST_F(ResourceCollectingTest, WithoutAUiManagerItCreditsAtOnceThenCallsBack) {
    std::vector<int> seen;
    collecting.CollectWithUi(
        "Wood", 4, {}, "world", 1.0F, 0.5F, [&] { seen.push_back(Wood()); },
        ResourceCollectMethod::Inventory);
    EXPECT_EQ(seen, std::vector<int>{4});
    collecting.CollectWithUi("Wood", 1, {}, "world", 1.0F, 0.5F, nullptr,
                             ResourceCollectMethod::Inventory);
    EXPECT_EQ(Wood(), 5);
}

TEST_F(ResourceCollectingTest, AUiWithoutTheGameplayHudCreditsAtOnce) {
    engine::World world;
    engine::Canvas* canvas = world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    testing::FakeUiManager ui{*canvas};
    UIManagerProvider provider;
    provider.UIManager = &ui;
    ResourceCollecting hudless{inventory, provider, {}, configs.service, runner, scenes, {}, {}};
    int completed = 0;
    hudless.CollectWithUi(
        "Wood", 3, {}, "world", 1.0F, 0.5F, [&] { ++completed; }, ResourceCollectMethod::Inventory);
    EXPECT_EQ(Wood(), 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hudless.IconsInFlight(), 0U);
}

TEST_F(ResourceCollectingTest, MutagenIsCreditedOneRealSecondLaterWhateverTheKey) {
    const std::string id =
        collecting.CollectWithDelay(ResourceCollecting::kMutagenDelay, "AnyKey", 7, "combat",
                                    ResourceCollectMethod::ZombieNestsStorage);
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 1.0F);
    EXPECT_EQ(nest.mutagen, 0);
    RunDelays();
    EXPECT_EQ(nest.mutagen, 7);
    EXPECT_EQ(collecting.PendingOperations(), 0U);

    collecting.ImmediateCollect(id);
    EXPECT_EQ(nest.mutagen, 7);
    EXPECT_TRUE(log.Contains("ResourceCollecting: Operation with id " + id + " not found"));
}

TEST_F(ResourceCollectingTest, MutagenWithoutANestIsLoggedAndNotCredited) {
    withoutNest.ImmediateCollect("Mutagen", 3, "combat", ResourceCollectMethod::ZombieNestsStorage);
    EXPECT_TRUE(log.Contains(
        "ResourceCollecting: zombieNestsGameplayFacade is null, cannot collect mutagen"));
    EXPECT_EQ(inventory.GetResource("Mutagen")->Amount(), 0);
}

TEST_F(ResourceCollectingTest, AnUnknownMethodThrows) {
    const auto unknown = static_cast<ResourceCollectMethod>(7);
    try {
        collecting.ImmediateCollect("Wood", 1, "world", unknown);
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Resource collect method 7 not implemented");
    }
    EXPECT_EQ(Wood(), 0);
}
// In a nest scene: the sprites fly from the pickup's place on the UI to the gauge, one per unit,
// and the credit comes a real second later whether or not they have landed.
TEST_F(ResourceCollectingTest, MutagenFliesToTheGaugeAndIsCreditedASecondLater) {
    engine::World world;
    engine::Canvas* canvas = world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    testing::FakeUiManager ui{*canvas};
    ui.worldToUi.uiPosition = {300.0F, 200.0F, 0.0F};
    UIManagerProvider provider;
    provider.UIManager = &ui;
    RecordingFlights flights;
    MutagenFlightDialog gaugeKind{DialogTypeId::Of<GaugeDialog>()};
    ResourceCollecting inNest{inventory, provider, {&nest},    configs.service,
                              runner,    scenes,   {&flights}, {&gaugeKind}};

    inNest.CollectWithUi("Mutagen", 3, {1.0F, 0.0F, 2.0F}, "combat", 1.0F, 0.5F, nullptr,
                         ResourceCollectMethod::ZombieNestsStorage);
    EXPECT_TRUE(flights.shown.empty()) << "no gauge in the scene";
    EXPECT_TRUE(log.Contains("the scene has no mutagen gauge"));

    engine::GameObject* dialogObject = world.CreateGameObject("Objective");
    ui.Register(*dialogObject->AddComponent<GaugeDialog>());
    int credited = 0;
    inNest.CollectWithUi(
        "Mutagen", 7, {1.0F, 0.0F, 2.0F}, "combat", 1.0F, 0.5F, [&] { credited = nest.mutagen; },
        ResourceCollectMethod::ZombieNestsStorage);
    ASSERT_EQ(flights.shown.size(), 1U);
    const SpriteFlightData& flight = flights.shown[0];
    const auto mutagen = configs.service.GetResourceBaseConfig("Mutagen");
    ASSERT_NE(mutagen, nullptr);
    EXPECT_EQ(flight.spawnPosition, (engine::Vector3{300.0F, 200.0F, 0.0F}));
    EXPECT_EQ(flight.targetPosition, (engine::Vector3{40.0F, 900.0F, 0.0F}));
    EXPECT_EQ(flight.sprite, mutagen->sprite);
    EXPECT_EQ(flight.solidAmount, 7);
    EXPECT_EQ(flight.flightType, FlightType::FromWorld);
    EXPECT_EQ(flight.spawnSound, mutagen->spawnSpriteSound);
    EXPECT_EQ(flight.countSound, mutagen->countSoundSE);
    EXPECT_FLOAT_EQ(flight.size, -1.0F);
    EXPECT_FALSE(flight.hasSizeOverLifeTimeCurve);
    EXPECT_EQ(nest.mutagen, 0);
    RunDelays();
    EXPECT_EQ(nest.mutagen, 10) << "both pickups are credited, flown or not";
    EXPECT_EQ(credited, 10) << "the requester hears of the credit once it is made";
    test_support::DestroyAllObjects(world);
}

TEST_F(ResourceCollectingTest, ForceCollectMakesEveryWaitingCreditOnceAndEmptiesTheList) {
    collecting.CollectWithDelay(5.0F, "Wood", 2, "produce", ResourceCollectMethod::Inventory);
    collecting.CollectWithDelay(5.0F, "Wood", 3, "produce", ResourceCollectMethod::Inventory);
    collecting.ForceCollect();
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(collecting.PendingOperations(), 0U);
    collecting.ForceCollect();
    EXPECT_EQ(Wood(), 5) << "a second run credits nothing";
}

TEST_F(ResourceCollectingTest, TheStartOfASceneChangeMakesWhatIsPendingAndCreditsLaterOnesAtOnce) {
    collecting.CollectWithDelay(5.0F, "Wood", 2, "produce", ResourceCollectMethod::Inventory);
    scenes.started.Raise();
    EXPECT_EQ(Wood(), 2);
    collecting.CollectWithUi("Mutagen", 4, {}, "combat", 1.0F, 0.5F, nullptr,
                             ResourceCollectMethod::ZombieNestsStorage);
    EXPECT_EQ(nest.mutagen, 4) << "no delay is left to run once the scene goes";
    RunDelays();
    EXPECT_EQ(Wood(), 2) << "a credit made early is not made again";
}

// A quit ends the scene as a scene change does: what is pending is credited before the last
// save, each credit followed by its requester's call, and later collections are credited at once.
TEST_F(ResourceCollectingTest, AQuitMakesWhatIsPendingAndCallsEachRequesterAfterItsCredit) {
    engine::Application::ResetForTests();
    ResourceCollecting quitting{inventory, noUi, {&nest}, configs.service, runner, scenes, {}, {}};
    std::vector<int> seen;
    quitting.CollectWithDelay(ResourceCollecting::kMutagenDelay, "Mutagen", 4, "combat",
                              ResourceCollectMethod::ZombieNestsStorage,
                              [&] { seen.push_back(nest.mutagen); });
    EXPECT_TRUE(seen.empty()) << "the mutagen waits its second";
    engine::Application::Quit();
    EXPECT_EQ(seen, std::vector<int>{4});
    quitting.CollectWithUi("Mutagen", 2, {}, "combat", 1.0F, 0.5F, nullptr,
                           ResourceCollectMethod::ZombieNestsStorage);
    EXPECT_EQ(nest.mutagen, 6);
    RunDelays();
    EXPECT_EQ(nest.mutagen, 6) << "a credit made early is not made again";
    engine::Application::ResetForTests();
}

}  // namespace
}  // namespace game

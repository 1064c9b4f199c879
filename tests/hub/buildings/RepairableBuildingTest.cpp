/*
 * Exercises a repairable building from its requirement list to its claimed state, together with
 * the registry and facade that answer questions about it. Resources move from the inventory into
 * the building, which writes them to its save record; with all of them placed, StartAction begins
 * a timed repair, a later frame turns it into a constructed building with a notice, and the claim
 * makes it assembled. The tests lean on the fixture's inventory, saves, log, configuration and
 * clock, so saved records and remote overrides have to be in place before MakeBuilding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "config/remote/RemoteGameConfigReader.h"
#include "engine/schema/Record.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/IRepairableRegistry.h"
#include "hub/buildings/RequiredObjectiveInteraction.h"
#include "tests/hub/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

// Counts the objective flashes over its building.
class Flash : public engine::Component, public IObjectiveFlash {
public:
    void ObjectiveFlash() override { ++flashes; }
    int flashes = 0;
};

using ::testing::ElementsAre;

constexpr const char* kGarage = "5e1f0c8a-7b42-4d93-a6c1-3f28b9d4e710";

// An entry without a key gives an empty name, so its line starts with the space: no key and 5
// reads " 5".
std::vector<std::string> Lines(const std::vector<ResourceInfo>& infos) {
    std::vector<std::string> lines;
    for (const ResourceInfo& info : infos) {
        lines.push_back(info.Key.value_or("") + " " + std::to_string(info.Amount));
    }
    return lines;
}

// Reads the key through the resource without a null check, so a pack with no resource must not get
// here; the test with keyless packs calls this once they have been removed.
std::vector<std::string> Lines(const std::vector<ResourcePack>& packs) {
    std::vector<std::string> lines;
    for (const ResourcePack& pack : packs) {
        lines.push_back(pack.resource.Get()->key + " " + std::to_string(pack.amount));
    }
    return lines;
}

using RepairableBuilding = BuildingScene;

// Progress is the mean of the resources' own fractions, not a share of all units: 4 of 10 Wood and
// 5 of 5 Metal make (0.4 + 1) / 2 = 0.7, where counting units would give 9 / 15 = 0.6. An empty
// requirement list counts as complete, so such a building can start at once.
TEST_F(RepairableBuilding, CollectionProgressAndMissingItemsFollowWhatIsPlaced) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> required;
        std::vector<std::pair<std::string, int>> placed;
        float progress;
        std::vector<std::string> missing;
        bool canStart;
    };
    const std::vector<Case> cases{
        {"all wood, no metal",
         {{"Wood", 10}, {"Metal", 5}},
         {{"Wood", 10}},
         0.5F,
         {"Metal 5"},
         false},
        {"some of each",
         {{"Wood", 10}, {"Metal", 5}},
         {{"Wood", 4}, {"Metal", 5}},
         0.7F,
         {"Wood 6"},
         false},
        {"everything", {{"Wood", 10}, {"Metal", 5}}, {{"Wood", 10}, {"Metal", 5}}, 1.0F, {}, true},
        {"nothing required", {}, {}, 1.0F, {}, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ResourcePack> required;
        for (const auto& [key, amount] : c.required) {
            required.push_back(Pack(key, amount));
        }
        // Each case needs an id of its own. Save records are matched by building id and outlast
        // the case, so a reused id would start with what the previous case had placed.
        auto& building = MakeBuilding("building-" + std::to_string(index++), required);
        for (const auto& [key, amount] : c.placed) {
            inventory.Hold(key, amount);
            building.PlaceResources(key, nullptr, {});
        }
        EXPECT_FLOAT_EQ(building.ItemCollectionProgress(), c.progress);
        EXPECT_EQ(Lines(building.GetMissingItems()), c.missing);
        EXPECT_EQ(building.CanPerformAction(), c.canStart);
    }
}

TEST_F(RepairableBuilding, PlacingSpendsOnlyWhatIsStillRequiredAndReportsItOnce) {
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 10)});
    inventory.Hold("Wood", 8);
    building.PlaceResources("Wood", nullptr, {});
    inventory.Hold("Wood", 3);
    std::vector<std::string> spends;
    // Subscribing after the first placing leaves its 8 units out, so spends and placedEvents
    // describe the second call alone.
    const engine::ScopedSubscription spent(
        inventory.GetResource("Wood")->OnAmountChanged,
        [&](Resource&, int, int, std::string_view source) { spends.emplace_back(source); });
    int placedEvents = 0;
    const engine::ScopedSubscription placed(building.OnResourcesPlaced,
                                            [&](const ResourceBaseConfig&) { ++placedEvents; });

    // With 8 of 10 already placed, 2 of the 3 held are taken: 1 stays in the inventory and the
    // placed amount stops at 10.
    building.PlaceResources("Wood", nullptr, {});
    EXPECT_EQ(inventory.Amount("Wood"), 1);
    EXPECT_EQ(building.PlacedAmountOf("Wood"), 10);
    EXPECT_EQ(placedEvents, 1);
    EXPECT_THAT(spends, ElementsAre("repair:garage"));
    // The save merges the two placings: 8 and 2 become one entry of 10, not two entries.
    EXPECT_THAT(Lines(saves.Buildings().front().placedResources), ElementsAre("Wood 10"));
    // One Wood is still held here, so the refusal comes from the met requirement and not from an
    // empty inventory.
    EXPECT_FALSE(building.HaveResourcesToPlace("Wood")) << "the requirement is met";

    auto& empty = MakeBuilding("other", {Pack("Metal", 5)});
    EXPECT_FALSE(empty.HaveResourcesToPlace("Metal")) << "nothing held";
    inventory.Hold("Metal", 1);
    EXPECT_TRUE(empty.HaveResourcesToPlace("Metal"));
}

// An override is taken whole or not at all. One pack is not enough, and an unknown key drops the
// good pack beside it too, so Metal 3 is absent in the third case. Of several overrides for the
// same type the first wins, and an earlier one for another type is passed over.
TEST_F(RepairableBuilding, ARemoteOverrideReplacesTheRequirementsOnlyWithTwoGoodPacks) {
    using Override = RepairRequirementsOverride;
    struct Case {
        const char* name;
        std::vector<Override> overrides;
        std::vector<std::string> required;
        const char* logged;
    };
    const auto garage = RepairableBuildingType::Garage;
    const std::vector<Case> cases{
        {"one pack keeps the scene's list", {{garage, {{"Metal", 3}}}}, {"Wood 10"}, "not applied"},
        {"two packs replace it",
         {{garage, {{"Metal", 3}, {"Wood", 2}}}},
         {"Metal 3", "Wood 2"},
         ""},
        {"a key without a resource keeps the list",
         {{garage, {{"Metal", 3}, {"no_such_resource", 2}}}},
         {"Wood 10"},
         "Repairable building requirements override fail\n"},
        {"only the first override of the type counts",
         {{RepairableBuildingType::Camp, {{"Metal", 1}, {"Metal", 1}}},
          {garage, {{"Metal", 4}, {"Wood", 4}}},
          {garage, {{"Metal", 9}, {"Wood", 9}}}},
         {"Metal 4", "Wood 4"},
         ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The override is read while the building is set up, so it goes into the configuration
        // before MakeBuilding; the assignment also replaces the previous case's overrides.
        configs.service.RemoteGameConfig().repairRequirementsOverrides = c.overrides;
        auto& building = MakeBuilding("building-" + std::to_string(index++), {Pack("Wood", 10)});
        EXPECT_EQ(Lines(building.requiredItems), c.required);
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(RepairableBuilding, BrokenRequirementsAreRemovedAndAMissingTriggerIsNamed) {
    ResourcePack keyless;
    keyless.amount = 3;
    // The bad packs sit at both ends, so the removal has to cope with the first and the last
    // position and still keep the pack between them.
    auto& building = MakeBuilding(kGarage, {keyless, Pack("Wood", 10), keyless});
    EXPECT_THAT(Lines(building.requiredItems), ElementsAre("Wood 10"));
    EXPECT_EQ(log.Count("Resource in RequiredItems is null. Removing it."), 2);

    // No repair was started, so there is no action to complete: the call logs an error and leaves
    // the building unconstructed.
    building.CompleteProgress();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "constructAction is null"));
    EXPECT_FALSE(building.Constructed());
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Material Controller shouldn't bee null for object: Building " + std::string(kGarage)));

    Flash* flash = nullptr;
    // The callback runs early enough for the setup to find the component it adds. The error text
    // ends in the building's name, so the message logged for the first building does not match the
    // check for this one.
    auto& flashing = MakeBuilding(
        "flashing", {Pack("Wood", 1)}, RepairableBuildingType::Garage,
        [&](RepairableBuildingBehaviour& b) { flash = b.gameObject()->AddComponent<Flash>(); });
    EXPECT_EQ(flashing.MaterialController(), flash);
    EXPECT_FALSE(log.Contains("shouldn't bee null for object: Building flashing"));

    auto& untriggered =
        MakeBuilding("untriggered", {Pack("Wood", 1)}, RepairableBuildingType::Garage,
                     [](RepairableBuildingBehaviour& b) {
                         b.proximityTrigger = nullptr;
                         b.autoRefreshProximityTrigger = false;
                     });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Building untriggered: RepairableBuildingBehaviour: proximityTrigger "
                             "is null"));
    // Setup and the first step report the missing trigger with different messages, hence a second
    // check after the frame.
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Proximity trigger for Building untriggered is null"));
    EXPECT_FALSE(untriggered.Assembled());
}

// A requirement below zero, from the building's scene file or from a remote override, is
// refused; the requirement left is never met, so nothing lets the repair start unpaid.
TEST_F(RepairableBuilding, ARequirementBelowZeroIsRefusedAndTheRepairCannotStartUnpaid) {
    // PlaceBuilding leaves out the setup on a chunk, so the scene fields can be read first and
    // Init called by hand once they are in.
    auto& fromFile = PlaceBuilding(kGarage, {});
    engine::ReadContext context(engine::ReadOptions{.source = "scenes/CampHub.json"});
    context.SetAssets(&configs.registry);
    const engine::JsonParseResult fields =
        engine::ParseJson(R"({"requiredItems":[{"amount":-10,"resource":"Resource Wood"}]})");
    // A refused value is no read error: Read still succeeds, logs the refusal and puts 0 in place
    // of -10.
    ASSERT_TRUE(
        engine::SchemaOf<RepairableBuildingBehaviour>().Read(fields.value, fromFile, context))
        << context.Error();
    fromFile.Init(*chunk);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "scenes/CampHub.json: requiredItems[0].amount: -10 refused (below 0), "
                             "using 0"));

    // The refused pack stays in the list with 0, so the override still has its two packs and
    // replaces Wood 10 with Wood 5 and Metal 0.
    ASSERT_TRUE(ApplyRemoteJson(
        R"({"repairRequirementsOverrides":[{"repairableBuildingType":7,"requirements":[)"
        R"({"key":"Wood","amount":5},{"key":"Metal","amount":-5}]}]})",
        configs.service.RemoteGameConfig()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "remote configuration: repairRequirementsOverrides[0].requirements[1]"
                             ".amount: -5 refused (below 0), using 0"));
    auto& overridden = MakeBuilding("overridden", {Pack("Wood", 10)});
    ASSERT_THAT(Lines(overridden.requiredItems), ElementsAre("Wood 5", "Metal 0"));
    // Paying all the Wood leaves the zero line as the one thing that holds the repair back. Were 0
    // of 0 taken as met, progress would be (1 + 1) / 2 = 1 and the repair could start.
    inventory.Hold("Wood", 5);
    overridden.PlaceResources("Wood", nullptr, {});

    // The building from the file has nothing but its refused line, which is not the same as an
    // empty list: an empty list gives progress 1 and may start, a line of 0 may not.
    for (RepairableBuildingBehaviour* building : {&fromFile, &overridden}) {
        SCOPED_TRACE(building->Id);
        EXPECT_LT(building->ItemCollectionProgress(), 1.0F);
        EXPECT_FALSE(building->CanPerformAction());
        building->StartAction();
        EXPECT_FALSE(building->IsRepairInProgress());
        building->CompleteProgress();
        EXPECT_FALSE(building->Assembled());
    }
    EXPECT_TRUE(analytics.timers.empty()) << "no repair timer started";
}

TEST_F(RepairableBuilding, TheAssemblyRunsOnServerTimeAndTheClaimMakesItAssembled) {
    // Durations are in seconds and depend on the building type; 14400 is 4 hours.
    EXPECT_EQ(configs.service.GetRepairDurationFor(RepairableBuildingType::Garage), 3);
    EXPECT_EQ(configs.service.GetRepairDurationFor(RepairableBuildingType::Camp), 14400);
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 10)});
    int assembled = 0;
    const engine::ScopedSubscription raised(building.OnAssembleCompleted, [&] { ++assembled; });
    building.StartAction();
    EXPECT_FALSE(building.IsRepairInProgress()) << "nothing placed yet";

    inventory.Hold("Wood", 10);
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    ASSERT_TRUE(building.IsRepairInProgress());
    EXPECT_TRUE(saves.Buildings().front().isInProgress);
    EXPECT_THAT(analytics.timers, ElementsAre("garage_repair 3"));
    Frame();
    EXPECT_EQ(building.SecondsLeft(), 3);
    EXPECT_FALSE(building.Constructed());

    // Advance moves the clock and Frame lets the building look at it: the finish is noticed in a
    // step, not at the moment the time runs out.
    Advance(3);
    Frame();
    EXPECT_TRUE(building.Constructed());
    ASSERT_EQ(notices->Received().size(), 1U);
    EXPECT_EQ(notices->Received().front().titleInfo, "GARAGE_DOOR");
    EXPECT_EQ(notices->Received().front().bodyInfo, "ASSEMBLED");
    EXPECT_FALSE(claim->IsActive()) << "the player is elsewhere";

    // The claim needs both a constructed building and the player inside its trigger; the step
    // after Enter brings the two together.
    Enter(*building.proximityTrigger);
    Frame();
    ASSERT_TRUE(claim->IsActive());
    EXPECT_EQ(claim->CurrentBuilding(), &building);
    Frame();
    EXPECT_EQ(notices->Received().size(), 1U) << "completed once, not on every step";

    claim->Claim();
    EXPECT_TRUE(building.Assembled());
    EXPECT_EQ(assembled, 1);
    // The claim has to reach the save as well, because the facade's answer by id depends on
    // isCompleted in the record.
    const RepairableBuildingData& record = saves.Buildings().front();
    EXPECT_TRUE(record.actionData->isCompleted);
    EXPECT_FALSE(record.isInProgress);
    ASSERT_EQ(analytics.upgrades.size(), 1U);
    EXPECT_EQ(analytics.upgrades.front().itemKind, "Building");
    EXPECT_EQ(analytics.upgrades.front().action, "Repair");
    EXPECT_EQ(analytics.upgrades.front().name, "garage");
    EXPECT_EQ(analytics.upgrades.front().nextLevel, 1);
    EXPECT_THAT(waypoints.journal, ::testing::Contains("remove " + std::string(kGarage)));
    EXPECT_TRUE(facade.IsAssembledOnAnyMap(std::string(kGarage)));
}

TEST_F(RepairableBuilding, AnUnclaimedFinishedBuildingAsksForItsClaimAgainAfterALoad) {
    RepairableBuildingData saved;
    saved.buildingId = kGarage;
    saved.isInProgress = true;
    saved.actionData = ActionData{};
    saved.actionData->buildingId = kGarage;
    // 100 seconds is well past the garage's 3, so the repair is already over when the building is
    // made.
    saved.actionData->startTime = StartedSecondsAgo(100);
    saved.placedResources.emplace_back("Wood", 10, false);
    // The record goes in before MakeBuilding, because the setup finds it by id and resumes from
    // it.
    saves.Buildings().push_back(saved);

    auto& building = MakeBuilding(kGarage, {Pack("Wood", 10)});
    EXPECT_TRUE(building.IsRepairInProgress());
    // Setup restores the repair as running even though its time is over; the first step finishes
    // it and sends the notice.
    EXPECT_FALSE(building.Constructed());
    Frame();
    EXPECT_TRUE(building.Constructed());
    EXPECT_EQ(notices->Received().size(), 1U);
    Enter(*building.proximityTrigger);
    Frame();
    EXPECT_TRUE(claim->IsActive());
    Leave(*building.proximityTrigger);
    EXPECT_FALSE(claim->IsActive()) << "leaving the trigger closes the claim";
}

TEST_F(RepairableBuilding, RecordsOtherBuildingsAppendNeverDetachAnEarlierBuilding) {
    auto& first = MakeBuilding("first", {Pack("Wood", 10)});
    // Adding records can move those already stored. After the list has grown by 20, the first
    // building must still write to its own record and not to an old address.
    for (int i = 0; i < 20; ++i) {
        MakeBuilding("later-" + std::to_string(i), {Pack("Metal", 1)});
    }
    inventory.Hold("Wood", 4);
    first.PlaceResources("Wood", nullptr, {});
    EXPECT_EQ(first.PlacedAmountOf("Wood"), 4);
    EXPECT_THAT(Lines(saves.Buildings().front().placedResources), ElementsAre("Wood 4"));
}

TEST_F(RepairableBuilding, TheFacadeAnswersFromEveryMapsClaimedRecords) {
    EXPECT_FALSE(facade.IsAssembledOnAnyMap(std::string(kGarage))) << "no records at all";
    RepairableBuildingData repaired;
    repaired.buildingId = kGarage;
    repaired.actionData = ActionData{};
    saves.Buildings(MapType::CampHub).push_back(repaired);
    EXPECT_FALSE(facade.IsAssembledOnAnyMap(std::string(kGarage))) << "done but not claimed";
    // Differs from the other record in isCompleted alone, so that flag turns the answer. Both
    // share one id, and the unclaimed one in front must not end the search.
    RepairableBuildingData claimed = repaired;
    claimed.actionData->isCompleted = true;
    saves.Buildings(MapType::CampHub).push_back(claimed);
    // The claimed record belongs to CampHub; with another map current, a search of the current map
    // alone would miss it.
    saves.currentMap = MapType::TutorialZone;
    EXPECT_TRUE(facade.IsAssembledOnAnyMap(std::string(kGarage)));

    // The question by type goes through a table of ids. Garage has no entry there, so the answer
    // is false with a log line, although the garage's id was just found claimed.
    EXPECT_FALSE(facade.IsAssembledOnAnyMap(RepairableBuildingType::Garage));
    EXPECT_TRUE(log.Contains("RepairableBuildingType Garage not found in RepairableGUIDs"));
}

TEST_F(RepairableBuilding, TheRegistryListsEachBuildingOnceUntilTheSceneChanges) {
    auto& first = MakeBuilding("first", {}, RepairableBuildingType::Bunker);
    auto& second = MakeBuilding("second", {}, RepairableBuildingType::Bunker);
    // MakeBuilding has registered this one already; registering it again must leave the count at
    // 2, not raise it to 3.
    facade.Registry().RegisterRepairableBuilding(first);
    EXPECT_EQ(facade.Registry().RepairableBuildings().size(), 2U);
    // Of two buildings with one type, the one registered first is returned; a type without a
    // building gives null.
    EXPECT_EQ(facade.Registry().Get(RepairableBuildingType::Bunker), &first);
    EXPECT_EQ(facade.Registry().Get(RepairableBuildingType::Camp), nullptr);
    second.gameObject()->Destroy();
    EXPECT_EQ(facade.Registry().RepairableBuildings().size(), 1U);
    scenes.started.Raise();
    EXPECT_TRUE(facade.Registry().RepairableBuildings().empty());
}

// The layers below the hub see each registered building with the chunk that set it up.
TEST_F(RepairableBuilding, TheRegistryContractListsEachBuildingWithItsChunk) {
    auto& placed = MakeBuilding("placed", {Pack("Wood", 5)});
    // Being listed and having a chunk are separate: PlaceBuilding alone gets the building
    // registered, with a null chunk that callers of the contract have to expect.
    auto& loose = PlaceBuilding("loose", {});
    const IRepairableRegistry& registry = facade;
    const std::vector<RegisteredRepairable> listed = registry.RegisteredRepairables();
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].building, &placed);
    EXPECT_EQ(listed[0].chunk, chunk);
    EXPECT_EQ(listed[1].building, &loose);
    EXPECT_EQ(listed[1].chunk, nullptr) << "no chunk set it up yet";
    scenes.started.Raise();
    EXPECT_TRUE(registry.RegisteredRepairables().empty());
}

TEST_F(RepairableBuilding, ObjectivesGateTheTriggerTheToggledObjectsAndTheMapMarker) {
    constexpr const char* kGate = "0c1d2e3f-4a5b-4c6d-8e7f-901a2b3c4d5e";
    auto& open = MakeBuilding("open", {Pack("Wood", 1)});
    RequiredObjectiveInteraction* gate = nullptr;
    engine::GameObject* sign = nullptr;
    auto& gated = MakeBuilding("gated", {Pack("Wood", 1)});
    {
        // The guard keeps new objects dormant until the inner scope ends, so the gate has its
        // lists, trigger and injected services before it starts. Without the braces it would last
        // for the rest of the test.
        auto dormant = scene.GetWorld().Dormant();
        sign = scene.GetWorld().CreateGameObject("Sign", *gated.transform());
        gate = gated.gameObject()->AddComponent<RequiredObjectiveInteraction>();
        gate->requiredObjectives = {kGate};
        gate->proximityTrigger = gated.proximityTrigger;
        gate->toggleObjects = {engine::Ref<engine::GameObject>(sign)};
        container.Instantiator().InjectGameObject(*gated.gameObject());
    }
    auto* emptyGate = open.gameObject()->AddComponent<RequiredObjectiveInteraction>();
    EXPECT_TRUE(emptyGate->ObjectivesCompleted()) << "an empty list gates nothing";
    EXPECT_TRUE(open.CanBeShownInMap());

    EXPECT_FALSE(sign->ActiveSelf());
    EXPECT_FALSE(gated.proximityTrigger->AllowedToOpen());
    EXPECT_FALSE(gated.CanBeShownInMap());
    // The save changes before the update is raised, so the gate finds the objective completed when
    // it checks again.
    saves.GetCurrentMapData().completedObjectives.push_back(kGate);
    objectives.UpdateObjective();
    EXPECT_TRUE(sign->ActiveSelf());
    EXPECT_TRUE(gated.proximityTrigger->AllowedToOpen());
    EXPECT_TRUE(gated.CanBeShownInMap());

    // This list is a condition of the building itself, apart from the gate: an open objective in
    // it hides the marker even though the gate has been passed. It is cleared again so that
    // assembly is the one cause of the last refusal.
    gated.requiresObjectiveToShow = {"still-open-objective"};
    EXPECT_FALSE(gated.CanBeShownInMap()) << "listed although requireObjective is off";
    gated.requiresObjectiveToShow.clear();
    inventory.Hold("Wood", 1);
    gated.PlaceResources("Wood", nullptr, {});
    gated.StartAction();
    gated.FinishAction();
    EXPECT_FALSE(gated.CanBeShownInMap()) << "assembled";
}

}  // namespace
}  // namespace buildings_test

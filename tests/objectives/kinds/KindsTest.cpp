/*
 * Checks the objective kinds that depend on buildings, the inventory, converters and the courier's
 * dialog. A test builds its objects inside Construct, then changes the state of a fake and, where
 * the kind listens for it, raises the matching event. Some completions must follow at once, while
 * others are checked after Refresh has picked the current objective or Frame has stepped the
 * world. Results are read from the objectives themselves, the fake inventory, the log, the saves
 * and the flash counters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/ConverterConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ConverterState.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/CourierDialog.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/kinds/AssembleObjective.h"
#include "objectives/kinds/CompleteMainObjectiveWhenBuildingDone.h"
#include "objectives/kinds/ConvertResourcesFromCourierObjective.h"
#include "objectives/kinds/ConvertResourcesObjective.h"
#include "objectives/kinds/DeliverResourceObjective.h"
#include "objectives/kinds/DeliverResourceToNpcObjective.h"
#include "objectives/kinds/GatherEquipmentObjective.h"
#include "support/FakeInventory.h"
#include "support/FakeRepairableBuilding.h"
#include "support/FakeTimeService.h"
#include "support/NoConverters.h"
#include "support/QuietAnalytics.h"
#include "support/WorldFrames.h"
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "tests/ui/UiFixture.h"

namespace objectives_test {
namespace {

// A repairable building as the kinds see it: requirements, placed amounts, the claimed flag
// and its moments, all set by the test.
class Building : public engine::Component, public test_support::FakeRepairableBuilding {
public:
    // The transform comes from the Component side, so objects created under it count as the
    // building's children, as the door in the flash test does.
    engine::Transform* BuildingTransform() const override { return transform(); }
};

// Counts the objective flashes played over its object.
class Flash : public engine::Component, public IObjectiveFlash {
public:
    void ObjectiveFlash() override { ++flashes; }
    int flashes = 0;
};

// Answers no for each checkpoint. The event is there so that a converter has something to
// subscribe to; the tests do not raise it.
struct NoCheckpoints : ICheckpointService {
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completed; }
    bool IsCheckpointCompleted(const std::string&) override { return false; }
    void CompleteCheckpoint(const std::string&) override {}
    engine::Event<const std::string&> completed;
};

struct NoObjectivesDone : ICompletedObjectives {
    bool IsObjectiveCompleted(const std::string&) override { return false; }
};

class Holdings : public test_support::FakeInventory {
public:
    // A key that was never held gives null, not a resource with amount zero. The map owns the
    // result, so do not keep the pointer across another Hold of the same key.
    Resource* GetResource(const std::string& key) override {
        auto found = held.find(key);
        return found != held.end() ? found->second.get() : nullptr;
    }
    // Replaces the holding instead of adding to it: Hold of 2 and then of 5 leaves 5. No inventory
    // event is raised, so a kind sees the change only when it next reads the inventory.
    void Hold(const std::string& key, int amount) {
        held[key] = std::make_shared<Resource>(key, amount);
    }
    std::map<std::string, std::shared_ptr<Resource>> held;
};

// The kinds' collaborators, made before the objective scene binds them.
struct KindFakes {
    Holdings inventory;
    test_support::QuietAnalytics analytics;
    UIManagerProvider uiManagerProvider;
    test_support::NoConverters converters;
};

// KindFakes must stay the first base: bases are constructed in order and destroyed in reverse, so
// the fakes exist before the scene can bind them and outlive it.
class ObjectiveKinds : protected KindFakes, public ObjectiveScene {
protected:
    ObjectiveKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<IInventory>().To<Holdings>().FromInstance(inventory);
              c.Bind<IAnalyticsService>().To<test_support::QuietAnalytics>().FromInstance(
                  analytics);
              c.Bind<UIManagerProvider>().FromInstance(uiManagerProvider);
              c.Bind<IConverterFacade>().To<test_support::NoConverters>().FromInstance(converters);
          }) {
        // Config and Pack look resources up in this service, so it has to be loaded before a test
        // body calls them.
        configs.service.Load();
    }

    std::shared_ptr<const ResourceBaseConfig> Config(const std::string& key) {
        return configs.service.GetResourceBaseConfig(key);
    }
    ResourcePack Pack(const std::string& key, int amount) {
        ResourcePack pack;
        pack.resource = engine::AssetRef<ResourceBaseConfig>(key, Config(key));
        pack.amount = amount;
        return pack;
    }
    Building& AddBuilding(std::vector<ResourcePack> required) {
        // The world owns the building; the returned reference is good for as long as its object
        // lives there.
        auto* building = world.CreateGameObject("Building")->AddComponent<Building>();
        building->required = std::move(required);
        return *building;
    }
    template <typename Kind>
    Kind& AddKind(const std::string& id, std::function<void(Kind&)> setup = {}) {
        engine::GameObject* object = world.CreateGameObject("Kind " + id);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        kind->id = id;
        kind->showCompassArrows = false;
        // Setup runs after the defaults, so it can override them, and before the caller passes the
        // kind to AddRegistry. Left out, it is an empty function, which must not be called.
        if (setup) {
            setup(*kind);
        }
        return *kind;
    }
    void Frame() { test_support::StepWorld(world, 1.0F / 60.0F); }
};

TEST_F(ObjectiveKinds, AssembleListsWhatIsStillMissingCountingHeldAndPlaced) {
    struct Case {
        int held;
        int missing;
        bool tick;
    };
    Building* building = nullptr;
    AssembleObjective* assemble = nullptr;
    Construct([&] {
        building = &AddBuilding({Pack("WoodenPlank", 10)});
        building->amounts["WoodenPlank"] = 4;
        assemble = &AddKind<AssembleObjective>(
            "assemble", [&](auto& kind) { kind.repairableBuildingBehaviour = building; });
        AddRegistry({assemble});
    });
    // Missing is required minus placed minus held, with 10 required and 4 placed. Holding 3 gives
    // 3, holding 6 gives 0 and holding 9 gives -3, so a surplus is not clamped to zero. The tick
    // appears from zero downwards.
    for (const Case& c : std::vector<Case>{{3, 3, false}, {6, 0, true}, {9, -3, true}}) {
        SCOPED_TRACE(c.held);
        inventory.Hold("WoodenPlank", c.held);
        const auto requirements = assemble->GetObjectiveRequirements();
        ASSERT_EQ(requirements.size(), 1U);
        EXPECT_EQ(requirements.front().pack.amount, c.missing);
        EXPECT_EQ(requirements.front().showTick, c.tick);
    }
}

TEST_F(ObjectiveKinds, AssembleCompletesWhenItsBuildingIsClaimedOrAlreadyAssembled) {
    Building* first = nullptr;
    Building* second = nullptr;
    AssembleObjective* claimed = nullptr;
    AssembleObjective* already = nullptr;
    Construct([&] {
        first = &AddBuilding({});
        second = &AddBuilding({});
        // Set without raising any event, so the second objective can finish only by reading the
        // building's state.
        second->assembled = true;
        claimed = &AddKind<AssembleObjective>(
            "claimed", [&](auto& kind) { kind.repairableBuildingBehaviour = first; });
        already = &AddKind<AssembleObjective>(
            "already", [&](auto& kind) { kind.repairableBuildingBehaviour = second; });
        AddRegistry({claimed, already});
    });
    Refresh();
    // A frame passes with the building still unassembled, to show that being current is not enough
    // to complete the objective.
    Frame();
    EXPECT_FALSE(claimed->Completed());
    // No Refresh or Frame follows before the check: the claim itself must complete the objective.
    first->Claim();
    EXPECT_TRUE(claimed->Completed());
    EXPECT_EQ(claimed->PointsCollected(), 1);
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), already);
    Frame();
    EXPECT_TRUE(already->Completed()) << "assembled before it became current";
}

TEST_F(ObjectiveKinds, KindsWithoutTheirBuildingNameItAndOnlyAssembleMovesOn) {
    AssembleObjective* assemble = nullptr;
    DeliverResourceObjective* deliver = nullptr;
    Construct([&] {
        assemble = &AddKind<AssembleObjective>("assemble");
        deliver = &AddKind<DeliverResourceObjective>("deliver");
        AddRegistry({assemble, deliver});
    });
    EXPECT_TRUE(log.Contains("AssembleObjective: Repairable building is null"));
    EXPECT_TRUE(log.Contains("DeliverResourceObjective: repairableBuildingBehaviour is null"));
    // Completed by the end of Construct, so a missing building does not hold up the objectives
    // after it. The deliver objective has no such way out and stays open even after a refresh and
    // a frame.
    EXPECT_TRUE(assemble->Completed());
    Refresh();
    Frame();
    EXPECT_FALSE(deliver->Completed());
}

TEST_F(ObjectiveKinds, DeliverCountsThePlacedResourceOrAnAssembledBuilding) {
    Building* building = nullptr;
    Building* assembledBuilding = nullptr;
    DeliverResourceObjective* anyAmount = nullptr;
    DeliverResourceObjective* fullAmount = nullptr;
    DeliverResourceObjective* intoAssembled = nullptr;
    auto plank = std::dynamic_pointer_cast<const ResourceConfig>(Config("WoodenPlank"));
    // Stops the test here, because plank is dereferenced below when resources are placed.
    ASSERT_NE(plank, nullptr);
    Construct([&] {
        building = &AddBuilding({Pack("WoodenPlank", 5)});
        assembledBuilding = &AddBuilding({Pack("WoodenPlank", 5)});
        auto setup = [&](Building* target, bool ignoreAmount) {
            // Captures by value because target and ignoreAmount are parameters of the outer lambda
            // and are gone by the time AddKind runs this one.
            return [=](DeliverResourceObjective& kind) {
                kind.repairableBuildingBehaviour = target;
                kind.resourceConfig = engine::AssetRef<ResourceConfig>("WoodenPlank", plank);
                kind.ignoreAmount = ignoreAmount;
            };
        };
        anyAmount = &AddKind<DeliverResourceObjective>("any", setup(building, true));
        fullAmount = &AddKind<DeliverResourceObjective>("full", setup(building, false));
        intoAssembled =
            &AddKind<DeliverResourceObjective>("assembled", setup(assembledBuilding, false));
        AddRegistry({anyAmount, fullAmount, intoAssembled});
    });
    // Ignoring the amount lowers the requirement to 1; otherwise it is the building's own
    // requirement of 5 planks.
    EXPECT_EQ(anyAmount->GetPointsRequirement(), 1);
    EXPECT_EQ(fullAmount->GetPointsRequirement(), 5);
    // Both objectives watch the same building. The first plank satisfies 1 of 1 but only 1 of 5;
    // four more make 5 of 5. No Refresh is called in this test, so placing alone must drive the
    // count.
    building->Place(*plank, 1);
    EXPECT_TRUE(anyAmount->Completed()) << "one unit is enough";
    EXPECT_FALSE(fullAmount->Completed());
    building->Place(*plank, 4);
    EXPECT_TRUE(fullAmount->Completed());

    // The flag is set before the event is raised, so that a handler reading the building finds it
    // assembled.
    assembledBuilding->assembled = true;
    assembledBuilding->initialized.Raise();
    EXPECT_TRUE(intoAssembled->Completed()) << "nothing placed, but the building is done";
}

TEST_F(ObjectiveKinds, DeliveringToAnNpcNeedsAndSpendsTheWholeAmount) {
    DeliverResourceToNpcObjective* deliver = nullptr;
    auto plank = std::dynamic_pointer_cast<const ResourceConfig>(Config("WoodenPlank"));
    Construct([&] {
        deliver = &AddKind<DeliverResourceToNpcObjective>("npc", [&](auto& kind) {
            kind.resource = engine::AssetRef<ResourceConfig>("WoodenPlank", plank);
            kind.amount = 3;
        });
        AddRegistry({deliver});
    });
    Refresh();
    // For this kind CompleteObjective is a request that can be refused. A refusal leaves the
    // objective open and current.
    deliver->CompleteObjective();
    EXPECT_FALSE(deliver->Completed()) << "nothing held";
    EXPECT_EQ(system().GetCurrentObjective(), deliver);
    inventory.Hold("WoodenPlank", 2);
    deliver->CompleteObjective();
    EXPECT_FALSE(deliver->Completed()) << "fewer than the amount";
    // A refused delivery takes nothing, not even a part: the 2 planks are still there.
    EXPECT_EQ(inventory.GetResource("WoodenPlank")->Amount(), 2);
    inventory.Hold("WoodenPlank", 5);
    deliver->CompleteObjective();
    EXPECT_TRUE(deliver->Completed());
    // The delivery spends the required 3 of the 5 held, leaving 2, and not the whole stock.
    EXPECT_EQ(inventory.GetResource("WoodenPlank")->Amount(), 2);
}

TEST_F(ObjectiveKinds, ConvertCompletesAtItsStartWhenEnoughOutputIsHeld) {
    auto converter = std::make_shared<ResourceConverterConfig>();
    converter->name = "Sawmill";
    converter->convertTo = engine::AssetRef<ResourceConfig>(
        "WoodenPlank", std::dynamic_pointer_cast<const ResourceConfig>(Config("WoodenPlank")));
    ConvertResourcesObjective* convert = nullptr;
    Construct([&] {
        convert = &AddKind<ConvertResourcesObjective>("convert", [&](auto& kind) {
            kind.config = engine::AssetRef<ResourceConverterConfig>("Sawmill", converter);
            kind.targetAmount = 10;
        });
        AddRegistry({convert});
    });
    // The planks are held before Refresh makes the objective current, so no conversion and no
    // inventory event is needed to complete it.
    inventory.Hold("WoodenPlank", 12);
    Refresh();
    EXPECT_TRUE(convert->Completed());
    // Progress is capped at the target: 12 held against a target of 10 reads as 10.
    EXPECT_EQ(convert->PointsCollected(), 10);
    EXPECT_EQ(convert->ConvertResourceKey(), "WoodenPlank");
    // No converter was put into the fake facade. That is logged, yet the held output still
    // completes the objective.
    EXPECT_TRUE(log.Contains("ConvertResourcesObjective: converter is null"));
}

TEST_F(ObjectiveKinds, GatheringEquipmentCountsTheFirstHeldPieceOfItsConfiguration) {
    auto shirt = std::make_shared<BodyEquipmentConfig>();
    // Pieces are matched on this id, which each Equipment below carries as its second argument,
    // and not on the asset key "shirt".
    shirt->Id = "shirt-config";
    GatherEquipmentObjective* one = nullptr;
    GatherEquipmentObjective* two = nullptr;
    Construct([&] {
        // The target amount keeps its default here, and a single piece satisfies it.
        one = &AddKind<GatherEquipmentObjective>("one", [&](auto& kind) {
            kind.equipmentConfig = engine::AssetRef<EquipmentConfig>("shirt", shirt);
        });
        two = &AddKind<GatherEquipmentObjective>("two", [&](auto& kind) {
            kind.equipmentConfig = engine::AssetRef<EquipmentConfig>("shirt", shirt);
            kind.targetAmount = 2;
        });
        AddRegistry({one, two});
    });
    Refresh();
    EXPECT_EQ(one->FollowTarget(), one->transform());
    Equipment piece("piece-1", "shirt-config", QualityGrade::Default(), true, 1);
    inventory.items.push_back(piece);
    // The piece is stored before the event is raised, so a handler finds it both in the event and
    // in the inventory.
    inventory.addItem.Raise(inventory.items.back());
    EXPECT_TRUE(one->Completed());
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), two);
    inventory.items.push_back(
        Equipment("piece-2", "shirt-config", QualityGrade::Default(), true, 1));
    inventory.addItem.Raise(inventory.items.back());
    EXPECT_FALSE(two->Completed());
    // Two matching pieces are now held against a target of 2, yet only the first one counts, and
    // it counts one. The objective therefore stays at 1 of 2.
    EXPECT_EQ(two->PointsCollected(), 1) << "an equipment item counts one";
}

TEST_F(ObjectiveKinds, TheMarkerRecordsTheMainObjectiveWhenItsBuildingIsAssembled) {
    Building* building = nullptr;
    Construct([&] {
        building = &AddBuilding({});
        engine::GameObject* object = building->gameObject();
        // AddBuilding does not call Placing, unlike AddKind, so it is done here before the marker
        // is added. No registry is needed: the marker reacts to the building, not to a current
        // objective.
        Placing(*object);
        object->AddComponent<CompleteMainObjectiveWhenBuildingDone>();
    });
    EXPECT_FALSE(saves.GetCurrentMapData().mainObjectiveCompleted);
    building->Claim();
    EXPECT_TRUE(saves.GetCurrentMapData().mainObjectiveCompleted);
}

TEST_F(ObjectiveKinds, PansFlashTheBuildingTheListedControllersAndTheNpc) {
    Building* building = nullptr;
    Flash* onBuilding = nullptr;
    Flash* inDoor = nullptr;
    Flash* listed = nullptr;
    Flash* onNpc = nullptr;
    AssembleObjective* assemble = nullptr;
    DeliverResourceObjective* deliver = nullptr;
    DeliverResourceToNpcObjective* toNpc = nullptr;
    Construct([&] {
        building = &AddBuilding({Pack("WoodenPlank", 10)});
        // Created under the building's transform, so that a search through the children finds it
        // while the building's own object has no controller yet.
        inDoor = world.CreateGameObject("Door", *building->transform())->AddComponent<Flash>();
        listed = world.CreateGameObject("Sign")->AddComponent<Flash>();
        engine::GameObject* npc = world.CreateGameObject("Npc");
        onNpc = npc->AddComponent<Flash>();
        assemble = &AddKind<AssembleObjective>("assemble", [&](auto& kind) {
            kind.repairableBuildingBehaviour = building;
            // The null entry checks that an unset reference in the list is skipped without
            // stopping the pan.
            kind.materialControllersToFlash = {engine::Ref<IObjectiveFlash>(listed), nullptr};
        });
        deliver = &AddKind<DeliverResourceObjective>(
            "deliver", [&](auto& kind) { kind.repairableBuildingBehaviour = building; });
        toNpc = &AddKind<DeliverResourceToNpcObjective>(
            "npc", [&](auto& kind) { kind.npc = engine::Ref<engine::GameObject>(npc); });
        AddRegistry({assemble, deliver, toNpc});
    });
    assemble->OnCameraPanned();
    EXPECT_EQ(inDoor->flashes, 1) << "the first controller in the building's children";
    EXPECT_EQ(listed->flashes, 1);
    // At this point the building's own object has no controller, so the pan must pass quietly and
    // leave the door's count at 1.
    deliver->OnCameraPanned();
    EXPECT_EQ(inDoor->flashes, 1) << "deliver flashes only the building's own controller";
    // Added after a pan that found nothing, so the kind must look the controller up again and not
    // remember the earlier miss.
    onBuilding = building->gameObject()->AddComponent<Flash>();
    deliver->OnCameraPanned();
    EXPECT_EQ(onBuilding->flashes, 1);
    toNpc->OnCameraPanned();
    EXPECT_EQ(onNpc->flashes, 1);
}

// The courier kinds over one real converter of the sawmill, whose state moves the test raises,
// and the courier's dialog in the scene's UI.
TEST_F(ObjectiveKinds, OnlyAStartedConversionCompletesTheCourierObjectiveAndBothShowTheCourier) {
    auto sawmill = std::make_shared<ResourceConverterConfig>();
    sawmill->name = "Sawmill";
    sawmill->convertTo = engine::AssetRef<ResourceConfig>(
        "WoodenPlank", std::dynamic_pointer_cast<const ResourceConfig>(Config("WoodenPlank")));
    test_support::FakeTimeService time;
    NoObjectivesDone noneDone;
    NoCheckpoints checkpoints;
    // Takes the time, objective and checkpoint fakes declared above it. Locals are destroyed in
    // reverse order, so those fakes outlive the converter.
    ResourceConverter converter(converters, sawmill, nullptr, inventory, saves, time, noneDone,
                                checkpoints, uiManagerProvider);
    // Listed in the facade before Construct, so the objective can find the converter while it is
    // being set up.
    converters.converters.push_back(&converter);
    engine::UiTestScene uiScene;
    game::testing::FakeUiManager ui(uiScene.RootCanvas());
    // The provider belongs to the fixture but now points at a local of this test, which is why it
    // is cleared on the last line.
    uiManagerProvider.UIManager = &ui;
    auto* courier = uiScene.AddRect("Courier").gameObject()->AddComponent<CourierDialog>();
    // Registered before any click, so that the objective can reach the dialog through the UI
    // manager.
    ui.Register(*courier);

    ConvertResourcesFromCourierObjective* fromCourier = nullptr;
    Construct([&] {
        fromCourier = &AddKind<ConvertResourcesFromCourierObjective>("courier", [&](auto& kind) {
            kind.converterConfig = engine::AssetRef<ConverterConfig>("Sawmill", sawmill);
        });
        AddRegistry({fromCourier});
    });
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), fromCourier);
    // These states also arrive through the state event, but none of them means that a conversion
    // has begun. Only Convert, raised further down, may complete the objective.
    for (const ConverterState ignored :
         {ConverterState::Claim, ConverterState::Skip, ConverterState::Cancel}) {
        converter.OnStateChanged().Raise(ignored);
        EXPECT_FALSE(fromCourier->Completed()) << static_cast<int>(ignored);
    }
    fromCourier->OnObjectiveClicked();
    EXPECT_EQ(courier->HighlightedConverter(), "Sawmill");
    EXPECT_FALSE(courier->IsActive()) << "highlighted, not opened";
    converter.OnStateChanged().Raise(ConverterState::Convert);
    EXPECT_TRUE(fromCourier->Completed());
    EXPECT_EQ(fromCourier->PointsCollected(), 1);

    // A conversion objective whose converter has no building points to the courier instead.
    ConvertResourcesObjective* convert = nullptr;
    Construct([&] {
        convert = &AddKind<ConvertResourcesObjective>("convert", [&](auto& kind) {
            kind.config = engine::AssetRef<ResourceConverterConfig>("Sawmill", sawmill);
            kind.targetAmount = 10;
        });
        AddRegistry({convert});
    });
    // Unlike the courier objective, this one also opens the dialog. The earlier click already
    // highlighted the same converter, so the active check is the one that tells the two kinds
    // apart.
    convert->OnObjectiveClicked();
    EXPECT_TRUE(courier->IsActive());
    EXPECT_EQ(courier->HighlightedConverter(), "Sawmill");
    // The provider outlives the local UI manager, so the pointer is cleared before that object is
    // destroyed.
    uiManagerProvider.UIManager = nullptr;
}

}  // namespace
}  // namespace objectives_test

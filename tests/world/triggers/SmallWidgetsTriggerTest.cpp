/*
 * Tests the hub areas that open a small dialog when the player walks in and close it when the
 * player leaves. The fixture binds fakes for the inventory, unlocks, scenes and NPCs in a
 * container and puts a recording dialog under the root canvas. A test makes an area with Area,
 * sets the fields special to its type and then injects it; the conditional area gets its services
 * by direct Construct calls instead. Trigger callbacks are called directly with a collider, so no
 * physics step is needed, and the outcome is read from the list of shown widget types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/hub/INpcView.h"
#include "foundation/contracts/hub/ISmallWidgetsDialog.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeRepairableBuilding.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "world/destructibles/Destructable.h"
#include "world/triggers/ConditionalAreaTrigger.h"
#include "world/triggers/HubBridgeAreaTrigger.h"
#include "world/triggers/HubTruckAreaTrigger.h"
#include "world/triggers/NpcAreaTrigger.h"

namespace game {
namespace {

// The scene's small-widgets dialog, keeping what it was asked.
class Widgets : public engine::Component, public ISmallWidgetsDialog {
public:
    void Open(engine::Transform&, const engine::Vector3&, WidgetType type) override {
        shown.push_back(type);
    }
    void Close() override { ++closes; }
    std::vector<WidgetType> shown;
    int closes = 0;
};

// A component, so that it can sit on a scene object and offer that object's transform as the
// building's own.
class Building : public engine::Component, public test_support::FakeRepairableBuilding {
public:
    engine::Transform* BuildingTransform() const override { return transform(); }
};

// An NPC body without behaviour: the test looks at nothing but whether its game object is active.
class Figure : public engine::Component, public INpcView {
public:
    void StartLocomotionAnimation() override {}
    void Init(const NpcConfig&) override {}
};

// Knows one saved NPC at a time, the one whose guid equals savedGuid. The test changes that field
// before it injects an area.
class Rescues : public INpcService {
public:
    engine::Event<const std::string&>& OnNpcSave() override { return saved; }
    void RefreshEncounters() override {}
    engine::Event<>& OnEncounterRefresh() override { return refreshed; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters; }
    bool IsNpcSaved(const std::string& npcGuid) override { return npcGuid == savedGuid; }
    std::string savedGuid;
    engine::Event<const std::string&> saved;
    engine::Event<> refreshed;
    std::vector<INpcEncounter*> encounters;
};

class Unlocks : public IFeatureUnlocks {
public:
    // No feature but Expeditions can be unlocked here, and that one follows the flag.
    bool IsUnlocked(FeatureTypeId feature) const override {
        return expeditions && feature == FeatureTypeId::Expeditions;
    }
    bool expeditions = false;
};

// Holds one resource under the key "Gas". Other keys give null, and so does "Gas" until HoldGas
// has been called.
class Stock : public test_support::FakeInventory {
public:
    Resource* GetResource(const std::string& key) override {
        // The returned pointer is borrowed; the shared pointer in gas keeps the resource alive.
        return key == "Gas" && gas ? gas.get() : nullptr;
    }
    std::shared_ptr<Resource> gas;
};

// Areas over a truck, a bridge and a workshop, the player walking in and out of them.
class SmallWidgetAreas : public ::testing::Test {
protected:
    SmallWidgetAreas() : ui(scene.RootCanvas()) {
        // Must equal the key that Stock answers to, or the areas would find no resource however
        // much is held.
        gasConfig->key = "Gas";
        // The bindings come before Build. They refer to fixture members, so a test can change
        // stock or unlocks afterwards and the areas see the new values.
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<IInventory>().To<Stock>().FromInstance(stock);
        container.Bind<IFeatureUnlocks>().To<Unlocks>().FromInstance(unlocks);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<INpcService>().To<Rescues>().FromInstance(rescues);
        container.Build();
        // The dialog hangs under the same root canvas that was given to the fake UI manager.
        widgets = scene.GetWorld()
                      .CreateGameObject("Widgets", *scene.RootCanvas().transform())
                      ->AddComponent<Widgets>();
        engine::GameObject* body = scene.GetWorld().CreateGameObject("Player");
        playerCollider = body->AddComponent<engine::BoxCollider>();
        health = body->AddComponent<Destructable>();
        health->InitHealth(10);
        // The player's health is registered statically, beyond this fixture, which is why the
        // destructor clears it again.
        ScenePlayerHealth::Set(health);
        // Has a collider but no health, and so stands for a body that is not the player.
        stranger =
            scene.GetWorld().CreateGameObject("Stranger")->AddComponent<engine::BoxCollider>();
    }
    ~SmallWidgetAreas() override { ScenePlayerHealth::Clear(health); }

    template <typename T>
    T& Area(WidgetType type) {
        // The guard lives until the function returns, so the collider, target and content type are
        // in place before it ends.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Area");
        object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        auto* area = object->AddComponent<T>();
        area->dialogTarget = object->transform();
        area->contentType = type;
        return *area;
    }
    // Kept apart from Area because the tests first fill in fields such as getResourceToComplete or
    // npc, which have to be there when the services arrive.
    template <typename T>
    void Inject(T& area) {
        container.Instantiator().InjectGameObject(*area.gameObject());
    }
    // Replaces the resource object instead of changing its amount, so a pointer taken from
    // GetResource earlier must not be used after this call. An amount of 0 still leaves a resource
    // to be found, not null.
    void HoldGas(int amount) { stock.gas = std::make_shared<Resource>("Gas", amount); }

    engine::UiTestScene scene;
    testing::FakeUiManager ui;
    Stock stock;
    Unlocks unlocks;
    test_support::FakeSceneService scenes;
    Rescues rescues;
    engine::DiContainer container{scene.GetWorld()};
    std::shared_ptr<ResourceConfig> gasConfig = std::make_shared<ResourceConfig>();
    Widgets* widgets = nullptr;
    engine::BoxCollider* playerCollider = nullptr;
    engine::BoxCollider* stranger = nullptr;
    Destructable* health = nullptr;
};

// Without the resource the truck shows its own hint; with it, the expedition map once the
// expeditions are unlocked and the bridge to fix before.
TEST_F(SmallWidgetAreas, TheTruckShowsItsHintTheMapOrTheBridgeByWhatThePlayerHas) {
    struct Case {
        const char* what;
        int gas;
        bool unlocked;
        WidgetType shown;
    };
    // The resource is looked at first: with 0 gas the truck shows Car whether or not the
    // expeditions are unlocked. With 3 gas the unlock decides between the map and the bridge.
    const std::vector<Case> cases = {
        {"no gas", 0, true, WidgetType::Car},
        {"no gas, locked", 0, false, WidgetType::Car},
        {"gas, unlocked", 3, true, WidgetType::ExpeditionMap},
        {"gas, locked", 3, false, WidgetType::FixBridge},
    };
    // One truck serves all four cases, so it has to judge the gas and the unlock anew at each
    // entry.
    auto& truck = Area<HubTruckAreaTrigger>(WidgetType::Car);
    truck.getResourceToComplete = engine::AssetRef<ResourceConfig>("Resource Gas", gasConfig);
    Inject(truck);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldGas(c.gas);
        unlocks.expeditions = c.unlocked;
        widgets->shown.clear();
        truck.OnTriggerEnter(*stranger);
        EXPECT_TRUE(widgets->shown.empty()) << "only the player";
        truck.OnTriggerEnter(*playerCollider);
        EXPECT_EQ(widgets->shown, std::vector<WidgetType>{c.shown});
        // The count is compared with the one taken just before the exit, since closes keeps
        // growing over the cases.
        const int closes = widgets->closes;
        truck.OnTriggerExit(*playerCollider);
        EXPECT_GT(widgets->closes, closes);
    }
}

// The bridge shows once per stay, and only with the resource and the expeditions unlocked.
TEST_F(SmallWidgetAreas, TheBridgeShowsOncePerStay) {
    auto& bridge = Area<HubBridgeAreaTrigger>(WidgetType::FixBridge);
    bridge.getResourceToComplete = engine::AssetRef<ResourceConfig>("Resource Gas", gasConfig);
    Inject(bridge);
    HoldGas(1);
    bridge.OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(widgets->shown.empty()) << "locked";
    // Ends the locked stay, so that the entry after the unlock counts as a new one.
    bridge.OnTriggerExit(*playerCollider);
    unlocks.expeditions = true;
    bridge.OnTriggerEnter(*playerCollider);
    // A second entry without an exit between belongs to the same stay and must not show the widget
    // again.
    bridge.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(widgets->shown.size(), 1U);
    bridge.OnTriggerExit(*playerCollider);
    bridge.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(widgets->shown.size(), 2U) << "a new stay";
}

// A building's area shows nothing before the assembly and shows the moment its building
// assembles with the player inside.
TEST_F(SmallWidgetAreas, AConditionalAreaShowsTheMomentItsBuildingAssembles) {
    auto* building = scene.GetWorld().CreateGameObject("Workshop")->AddComponent<Building>();
    auto& area = Area<ConditionalAreaTrigger>(WidgetType::Garage);
    area.repairableBuilding = building;
    // One object plays both objective roles and reports no objective as completed, so the building
    // alone decides what the area shows.
    struct Objectives : ICompletedObjectives, IObjectiveIdEvents {
        bool IsObjectiveCompleted(const std::string&) override { return false; }
        engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completed; }
        engine::Event<const std::string&>& OnObjectiveIdStarted() override { return started; }
        std::string CurrentObjectiveId() override { return {}; }
        engine::Event<const std::string&> completed;
        engine::Event<const std::string&> started;
    } objectives;
    area.Construct(objectives, objectives, scenes);
    // The qualified name picks the base class's Construct, which takes the UI manager; the call
    // above passes the objectives and the scenes.
    area.SmallWidgetsTrigger::Construct(ui);
    area.OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(widgets->shown.empty());
    // The player is still inside from the entry above, so the claim itself has to show the widget,
    // without another entry.
    building->Claim();
    EXPECT_EQ(widgets->shown, std::vector<WidgetType>{WidgetType::Garage});
    area.OnTriggerExit(*playerCollider);
    // With the building assembled, a plain entry is enough and adds the second showing.
    area.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(widgets->shown.size(), 2U) << "assembled now";

    scenes.started.Raise();
    area.OnTriggerExit(*playerCollider);
    building->assembled = false;
    building->Claim();
    EXPECT_EQ(widgets->shown.size(), 2U) << "nothing heard after the scene change";
}

// A saved NPC stands in the hub and its area offers nothing; an unsaved one is away and its area
// offers the rescue.
TEST_F(SmallWidgetAreas, AnNpcsAreaOffersTheRescueOnlyWhileTheNpcIsAway) {
    auto config = std::make_shared<NpcConfig>();
    config->Id = "npc-guid";
    // Each pass builds a new area and figure and enters that area alone, so what remains of the
    // first pass does not count in the second.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        rescues.savedGuid = saved ? "npc-guid" : "";
        widgets->shown.clear();
        auto& area = Area<NpcAreaTrigger>(WidgetType::Universal);
        area.npcConfig = engine::AssetRef<NpcConfig>("Npc", config);
        auto* figure = scene.GetWorld().CreateGameObject("Npc")->AddComponent<Figure>();
        area.npc = figure;
        // The saved state, the config and the figure must be set by now: the figure's active state
        // is checked right after this call, with no frame between.
        Inject(area);
        EXPECT_EQ(figure->gameObject()->ActiveSelf(), saved);
        area.OnTriggerEnter(*playerCollider);
        EXPECT_EQ(widgets->shown.size(), saved ? 0U : 1U);
    }
}

}  // namespace
}  // namespace game

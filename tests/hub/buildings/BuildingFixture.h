#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "config/records/ResourcePack.h"
#include "config/records/WeaponConfig.h"
#include "economy/collecting/IResourceCollecting.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/buildings/RepairableFacade.h"
#include "objectives/ObjectiveSystem.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/NoConverters.h"
#include "support/NoCurtain.h"
#include "support/NoTeleport.h"
#include "support/QuietAnalytics.h"
#include "support/WaypointManagerStub.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ToolLevelStub.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "world/INavigationService.h"
#include "world/map/MapChunk.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace buildings_test {

using namespace game;

// The held records, the current map's entry handed out as the real service does.
class MapSaves : public test_support::FakeSaveDataService {
public:
    ~MapSaves() override;
    MapSaveData& GetCurrentMapData() override;
    // The map is chosen by the argument and not by currentMap, so a test that switches the current
    // map has to name the same map here to see its buildings.
    std::vector<RepairableBuildingData>& Buildings(MapType map = MapType::CampHub) {
        return LoadData<GameSaveDataV2>()->mapsData[map].repairableBuildingsData;
    }
    MapType currentMap = MapType::CampHub;
};

// Resources held by key.
class Holdings : public test_support::FakeInventory {
public:
    ~Holdings() override;
    Resource* GetResource(const std::string& key) override;
    void Hold(const std::string& key, int amount);
    int Amount(const std::string& key);
    std::map<std::string, std::shared_ptr<Resource>> held;
};

// The harvest tool as plain fields: a test sets the level, the duration and whether an upgrade is
// possible, and the getters return them unchanged. Level 3 at the start matters to the offline
// panel rule, which lets a panel through at 2 but not at 3.
class Tool : public test_support::ToolLevelStub {
public:
    ~Tool() override;
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    bool CanUpgrade() override { return canUpgrade; }
    int GetUpgradeDuration() override { return duration; }
    // The address of the member is returned, so a test can edit the next upgrade in place before a
    // building asks for it.
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override { return &next; }
    // A claim raises the level and keeps the claimed weapon id.
    void UpgradeLevel(const WeaponActionData& claimed) override;
    int level = 3;
    bool canUpgrade = true;
    int duration = 120;
    WeaponUpgradeConfig next;
    std::vector<std::string> claims;
};

// "add <tag>" / "remove <tag>".
class Waypoints : public test_support::WaypointManagerStub {
public:
    ~Waypoints() override;
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                     std::shared_ptr<const engine::Sprite>, bool) override;
    void RemoveWaypoint(const std::string& tag, bool) override;
    // One object plays both the provider and the manager, so waypoints added through the provider
    // land in this same journal.
    IWaypointManager* WaypointManager() override { return this; }
    std::vector<std::string> journal;
};

// Keeps timer starts, item upgrades and introduction steps in the order they are sent. Timer
// entries read as the source, a space and the seconds.
class Analytics : public test_support::QuietAnalytics {
public:
    ~Analytics() override;
    void SendTimerStarted(std::string_view source, int seconds) override;
    void SendItemUpgraded(const ItemUpgradedData& data) override { upgrades.push_back(data); }
    void SendIntroductionStep(int stepId) override { introductionSteps.push_back(stepId); }
    std::vector<std::string> timers;
    std::vector<ItemUpgradedData> upgrades;
    std::vector<int> introductionSteps;
};

// Keeps whole skip requests, callbacks included. No dialog opens, so a test acts as the player by
// calling the stored callback itself, for instance with an earlier start time.
class SkipDialogs : public IPaidSkipDialogs {
public:
    ~SkipDialogs() override;
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override;
    // Requests to buy a resource leave no trace, so an empty skip list says nothing about them.
    void OpenPaidGetResource(PaidGetResourceRequest) override {}
    std::vector<PaidSkipProgressRequest> skips;
};

// "<key> x<amount> <source> from <x>,<y>".
class Flights : public IResourceCollecting {
public:
    ~Flights() override;
    void CollectWithUi(const std::string& key, int amount, const engine::Vector3& from,
                       std::string_view source, float, float duration, std::function<void()>,
                       ResourceCollectMethod) override;
    // Only CollectWithUi is recorded; resources collected at once do not reach the journal, and
    // none of these calls changes the held inventory.
    void ImmediateCollect(const std::string&, int, std::string_view,
                          ResourceCollectMethod) override {}
    void ForceCollect() override {}
    // The two lists grow together, one entry for each flight: the text with key, amount, source
    // and duration, and the point it started from.
    std::vector<std::string> journal;
    std::vector<engine::Vector3> starts;
};

// The offers shown, by name; one offer may count as started.
class ShownOffers : public IOfferFacade {
public:
    ~ShownOffers() override;
    void ShowOffer(OfferTypeId type) override;
    bool IsLimitedOfferStarted(OfferTypeId type) override;
    std::vector<std::string> shown;
    // Compared with the offer's name as text, so a test sets the name exactly as the shown list
    // would spell it.
    std::string started;
};

// "local <x> <z> edge <size>" / "global".
class Rescans : public INavigationService {
public:
    ~Rescans() override;
    void RequestLocalRescan(engine::Vector3 position, float size) override;
    engine::Task<void> GlobalRescan() override;
    void SetGraphBounds(const engine::Bounds&) override {}
    // There is no navigation system behind this service, so code under test gets null here and its
    // rescans are seen through the journal alone.
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}
    std::vector<std::string> journal;
};

// A hub scene's building services over fakes, the real repairable facade and objective
// system, and the dialogs a building drives. The scene counts as ready until the fixture
// ends, which starts a scene change.
class BuildingScene : public ::testing::Test {
protected:
    BuildingScene();
    ~BuildingScene() override;

    template <typename D>
    D& MakeDialog(const std::string& name) {
        // The dormant guard is held until the function returns, so the dialog is added, injected,
        // registered and switched off within its scope. Keep new set-up steps inside it.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        D* dialog = rect.gameObject()->AddComponent<D>();
        container.Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        // Dialogs start closed. A test that needs one open, such as a layer holding panels, has to
        // switch its object on itself.
        rect.gameObject()->SetActive(false);
        return *dialog;
    }

    ResourcePack Pack(const std::string& key, int amount);

    // A building of the type with its trigger child, injected and started as a chunk and a
    // ready scene start it; `beside` adds components to its object before the injection.
    template <typename B = RepairableBuildingBehaviour>
    B& MakeBuilding(const std::string& id, std::vector<ResourcePack> requirements,
                    RepairableBuildingType type = RepairableBuildingType::Garage,
                    const std::type_identity_t<std::function<void(B&)>>& beside = {}) {
        // B is passed on by name because type_identity_t keeps the compiler from deducing it out
        // of the callable. That same trick lets a caller pass a plain lambda, which then converts
        // to std::function.
        B& building = PlaceBuilding<B>(id, std::move(requirements), type, beside);
        // Init runs after PlaceBuilding has returned, and so after its dormant guard has been
        // released with all fields set.
        building.Init(*chunk);
        return building;
    }
    // As MakeBuilding, left for the caller to initialise.
    template <typename B = RepairableBuildingBehaviour>
    B& PlaceBuilding(const std::string& id, std::vector<ResourcePack> requirements,
                     RepairableBuildingType type = RepairableBuildingType::Garage,
                     const std::type_identity_t<std::function<void(B&)>>& beside = {}) {
        // Declared outside the block because the guard must end before the building is returned,
        // while the pointer has to survive it.
        B* building = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject* object = scene.GetWorld().CreateGameObject("Building " + id);
            building = object->AddComponent<B>();
            building->Id = id;
            building->requiredItems = std::move(requirements);
            building->repairableBuildingType = type;
            building->titleText = "GARAGE_DOOR";
            engine::GameObject* trigger =
                scene.GetWorld().CreateGameObject("Trigger", *object->transform());
            building->proximityTrigger = trigger->AddComponent<PlayerProximityTrigger>();
            // An empty std::function tests false and is skipped; calling it would throw
            // std::bad_function_call.
            if (beside) {
                beside(*building);
            }
            // Injection comes last in the block, after the fields, the trigger child and the extra
            // components are in place, so that a component added by the callable is covered too.
            container.Instantiator().InjectGameObject(*object);
        }
        return *building;
    }

    void Frame();
    // Moves only the clock that timers are reckoned against. A building takes note on its next
    // step, so Advance is followed by Frame: Advance(3) and one Frame bring a 3 second action to
    // its end.
    void Advance(int seconds) { time.now = time.now.AddSeconds(seconds); }
    std::string StartedSecondsAgo(int seconds) const;
    // The player walks into the trigger.
    void Enter(PlayerProximityTrigger& trigger);
    // Needs an earlier Enter, which creates the collider; before that the pointer is null and must
    // not be dereferenced.
    void Leave(PlayerProximityTrigger& trigger) { trigger.OnTriggerExit(*playerCollider); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::LogCapture log;
    // Has to stay above the fake UI manager and the container, since both are built from this
    // scene.
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    test_support::FakeTimeService time;
    Tool tool;
    Waypoints waypoints;
    MapSaves saves;
    Holdings inventory;
    config_test::ServiceRig configs;
    // Together with the saves, this has to stay above the facade and the objectives, whose
    // constructors take both.
    test_support::FakeSceneService scenes;
    test_support::NoTeleport teleport;
    RepairableFacade facade;
    ObjectiveSystem objectives;
    Analytics analytics;
    test_support::FakeLocalization texts;
    SkipDialogs skipDialogs;
    Flights flights;
    game::testing::FakeSounds sounds;
    test_support::NoConverters converters;
    ShownOffers offersShown;
    Rescans rescans;
    test_support::NoCurtain curtain;
    engine::DiContainer container{scene.GetWorld()};
    // This and the other raw pointers below refer to objects made in the scene's world, which the
    // fixture's destructor destroys; they are not to be deleted by hand.
    ClaimDialog* claim = nullptr;
    // The toasts' delays are kept, never run: toasts are queued, not shown.
    test_support::ManualCoroutineRunner toastRoutines;
    MapTypeProvider toastMaps;
    ActionCompletedNotificationDialog* notices = nullptr;
    MapChunk* chunk = nullptr;
    Scene* readyScene = nullptr;
    // Both player pointers stay null until the first Enter.
    engine::GameObject* player = nullptr;
    engine::BoxCollider* playerCollider = nullptr;
};

}  // namespace buildings_test

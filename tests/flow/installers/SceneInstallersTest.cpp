/*
 * Installs scene installers into a container and compares the bindings it then holds, by short
 * type name and in order, with lists written out here. The parameterised fixture builds one scene
 * object per kind, attaches what the installer is given, and expects the shared rows followed by
 * the kind's own. A separate test looks inside the container that makes the nest run's facade, and
 * the last one leaves a scene object out and expects a DiError that names it. A row added, dropped
 * or moved in an installer has to be matched in these lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/installers/SceneInstallers.h"
#include "foundation/curtains/GameplayFade.h"
#include "foundation/scenes/Scene.h"
#include "ui/manager/UIManager.h"

// Each gameplay scene's installer binds its rows in the scene kind's order, on top of the
// base bindings and the gameplay set every gameplay scene shares.
namespace game {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Order counts as much as content, since the test matches position by position. The group labels
// only help the reader: the rows form one flat list, so a new shared binding goes at the exact
// place where it is bound, and one insertion here changes the expectation for each scene kind.
const std::vector<std::string> kBaseAndGameplaySet = {
    // base bindings
    "InstantiatorSetter", "UIManagerSetter", "MapTypeSetter", "LootDropHolder",
    // services
    "ScreenshotService", "UIManager", "UiInfoService", "CurrencyFlight", "SceneSpriteFlight",
    "RewardDialogKind", "ItemAnimation", "UiFactory", "FloatingWidgetFactory",
    "NoConnectionDialogKind", "PauseDialogKinds", "CounterTapDialogs", "InventoryScreenDialogs",
    "EnhancerGetMoreScreens", "DefendZonePanelKind", "MutagenFlightDialog", "RateUpDialogKind",
    // gameplay services
    "PlayerFactory", "Scene", "WorldObjectsService", "PlayerTeleport", "PaidSkipDialogs",
    "ConverterFacade", "ResourceSupply", "TapAnimationService", "GameplayFade",
    "CustomProgressService", "NpcEncounterRegistryService", "UniqueItemRegistryService",
    "ChestRegistryService", "ResourceCollecting", "WaypointArrowService", "PlayerResourceStats",
    // pools and factories
    "DeathSplashVfxPool", "FloatingInfoPool", "VfxPool", "LootDropVfxPlayer", "ResourceVfxPlayer",
    "VfxFactory", "FlyingBirdFactory", "TraderOfferItemsPool", "TrainOfferItemsPool",
    "FlyingBirdPool", "DamageEffectAreaPool", "GarageObjectiveWidgetPool",
    "ExpeditionMapZoneWidgetPool", "ExpeditionMapHubPool", "LockableController", "ShopCrateFactory",
    "ItemWidgetUiPool", "UiPool", "ConverterFactory", "IndicatorsService", "PopupFactory",
    "EnvironmentFactory", "CellViewPool"};

// One case of the parameterised test. `add` puts the kind's installer on the object and may attach
// extras it needs; `ownRows` holds just the bindings that follow the shared ones; `name` becomes
// the test's suffix, so it must be unique and made of letters, digits or underscores.
struct SceneKind {
    const char* name;
    std::function<SceneMonoInstaller*(engine::GameObject&)> add;
    std::vector<std::string> ownRows;
};

// A scene object with what the installers are given in the scene: its root component, UI
// manager, gameplay fade, component pools and, for expeditions, the location generator.
class SceneInstallers : public ::testing::TestWithParam<SceneKind> {
protected:
    // Adds the root component first, then the kind's installer, and fills the installer's fields
    // by hand. The object comes from the fixture's `world`, so the returned reference is for use
    // within the same test.
    SceneMonoInstaller& MakeInstaller(const SceneKind& kind) {
        // Held by this local until the function returns, so each AddComponent and field assignment
        // below falls within its scope. Without the variable it would end on the spot.
        const auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Scene");
        object->AddComponent<Scene>();
        SceneMonoInstaller* installer = kind.add(*object);
        installer->uiManager = object->AddComponent<UIManager>();
        installer->gameplayFade = object->AddComponent<GameplayFade>();
        installer->floatingInfoPool = object->AddComponent<FloatingInfoPool>();
        installer->vfxPool = object->AddComponent<VfxPool>();
        return *installer;
    }

    // Keeps the container's own order and any duplicates, so a type bound twice shows up twice and
    // fails the match.
    static std::vector<std::string> BoundNames(const engine::DiContainer& container) {
        std::vector<std::string> names;
        for (const engine::BindingInfo& binding : container.Bindings()) {
            names.push_back(engine::ShortName(binding.concrete));
        }
        return names;
    }

    // Members are destroyed in reverse order, so the container goes before the world whose
    // components were handed to the installer.
    engine::World world;
    engine::DiContainer container;
};

TEST_P(SceneInstallers, BindTheSharedRowsThenTheirOwn) {
    SceneMonoInstaller& installer = MakeInstaller(GetParam());
    installer.InstallInto(container);

    // Copied because the kind's rows are appended, while the shared constant has to stay the same
    // for the next kind. For Driving the result is the shared list plus the single row
    // "WorldObjectsSaveService".
    std::vector<std::string> expected = kBaseAndGameplaySet;
    expected.insert(expected.end(), GetParam().ownRows.begin(), GetParam().ownRows.end());
    EXPECT_THAT(BoundNames(container), ElementsAreArray(expected));
}

// The last argument names each instance after its kind, for example
// Kinds/SceneInstallers.BindTheSharedRowsThenTheirOwn/Hub in place of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneInstallers,
    ::testing::Values(
        SceneKind{"Hub",
                  [](engine::GameObject& o) { return o.AddComponent<HubSceneMonoInstaller>(); },
                  {"MerchantShop", "MerchantInfo", "MerchantOfferFactory", "NotificationInstaller",
                   "WorldObjectsSaveService"}},
        SceneKind{"Expedition",
                  [](engine::GameObject& o) {
                      // The generator is a field of the derived type, so it is set here, while
                      // that type is still known; MakeInstaller gets just the base pointer.
                      auto* installer = o.AddComponent<ExpeditionSceneMonoInstaller>();
                      installer->expeditionLocationGenerator =
                          o.AddComponent<ExpeditionLocationGenerator>();
                      return installer;
                  },
                  {"NotificationInstaller", "ExpeditionProgress", "ExpeditionBuilder",
                   "ExpeditionLocationGenerator", "ExpeditionReferences", "ExpeditionFinisher",
                   "ExpeditionsFactory", "ExpeditionResourceHandleService",
                   "ExpeditionWorldObjectsSaveService"}},
        SceneKind{
            "ZombieNest",
            [](engine::GameObject& o) { return o.AddComponent<ZombieNestSceneMonoInstaller>(); },
            {"NotificationInstaller", "ZombieNestsGameplayFacade", "IZombieNestsEnemyTracker",
             "ZombieNestsWorldObjectsSaveService", "ZombieNestsResourceHandleService"}},
        SceneKind{
            "Driving",
            [](engine::GameObject& o) { return o.AddComponent<CarGameplaySceneMonoInstaller>(); },
            {"WorldObjectsSaveService"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The nest run's facade comes lazily from a container of its own, facade first.
TEST(ZombieNestSceneInstaller, MakesTheRunsServicesInTheFacadesOwnContainer) {
    engine::World world;
    engine::DiContainer container;
    engine::GameObject* object = world.CreateGameObject("Scene");
    auto* installer = object->AddComponent<ZombieNestSceneMonoInstaller>();
    installer->uiManager = object->AddComponent<UIManager>();
    installer->gameplayFade = object->AddComponent<GameplayFade>();
    installer->InstallInto(container);

    // Kept in a local so that begin(), end() and the iterator found all belong to one vector that
    // outlives the checks below.
    const std::vector<engine::BindingInfo> bindings = container.Bindings();
    const auto facade = std::find_if(bindings.begin(), bindings.end(), [](const auto& binding) {
        return engine::ShortName(binding.concrete) == "ZombieNestsGameplayFacade";
    });
    // Fatal, as the iterator is dereferenced next; the same holds for the null check on the
    // sub-container.
    ASSERT_NE(facade, bindings.end());
    EXPECT_FALSE(facade->nonLazy);
    ASSERT_NE(facade->subContainer, nullptr);
    std::vector<std::string> inside;
    for (const engine::BindingInfo& binding : facade->subContainer->Bindings()) {
        inside.push_back(engine::ShortName(binding.concrete));
    }
    // The facade's name appears in both containers: outside as the row that leads here, inside as
    // the first binding.
    EXPECT_THAT(inside,
                ElementsAreArray<std::string>(
                    {"ZombieNestsGameplayFacade", "ZombieNestsChunkFactory",
                     "ZombieNestBarrelsRegistryService", "ZombieNestGameplayProgressService",
                     "ZombieNestRevivePointsRegistryService", "ZombieNestsGeneratorService",
                     "ZombieNestEnemySpawnPointsRegistry", "ZombieNestGooPuddleRegistryService",
                     "ZombieNestsCompletableHandlersRegistry", "ZombieNestBarrelsWaypointsService",
                     "ZombieNestEnemySpawningService", "ZombieNestsEnemyTrackerService",
                     "ZombieNestFinishService", "ZombieNestWaypointArrowService"}));
}

// A scene missing an object its installers are given cannot be played: it is refused with
// the object named, before anything is built.
TEST(SceneInstallerRefusals, NameTheMissingSceneObject) {
    engine::World world;
    const auto dormant = world.Dormant();
    engine::GameObject* object = world.CreateGameObject("Scene");
    // The location generator is left unset while the UI manager and the fade are given, so the
    // refusal has to name the generator.
    auto* expedition = object->AddComponent<ExpeditionSceneMonoInstaller>();
    expedition->uiManager = object->AddComponent<UIManager>();
    expedition->gameplayFade = object->AddComponent<GameplayFade>();
    // Gets no fade, although a GameplayFade component sits on the same object: what counts is the
    // installer's field, not what the object carries.
    auto* hub = object->AddComponent<HubSceneMonoInstaller>();
    hub->uiManager = expedition->uiManager;

    const std::vector<std::pair<SceneMonoInstaller*, const char*>> cases = {
        {expedition, "ExpeditionLocationGenerator"}, {hub, "GameplayFade"}};
    for (const auto& [installer, missing] : cases) {
        SCOPED_TRACE(missing);
        // A new container per case keeps one refusal from affecting the next.
        engine::DiContainer container;
        try {
            installer->InstallInto(container);
            // Reached only if InstallInto returned. The failure is non-fatal, so the loop goes on
            // to the next case; an exception of another type leaves the loop and fails the test.
            ADD_FAILURE() << "installed without its " << missing;
        } catch (const engine::DiError& error) {
            // For the hub the text looked for is "names no GameplayFade"; the rest of the message
            // may change freely.
            EXPECT_THAT(error.what(), HasSubstr(std::string("names no ") + missing));
        }
    }
}

}  // namespace
}  // namespace game

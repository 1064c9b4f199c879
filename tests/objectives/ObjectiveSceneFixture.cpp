/*
 * Wires the objective services to recording doubles in one container and places the scene objects
 * that tests work on. The doubles are members of the fixture, so a test seeds and reads the same
 * instances that the services use. Objects made by AddObjective and AddRegistry wait in a list
 * until Construct injects them, then stay tracked by handle until the destructor removes them.
 */
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "support/RecordingCompass.h"
#include "world/waypoints/WaypointManagerProvider.h"

namespace objectives_test {

MapSaves::~MapSaves() = default;

// The map is looked up on each call, so a test can choose where completions are recorded by
// setting currentMap beforehand.
MapSaveData& MapSaves::GetCurrentMapData() {
    return LoadData<GameSaveDataV2>()->mapsData[currentMap];
}

FakeTool::~FakeTool() = default;

// Null means that no config was set. Otherwise tool level 1 asks for the upgrade of level 2.
const WeaponUpgradeConfig* FakeTool::GetUpgradeToNextLevel() {
    return config != nullptr ? config->GetUpgradeConfig(level + 1) : nullptr;
}

RecordingSdk::~RecordingSdk() = default;

void RecordingSdk::LevelStart(int level, const std::string& context) {
    reports.push_back("start " + std::to_string(level) + " " + context);
}

void RecordingSdk::LevelComplete(int level, const std::string& context) {
    reports.push_back("complete " + std::to_string(level) + " " + context);
}

ObjectiveScene::ObjectiveScene(const std::function<void(engine::DiContainer&)>& bindMore) {
    auto& c = container;
    c.Bind<ISaveDataService>().To<MapSaves>().FromInstance(saves);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    c.Bind<IHarvestToolUpgrade>().To<FakeTool>().FromInstance(tool);
    // One double answers both contracts, so level reports sent through either end up in the same
    // ordered list.
    c.Bind<IVantrelWrapper, ILevelEventsService>().To<RecordingSdk>().FromInstance(sdk);
    c.BindInterfacesAndSelfTo<test_support::RecordingCompass>();
    c.BindInterfacesTo<WaypointManagerProvider>();
    c.Bind<IInputService>().To<test_support::JoystickInput>().FromInstance(input);
    c.BindInterfacesAndSelfTo<test_support::QuietCinematics>();
    c.BindInterfacesTo<ObjectiveSystem>();
    c.BindInterfacesTo<CheckpointService>();
    // The default argument is an empty function, and calling it would throw. Extra bindings have
    // to be in place before Build.
    if (bindMore) {
        bindMore(c);
    }
    c.Build();
}

ObjectiveScene::~ObjectiveScene() {
    // Held by handle: a test may have destroyed some of them already.
    for (const engine::Ref<engine::GameObject>& object : placed_) {
        if (object) {
            object->Destroy();
        }
    }
    engine::TaskScheduler::Current().Reset();
}

Objective& ObjectiveScene::AddObjective(const std::string& name, const std::string& id, int level) {
    engine::GameObject* object = world.CreateGameObject(name);
    // Listing the object here is what gets it injected by Construct. The id and level below are
    // set while the world is still dormant, before injection and waking can read them.
    placing_.push_back(object);
    auto* objective = object->AddComponent<Objective>();
    objective->id = id;
    // Level 0, the default, leaves the objective without a level event component.
    if (level > 0) {
        object->AddComponent<ObjectiveLevelEvents>()->completeLevel = level;
    }
    return *objective;
}

ObjectiveRegistry& ObjectiveScene::AddRegistry(const std::vector<Objective*>& objectives) {
    engine::GameObject* object = world.CreateGameObject("Registry");
    placing_.push_back(object);
    auto* registry = object->AddComponent<ObjectiveRegistry>();
    for (Objective* objective : objectives) {
        // The order of the argument is kept, and it decides which open objective becomes current
        // first.
        registry->objectives.emplace_back(objective);
    }
    return *registry;
}

// The update picks the current objective and the start acts on that choice, so the reverse order
// would start the previous pick.
void ObjectiveScene::Refresh() {
    system().UpdateObjective();
    system().StartCurrentObjective();
}

IObjectiveSystem& ObjectiveScene::system() {
    return container.Resolve<IObjectiveSystem>();
}

test_support::RecordingCompass& ObjectiveScene::compass() {
    return container.Resolve<test_support::RecordingCompass>();
}

}  // namespace objectives_test

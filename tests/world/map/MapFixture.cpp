/*
 * Builds a map scene for the tests and implements the recording fakes around it. The base fixture
 * receives a callback that binds the fakes into the container; the constructor then loads the
 * configuration, creates the map and injects it, so chunks can be placed under it afterwards.
 * Recorders write to one journal through a shared pointer that is set only while a fixture exists.
 */
#include "tests/world/map/MapFixture.h"

#include <algorithm>

namespace game::health_test {

PlacedObjective::~PlacedObjective() = default;

// The flag is set before the event goes out, so a listener that asks Completed sees true.
void PlacedObjective::Complete() {
    completed = true;
    onCompleted.Raise("objective");
}

RecordingNpc::~RecordingNpc() = default;

// Leaves out the base Init and ignores the chunk. The shared journal pointer must be set, which
// the fixture's constructor does.
void RecordingNpc::Init(MapChunk&) {
    initJournal->push_back("npc");
}

RecordingLoot::~RecordingLoot() = default;

void RecordingLoot::Init() {
    initJournal->push_back("loot");
}

RecordingBuilding::~RecordingBuilding() = default;

void RecordingBuilding::Init(MapChunk& chunk) {
    BuildingBehaviour::Init(chunk);
    initJournal->push_back("building");
}

ChunkAnalytics::~ChunkAnalytics() = default;

void ChunkAnalytics::SendChunkUnlocked(MapType mapType,
                                       const std::vector<BuildingBehaviour*>& buildings,
                                       int toolLevel) {
    // Flattens the call into one line that a test can compare whole: map type 0, two buildings and
    // level 3 give "chunk_unlocked 0 2 3".
    sent.push_back("chunk_unlocked " + std::to_string(static_cast<int>(mapType)) + " " +
                   std::to_string(buildings.size()) + " " + std::to_string(toolLevel));
}

RewardedAds::~RewardedAds() = default;

bool RewardedAds::RewardedAvailable(const std::string& placement) {
    asked.push_back(placement);
    return ready;
}

ToolAtThree::~ToolAtThree() = default;

CompletedGuids::~CompletedGuids() = default;

bool CompletedGuids::IsObjectiveCompleted(const std::string& guid) {
    return std::find(completed.begin(), completed.end(), guid) != completed.end();
}

void CompletedGuids::CompleteSceneObjectives(const std::string& objectiveId) {
    completed.push_back(objectiveId);
}

CameraFocus::~CameraFocus() = default;

MapFixture::MapFixture()
    : ResourceFixture([this](engine::DiContainer& c) {
          c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
          c.BindInterfacesTo<LockableController>();
          c.Bind<MapTypeProvider>().FromInstance(mapTypes);
          c.Bind<IHarvestToolUpgrade>().To<ToolAtThree>().FromInstance(tool);
          c.Bind<IAnalyticsService>().To<ChunkAnalytics>().FromInstance(analytics);
          c.Bind<MapProvider>().FromInstance(mapProvider);
          c.Bind<IVantrelWrapper>().To<RewardedAds>().FromInstance(ads);
          c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
          c.Bind<ISceneObjectives>().To<CompletedGuids>().FromInstance(objectives);
          c.Bind<ICameraFocusEvents>().To<CameraFocus>().FromInstance(cameraFocus);
          // The map pointer is assigned only in the constructor body, so IMap is bound through a
          // method that reads the pointer on request; it must not be resolved before the map is
          // created below.
          c.Bind<IMap>().FromMethod([this]() -> IMap& { return *map; });
      }) {
    configs.service.Load();
    initJournal = &journal;
    mapObject = scene.GetWorld().CreateGameObject("Map");
    map = mapObject->AddComponent<Map>();
    container.Instantiator().InjectGameObject(*mapObject);
}

MapFixture::~MapFixture() {
    // The journal dies with this fixture, so the shared pointer must not outlast it.
    initJournal = nullptr;
}

const DecorationConfig& MapFixture::Decoration() {
    return *configs.service.Database()->decorationConfig.Get();
}

// A null objective gives a chunk with nothing to wait for. The resource is both a child of the
// chunk and listed in chunkGameObjects, and its id comes from the guid: "yard" gives "yard-pile".
MapFixture::Placed MapFixture::PlaceChunk(const std::string& guid, PlacedObjective* objective,
                                          bool tinted, bool forceLocked) {
    ResourceBehaviour& resource = MakeResource({.id = guid + "-pile"});
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Chunk " + guid);
    engine::GameObject* area = scene.GetWorld().CreateGameObject("Locked area");
    MapChunk* chunk = nullptr;
    engine::MeshRenderer* lockedArea = nullptr;
    engine::SpriteRenderer* plane = nullptr;
    engine::SpriteRenderer* padlock = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        object->transform()->SetParent(mapObject->transform());
        resource.transform()->SetParent(object->transform());
        area->transform()->SetParent(object->transform());
        lockedArea = area->AddComponent<engine::MeshRenderer>();
        plane = scene.GetWorld().CreateGameObject("Plane")->AddComponent<engine::SpriteRenderer>();
        padlock =
            scene.GetWorld().CreateGameObject("Padlock")->AddComponent<engine::SpriteRenderer>();
        chunk = object->AddComponent<MapChunk>();
        chunk->Guid = guid;
        chunk->completeObjectiveToUnlock = objective;
        chunk->isObjectsTinted = tinted;
        chunk->forceLocked = forceLocked;
        chunk->lockedAreaMesh = lockedArea;
        chunk->lockedSpriteRenderer = plane;
        chunk->padlockSpriteRenderers.emplace_back(padlock);
        chunk->chunkGameObjects.emplace_back(resource.gameObject());
        container.Instantiator().InjectGameObject(*object);
    }
    return {chunk, &resource, lockedArea, plane, padlock};
}

void MapFixture::FadeFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // World and tweens advance by the same step in turn, so a tween started in a frame is
        // already moved forward in the same pass.
        Frames(1, dt);
        engine::TweenManager::Current().Update(dt, dt);
    }
}

PlacedObjective* MapFixture::MakeObjective() {
    return scene.GetWorld().CreateGameObject("Objective")->AddComponent<PlacedObjective>();
}

std::optional<engine::Color> MapFixture::ColorOf(ResourceBehaviour& resource) {
    engine::MaterialPropertyBlock block;
    // The tint is read from the renderer's property block, so a colour that was not written comes
    // back as an empty optional. The resource must have a mesh renderer, since the result of the
    // search is not checked.
    resource.GetComponentInChildren<engine::MeshRenderer>()->GetPropertyBlock(block);
    return block.GetColor("_Color");
}

}  // namespace game::health_test

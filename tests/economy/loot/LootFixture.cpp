/*
 * Builds the world in which the loot tests run: a container that binds the services a drop may ask
 * for to doubles owned by the fixture, and helpers that make drops, players and frames. The
 * recording doubles turn calls into short strings or counters, which the tests compare after a
 * pickup. The constructor loads the configuration and binds everything before building the
 * container; the destructor removes the world's objects and the registered player, so that no
 * state passes to the next test.
 */
#include "tests/economy/loot/LootFixture.h"

namespace game::loot_test {

RecordingCollecting::~RecordingCollecting() = default;

// Writes scale and duration in hundredths, so a duration of 0.5 shows as 50, and the collection
// method as its number. The position is left out, and the completion callback is not called, so
// nothing that waits for it happens in a test.
void RecordingCollecting::CollectWithUi(const std::string& key, int amount, const engine::Vector3&,
                                        std::string_view source, float targetScale, float duration,
                                        std::function<void()>, ResourceCollectMethod method) {
    grants.push_back("with-ui " + key + " " + std::to_string(amount) + " " + std::string(source) +
                     " " + Hundredths(targetScale) + " " + Hundredths(duration) + " " +
                     std::to_string(static_cast<int>(method)));
}

// Starts with "now" where the method above starts with "with-ui", so one list shows both the way
// and the order of the grants.
void RecordingCollecting::ImmediateCollect(const std::string& key, int amount,
                                           std::string_view source, ResourceCollectMethod method) {
    grants.push_back("now " + key + " " + std::to_string(amount) + " " + std::string(source) + " " +
                     std::to_string(static_cast<int>(method)));
}

// Rounds to a whole number, so expected strings do not depend on how a float such as 0.3 is
// stored: it gives 30.
std::string RecordingCollecting::Hundredths(float value) {
    return std::to_string(std::lround(value * 100));
}

RecordingPuffs::~RecordingPuffs() = default;

RecordingFactory::~RecordingFactory() = default;

// Puts the drop to sleep without destroying it, so a test can still read it after its return or
// wake it again.
void RecordingFactory::Put(engine::Component& drop) {
    drop.gameObject()->SetActive(false);
    ++returned;
}

DelayedSounds::~DelayedSounds() = default;

void DelayedSounds::Play2D(std::string_view event, const engine::SoundParameters& parameters) {
    // Events without a name are left out of both lists, which keeps a sound and its delay at the
    // same index.
    if (!event.empty()) {
        sounds.push_back(std::string(event) + " " +
                         RecordingCollecting::Hundredths(parameters.pitchRatio) + " " +
                         RecordingCollecting::Hundredths(parameters.volumeRatio));
        delays.push_back(parameters.startDelay);
    }
}

PowerupCore::~PowerupCore() = default;

PowerupCore::RecordingStats::~RecordingStats() = default;

void PowerupCore::RecordingStats::PickupPowerup(bool damage, bool speed) {
    // Expects exactly one of the two flags; both or neither is recorded as "?", which fails a
    // comparison with either name.
    granted.push_back(damage && !speed ? "damage" : (speed && !damage ? "speed" : "?"));
}

RecordingWaypoints::~RecordingWaypoints() = default;

void RecordingWaypoints::AddWaypoint(const std::string& tag, engine::Transform*, WaypointType type,
                                     std::shared_ptr<const engine::Sprite>, bool) {
    // The type is written as its number, as in "add 4 " followed by the tag.
    calls.push_back("add " + std::to_string(static_cast<int>(type)) + " " + tag);
}

void RecordingWaypoints::RemoveWaypoint(const std::string& tag, bool) {
    calls.push_back("remove " + tag);
}

StockInventory::~StockInventory() = default;

Resource* StockInventory::GetResource(const std::string& key) {
    for (const std::shared_ptr<Resource>& held : resources) {
        if (held->Key() == key) {
            return held.get();
        }
    }
    // An unknown key gets a new resource with an amount of 0, so the result is not null and a
    // later request for the key finds the same object. The list holds shared pointers, so growing
    // it does not move the resources already handed out.
    return resources.emplace_back(std::make_shared<Resource>(key, 0)).get();
}

CountingEquipmentFactory::~CountingEquipmentFactory() = default;

std::optional<Equipment> CountingEquipmentFactory::CreateEquipment(
    const std::string& configId, const QualityGrade& quality, int upgradeLevel,
    const std::optional<std::string>&) {
    // The counter rises before it is used, so the ids run "piece-1", "piece-2" and so on, and a
    // test can foretell them.
    return Equipment("piece-" + std::to_string(++made), configId, quality, true, upgradeLevel);
}

std::optional<Equipment> CountingEquipmentFactory::CreateEquipmentByTargetCP(const std::string&,
                                                                             int) {
    return std::nullopt;
}

SetExpeditionType::~SetExpeditionType() = default;

SpecificExpedition SetExpeditionType::GetLastCompletedExpedition() {
    return {};
}

SpecificExpedition SetExpeditionType::GetLastCompletedExpedition(ExpeditionZoneName) {
    return {};
}

LootFixture::LootFixture() {
    engine::Time::ResetForTests();
    configs.service.Load();
    // Play2D skips empty names, so these two events need names to show up in the recorded sounds.
    sounds.events.lootDropSpawn = "lootDropSpawn";
    sounds.events.uiSpawn = "uiSpawn";
    // The bindings refer to the fixture's own members, so a test sets up and reads the very
    // objects that the drops receive.
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<ISounds>().To<DelayedSounds>().FromInstance(sounds);
    container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    container.Bind<ILootDropHolder>().To<LootDropHolder>().FromInstance(holder);
    container.Bind<IResourceCollecting>().To<RecordingCollecting>().FromInstance(collecting);
    container.Bind<ICoroutineRunner>().To<ManualRunner>().FromInstance(runner);
    container.Bind<IItemsFactory>().To<RecordingFactory>().FromInstance(factory);
    container.Bind<ILootDropVfx>().To<RecordingPuffs>().FromInstance(puffs);
    container.Bind<IPlayerCoreFacade>().To<PowerupCore>().FromInstance(core);
    container.Bind<IWaypointManagerProvider>().To<RecordingWaypoints>().FromInstance(waypoints);
    container.Bind<IInventory>().To<StockInventory>().FromInstance(inventory);
    container.Bind<IEquipmentFactory>().To<CountingEquipmentFactory>().FromInstance(pieces);
    container.Bind<IZonesQueries>().To<SetExpeditionType>().FromInstance(expedition);
    container.Bind<IWorldObjectsSaveService>().To<PlacedLootSaves>().FromInstance(saves);
    container.Bind<ICheckpointService>().To<RecordingCheckpoints>().FromInstance(checkpoints);
    container.Bind<IHarvestToolUpgrade>().To<SetToolLevel>().FromInstance(tool);
    container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
    container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
        localization);
    // Comes after the last binding, so that the container is built with all of them.
    container.Build();
}

LootFixture::~LootFixture() {
    // Runs while the doubles and the container are still alive, since members are destroyed after
    // this body. Objects that use a service as they go can thus still reach it.
    test_support::DestroyAllObjects(world);
    SceneInstance<PlayerBehaviour>::Clear(player);
    engine::Time::ResetForTests();
}

ResourceLootDrop& LootFixture::MakeDrop() {
    // Adds the sprite as a child object and hands its renderer to the drop. No light is attached.
    return MakeLoot<ResourceLootDrop>([this](engine::GameObject& object, ResourceLootDrop& drop) {
        engine::GameObject* sprite = world.CreateGameObject("Sprite");
        sprite->transform()->SetParent(object.transform());
        drop.spriteRenderer = sprite->AddComponent<engine::SpriteRenderer>();
    });
}

ResourceLootDropSetup LootFixture::Wood(int amount, float pickupAfterTime) {
    ResourceLootDropSetup setup;
    setup.position = {1, 2, 3};
    setup.key = "Wood";
    setup.source = "harvesting";
    // The amount and the pickup delay vary by test; the other values are fixed, so recorded lines
    // can be compared with constants.
    setup.holdsAmount = amount;
    setup.flyDuration = 0.5F;
    setup.pickupAfterTime = pickupAfterTime;
    return setup;
}

// Makes a new object on the pickup layer with each call. It carries a collider but no
// PlayerBehaviour, so it can trigger a drop without being the player that PlacePlayer registers.
engine::Collider& LootFixture::Player() {
    engine::GameObject* object = world.CreateGameObject("Player");
    object->SetLayer(ResourceLootDrop::kPickupLayer);
    return *object->AddComponent<engine::SphereCollider>();
}

void LootFixture::PlacePlayer(const engine::Vector3& at) {
    engine::GameObject* object = world.CreateGameObject("Player");
    // Made inactive before the component is added, and left so. The player is registered by hand
    // below, where code that looks up the scene's PlayerBehaviour can find it.
    object->SetActive(false);
    object->transform()->SetPosition(at);
    player = object->AddComponent<PlayerBehaviour>();
    SceneInstance<PlayerBehaviour>::Set(player);
}

void LootFixture::RunFor(float seconds) {
    // Rounds to the nearest whole frame instead of cutting off, so a quotient that falls just
    // below a whole number does not cost a frame.
    test_support::RunWorldFrames(world, static_cast<int>(std::lround(seconds / kFrame)), kFrame);
}

}  // namespace game::loot_test

#include "tests/hub/buildings/BuildingFixture.h"

#include <utility>

namespace buildings_test {

MapSaves::~MapSaves() = default;

MapSaveData& MapSaves::GetCurrentMapData() {
    // The entry follows currentMap on each call, and the reference points into the loaded record,
    // so writing through it changes the save.
    return LoadData<GameSaveDataV2>()->mapsData[currentMap];
}

Holdings::~Holdings() = default;

Resource* Holdings::GetResource(const std::string& key) {
    // A lookup with find leaves the map as it was for an unknown key, which yields null. The
    // pointer is not owned by the caller and can dangle once Hold replaces the entry.
    auto found = held.find(key);
    return found != held.end() ? found->second.get() : nullptr;
}

void Holdings::Hold(const std::string& key, int amount) {
    // This sets the amount and does not add to it: holding 1 and then 5 under the same key leaves
    // 5.
    held[key] = std::make_shared<Resource>(key, amount);
}

int Holdings::Amount(const std::string& key) {
    const Resource* resource = GetResource(key);
    return resource != nullptr ? resource->Amount() : 0;
}

Tool::~Tool() = default;

void Tool::UpgradeLevel(const WeaponActionData& claimed) {
    // A claim without a weapon id still adds an entry, so the list's size equals the number of
    // claims.
    claims.push_back(claimed.weaponId.value_or(""));
    ++level;
}

Waypoints::~Waypoints() = default;

void Waypoints::AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                            std::shared_ptr<const engine::Sprite>, bool) {
    journal.push_back("add " + tag);
}

void Waypoints::RemoveWaypoint(const std::string& tag, bool) {
    journal.push_back("remove " + tag);
}

Analytics::~Analytics() = default;

void Analytics::SendTimerStarted(std::string_view source, int seconds) {
    timers.push_back(std::string(source) + " " + std::to_string(seconds));
}

SkipDialogs::~SkipDialogs() = default;

void SkipDialogs::OpenPaidSkipProgress(PaidSkipProgressRequest request) {
    skips.push_back(std::move(request));
}

Flights::~Flights() = default;

void Flights::CollectWithUi(const std::string& key, int amount, const engine::Vector3& from,
                            std::string_view source, float, float duration, std::function<void()>,
                            ResourceCollectMethod) {
    // The start point goes into its own list at the same index as the journal line. That line ends
    // in the duration with six decimals, so 0.5 reads as 0.500000. The completion callback is
    // never called.
    starts.push_back(from);
    journal.push_back(key + " x" + std::to_string(amount) + " " + std::string(source) + " " +
                      std::to_string(duration));
}

ShownOffers::~ShownOffers() = default;

void ShownOffers::ShowOffer(OfferTypeId type) {
    shown.push_back(EnumText(type));
}

bool ShownOffers::IsLimitedOfferStarted(OfferTypeId type) {
    return EnumText(type) == started;
}

Rescans::~Rescans() = default;

// Coordinates and size are cut toward zero, so x 2.9 is written as 2, and y is left out of the
// entry.
void Rescans::RequestLocalRescan(engine::Vector3 position, float size) {
    journal.push_back("local " + std::to_string(static_cast<int>(position.x)) + " " +
                      std::to_string(static_cast<int>(position.z)) + " edge " +
                      std::to_string(static_cast<int>(size)));
}

engine::Task<void> Rescans::GlobalRescan() {
    journal.emplace_back("global");
    // The task is already complete, so code awaiting the rescan has nothing to wait for.
    return engine::CompletedTask();
}

BuildingScene::BuildingScene()
    : ui(scene.RootCanvas()), facade(saves, scenes), objectives(saves, scenes) {
    configs.service.Load();
    Helper::Time().AttachTimeService(time);
    auto& c = container;
    // The bindings hand out the fixture's own members, so what a test sets or reads is the very
    // object that injected code uses.
    c.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
    c.Bind<IHarvestToolUpgrade>().To<Tool>().FromInstance(tool);
    c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
    c.Bind<IWaypointManagerProvider>().To<Waypoints>().FromInstance(waypoints);
    c.Bind<ISaveDataService>().To<MapSaves>().FromInstance(saves);
    c.Bind<IInventory>().To<Holdings>().FromInstance(inventory);
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    c.Bind<IObjectiveSystem>().To<ObjectiveSystem>().FromInstance(objectives);
    c.Bind<IRepairableFacade>().To<RepairableFacade>().FromInstance(facade);
    c.Bind<IAnalyticsService>().To<Analytics>().FromInstance(analytics);
    c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    c.Bind<IPaidSkipDialogs>().To<SkipDialogs>().FromInstance(skipDialogs);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    c.Bind<IPlayerTeleport>().To<test_support::NoTeleport>().FromInstance(teleport);
    c.Bind<IResourceCollecting>().To<Flights>().FromInstance(flights);
    c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
    c.Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(
        toastRoutines);
    c.Bind<MapTypeProvider>().FromInstance(toastMaps);
    c.Bind<IConverterFacade>().To<test_support::NoConverters>().FromInstance(converters);
    c.Bind<IOfferFacade>().To<ShownOffers>().FromInstance(offersShown);
    c.Bind<INavigationService>().To<Rescans>().FromInstance(rescans);
    // Building comes before the dialogs are made, because MakeDialog injects them through this
    // container.
    c.Build();
    claim = &MakeDialog<ClaimDialog>("ClaimDialog");
    notices = &MakeDialog<ActionCompletedNotificationDialog>("Notices");
    chunk = scene.GetWorld().CreateGameObject("Chunk")->AddComponent<MapChunk>();
    readyScene = scene.GetWorld().CreateGameObject("Scene")->AddComponent<Scene>();
    readyScene->Construct(scenes, time, curtain, ui, analytics);
    readyScene->Init();
}

BuildingScene::~BuildingScene() {
    // The scene change is raised while the world's objects still exist. The time helper is
    // detached after they are destroyed, and must be, since it would otherwise keep a service that
    // dies with this fixture.
    scenes.started.Raise();
    test_support::DestroyAllObjects(scene.GetWorld());
    Helper::Time().DetachTimeService(time);
}

ResourcePack BuildingScene::Pack(const std::string& key, int amount) {
    ResourcePack pack;
    auto config = configs.service.GetResourceBaseConfig(key);
    pack.resource = engine::AssetRef<ResourceBaseConfig>(key, config);
    pack.amount = amount;
    return pack;
}

void BuildingScene::Frame() {
    // One sixtieth of a second passes for the engine only; the fake clock stays put until Advance
    // moves it.
    test_support::StepWorld(scene.GetWorld(), 1.0F / 60.0F);
}

std::string BuildingScene::StartedSecondsAgo(int seconds) const {
    // The text has whole seconds: with the clock at 12:00:15, ten seconds ago ends in 12:00:05.
    return time.now.AddSeconds(-seconds).Format("yyyy/MM/dd HH:mm:ss");
}

void BuildingScene::Enter(PlayerProximityTrigger& trigger) {
    // One player is made on the first entry and reused afterwards, so a later Leave passes the
    // same collider that entered.
    if (player == nullptr) {
        player = scene.GetWorld().CreateGameObject("Player");
        player->SetLayer(PlayerProximityTrigger::kPlayerLayer);
        playerCollider = player->AddComponent<engine::BoxCollider>();
    }
    // The callback is called directly, so no physics step or player movement is needed.
    trigger.OnTriggerEnter(*playerCollider);
}

}  // namespace buildings_test

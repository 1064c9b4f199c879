/*
 * Sets up a UI scene in which garage components get the real garage services and recording fakes
 * by injection. The constructor attaches the rig's clock, binds everything, builds the container
 * and only then gives the assets their instantiator; the destructor takes the scene down before
 * the clock. Tests advance world frames and tweens separately.
 */
#include "tests/hub/garage/GarageSceneFixture.h"

namespace garage_test {

CountingFlash::~CountingFlash() = default;

InjectingAssets::InjectingAssets(engine::AssetRegistry& registry) : registry_(registry) {
    // Type registration is global, so the static runs it once per process however many scenes are
    // made.
    static const bool registered = [] {
        RegisterHubTypes();
        RegisterWorldTypes();
        engine::TypeRegistry::Global().Register<engine::ParticleSystem>("ParticleSystem");
        engine::TypeRegistry::Global().Register<CountingFlash>("MaterialController");
        return true;
    }();
    (void)registered;
}

InjectingAssets::~InjectingAssets() = default;

engine::GameObject* InjectingAssets::InstantiateCopy(const engine::Template& prefab,
                                                     const game::Placement&) {
    // The instantiator is null until GarageScene has built its container, so no copy can be made
    // before that.
    engine::GameObject* copy = instantiator->InstantiatePrefab(prefab, {});
    // Named without "(Clone)", as the asset service names its copies.
    copy->SetName(copy->Name().substr(0, copy->Name().rfind("(Clone)")));
    made.push_back(copy->Name());
    return copy;
}

Zones::~Zones() = default;

Zones::Record& Zones::GetZoneLevelSaveData(Zone zone, int level) {
    // Creates an empty record on first access. Map entries keep their address, so references
    // handed out stay valid as more are added.
    return records[{static_cast<int>(zone), level}];
}

std::vector<Zones::Record*> Zones::GetZoneAllLevelsSaveData(Zone zone) {
    std::vector<Record*> levels;
    for (auto& [key, record] : records) {
        if (key.first == static_cast<int>(zone)) {
            levels.push_back(&record);
        }
    }
    return levels;
}

void Zones::Complete(Zone zone, int level) {
    Record& record = GetZoneLevelSaveData(zone, level);
    record.zoneName = zone;
    record.levelIndex = level;
    record.isCompleted = true;
}

Premium::~Premium() = default;

PaidDialogs::~PaidDialogs() = default;

void PaidDialogs::OpenPaidSkipProgress(PaidSkipProgressRequest request) {
    skips.push_back(std::move(request));
}

void PaidDialogs::OpenPaidGetResource(PaidGetResourceRequest request) {
    gets.push_back(std::move(request));
}

Flights::~Flights() = default;

void Flights::Show(SpriteFlightData data) {
    shown.push_back(data);
    // With hold set, the flight stays in the air: a test can run the onEnd kept in shown when it
    // wants the landing.
    if (!hold && data.onEnd) {
        data.onEnd();
    }
}

GarageScene::GarageScene() : ui(scene.RootCanvas()) {
    Helper::Time().AttachTimeService(rig.clock);
    auto& c = container;
    c.Bind<IGarageProgressService>().To<GarageProgressService>().FromInstance(rig.progress);
    c.Bind<IGarageObjectivesService>().To<GarageObjectivesService>().FromInstance(rig.objectives);
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(rig.configs.service);
    c.Bind<IAssets>().To<InjectingAssets>().FromInstance(assets);
    c.Bind<IZonesFacade>().To<Zones>().FromInstance(zones);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    c.Bind<IInventory>().To<Stock>().FromInstance(rig.stock);
    c.Bind<IPaidSkipDialogs>().To<PaidDialogs>().FromInstance(paid);
    c.Bind<IPremiumFacade>().To<Premium>().FromInstance(premium);
    c.Bind<IAnalyticsService>().To<Analytics>().FromInstance(rig.analytics);
    c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
    c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
    c.Bind<ISpriteFlight>().To<Flights>().FromInstance(flights);
    c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    c.Build();
    // The container binds the assets, and the assets need the container's instantiator, so this
    // link is closed last.
    assets.instantiator = &container.Instantiator();
}

GarageScene::~GarageScene() {
    // Raised while the scene's objects still exist to hear it. They are destroyed next, and the
    // shared time helper lets go of the clock before the rig that owns it is destroyed.
    scenes.started.Raise();
    test_support::DestroyAllObjects(scene.GetWorld());
    Helper::Time().DetachTimeService(rig.clock);
}

void GarageScene::Frames(int count, float dt) {
    test_support::RunWorldFrames(scene.GetWorld(), count, dt);
}

void GarageScene::Tweens(float seconds) {
    // Whole steps of 0.02 s, rounded up: 0.05 takes three steps, 0.06 s in total. Zero or less
    // runs none.
    for (float left = seconds; left > 0.0F; left -= 0.02F) {
        engine::TweenManager::Current().Update(0.02F, 0.02F);
    }
}

}  // namespace garage_test

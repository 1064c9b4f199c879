#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/HubTypes.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/NoAssets.h"
#include "support/NullZonesFacade.h"
#include "support/WorldFrames.h"
#include "tests/combat/enemies/FakeHubMaps.h"
#include "tests/hub/garage/GarageFixture.h"
#include "tests/ui/UiFixture.h"
#include "world/WorldTypes.h"

namespace engine {
// The effects describe particle systems; the truck models here only need them to exist.
inline void Describe(Schema<ParticleSystem>&) {}
}  // namespace engine

namespace garage_test {

// The flash controller of the effects, as the truck models name it: it counts its pulses.
class CountingFlash final : public engine::Component, public IObjectiveFlash {
public:
    static void Describe(engine::Schema<CountingFlash>& s) { s.Implements<IObjectiveFlash>(); }
    void ObjectiveFlash() override { ++flashes; }
    int flashes = 0;
};

// The shipped templates of the data folder, copied through the scene's injecting
// instantiator.
class InjectingAssets : public test_support::NoAssets {
public:
    explicit InjectingAssets(engine::AssetRegistry& registry) : registry_(registry) {
        static const bool registered = [] {
            RegisterHubTypes();
            RegisterWorldTypes();
            engine::TypeRegistry::Global().Register<engine::ParticleSystem>("ParticleSystem");
            engine::TypeRegistry::Global().Register<CountingFlash>("MaterialController");
            return true;
        }();
        (void)registered;
    }
    engine::LoadedAsset LoadUntyped(std::string_view key) override { return registry_.Load(key); }
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const game::Placement&) override {
        engine::GameObject* copy = instantiator->InstantiatePrefab(prefab, {});
        // Named without "(Clone)", as the asset service names its copies.
        copy->SetName(copy->Name().substr(0, copy->Name().rfind("(Clone)")));
        made.push_back(copy->Name());
        return copy;
    }
    engine::IInstantiator* instantiator = nullptr;
    std::vector<std::string> made;

private:
    engine::AssetRegistry& registry_;
};

// Level records by zone and index; a test marks the ones completed.
class Zones : public test_support::NullZonesFacade {
public:
    Record& GetZoneLevelSaveData(Zone zone, int level) override {
        return records[{static_cast<int>(zone), level}];
    }
    std::vector<Record*> GetZoneAllLevelsSaveData(Zone zone) override {
        std::vector<Record*> levels;
        for (auto& [key, record] : records) {
            if (key.first == static_cast<int>(zone)) {
                levels.push_back(&record);
            }
        }
        return levels;
    }
    void Complete(Zone zone, int level) {
        Record& record = GetZoneLevelSaveData(zone, level);
        record.zoneName = zone;
        record.levelIndex = level;
        record.isCompleted = true;
    }
    IMapsService& MapsService() override { return maps; }
    std::map<std::pair<int, int>, Record> records;
    FakeHubMaps maps;
};

class Premium : public IPremiumFacade {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return vip; }
    bool CanGetRewardForFree() override { return vip; }
    bool CanSkipTimeForFree() override { return vip; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool vip = false;
};

class PaidDialogs : public IPaidSkipDialogs {
public:
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override {
        skips.push_back(std::move(request));
    }
    void OpenPaidGetResource(PaidGetResourceRequest request) override {
        gets.push_back(std::move(request));
    }
    std::vector<PaidSkipProgressRequest> skips;
    std::vector<PaidGetResourceRequest> gets;
};

// Sprite flights as they are asked for; each lands at once unless the test holds them.
class Flights : public ISpriteFlight {
public:
    void Show(SpriteFlightData data) override {
        shown.push_back(data);
        if (!hold && data.onEnd) {
            data.onEnd();
        }
    }
    std::vector<SpriteFlightData> shown;
    bool hold = false;
};

// The garage services of GarageRig inside a UI scene whose container injects the truck, the
// cards and the dialogs.
class GarageScene : public ::testing::Test {
protected:
    GarageScene() : ui(scene.RootCanvas()) {
        Helper::Time().AttachTimeService(rig.clock);
        auto& c = container;
        c.Bind<IGarageProgressService>().To<GarageProgressService>().FromInstance(rig.progress);
        c.Bind<IGarageObjectivesService>().To<GarageObjectivesService>().FromInstance(
            rig.objectives);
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
        assets.instantiator = &container.Instantiator();
    }
    ~GarageScene() override {
        scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
        Helper::Time().DetachTimeService(rig.clock);
    }
    // A new object with the component, injected before it wakes.
    template <typename T>
    T& Make(const std::string& name) {
        T* component = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
            component = object->AddComponent<T>();
            container.Instantiator().InjectGameObject(*object);
        }
        return *component;
    }
    void Frames(int count, float dt = 1.0F / 60.0F) {
        test_support::RunWorldFrames(scene.GetWorld(), count, dt);
    }
    // Unscaled time for the tweens, which the world frames above leave alone.
    static void Tweens(float seconds) {
        for (float left = seconds; left > 0.0F; left -= 0.02F) {
            engine::TweenManager::Current().Update(0.02F, 0.02F);
        }
    }

    GarageRig rig;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    game::testing::FakeSounds sounds;
    InjectingAssets assets{rig.configs.registry};
    Zones zones;
    test_support::FakeSceneService scenes;
    PaidDialogs paid;
    Premium premium;
    Flights flights;
    test_support::FakeLocalization texts;
    engine::DiContainer container{scene.GetWorld()};
};

}  // namespace garage_test

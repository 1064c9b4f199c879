#pragma once

#include <map>
#include <memory>
#include <optional>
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
#include "support/PremiumReads.h"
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
    ~CountingFlash() override;
    static void Describe(engine::Schema<CountingFlash>& s) { s.Implements<IObjectiveFlash>(); }
    void ObjectiveFlash() override { ++flashes; }
    int flashes = 0;
};

// The shipped templates of the data folder, copied through the scene's injecting
// instantiator.
class InjectingAssets : public test_support::NoAssets {
public:
    explicit InjectingAssets(engine::AssetRegistry& registry);
    ~InjectingAssets() override;
    engine::LoadedAsset LoadUntyped(std::string_view key) override { return registry_.Load(key); }
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const game::Placement&) override;
    engine::IInstantiator* instantiator = nullptr;
    std::vector<std::string> made;

private:
    engine::AssetRegistry& registry_;
};

// Level records by zone and index; a test marks the ones completed.
class Zones : public test_support::NullZonesFacade {
public:
    ~Zones() override;
    Record& GetZoneLevelSaveData(Zone zone, int level) override;
    std::vector<Record*> GetZoneAllLevelsSaveData(Zone zone) override;
    void Complete(Zone zone, int level);
    IMapsService& MapsService() override { return maps; }
    // Every item lies in `itemExpedition`, when set.
    std::optional<game::SpecificExpedition> GetExpeditionWithItem(const std::string&) override {
        return itemExpedition;
    }
    bool IsZoneReached(Zone) override { return reached; }
    std::map<std::pair<int, int>, Record> records;
    std::optional<game::SpecificExpedition> itemExpedition;
    bool reached = false;
    FakeHubMaps maps;
};

class Premium : public test_support::PremiumReads {
public:
    ~Premium() override;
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
    ~PaidDialogs() override;
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override;
    void OpenPaidGetResource(PaidGetResourceRequest request) override;
    std::vector<PaidSkipProgressRequest> skips;
    std::vector<PaidGetResourceRequest> gets;
};

// Sprite flights as they are asked for; each lands at once unless the test holds them.
class Flights : public ISpriteFlight {
public:
    ~Flights() override;
    void Show(SpriteFlightData data) override;
    std::vector<SpriteFlightData> shown;
    bool hold = false;
};

// The garage services of GarageRig inside a UI scene whose container injects the truck, the
// cards and the dialogs.
class GarageScene : public ::testing::Test {
protected:
    GarageScene();
    ~GarageScene() override;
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
    void Frames(int count, float dt = 1.0F / 60.0F);
    // Unscaled time for the tweens, which the world frames above leave alone.
    static void Tweens(float seconds);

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

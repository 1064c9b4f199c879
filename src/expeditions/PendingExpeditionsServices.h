#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The hub maps until the hub's own service lands: the current hub is the saved one, by the
// scene table, and no map is unlocked yet.
class MapsService final : public Placeholder<MapsService, Serves<IMapsService>> {
public:
    using Deps = engine::Deps<ISaveDataService>;
    explicit MapsService(ISaveDataService& saveDataService) : saveDataService_(saveDataService) {}
    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap_; }
    bool IsMapUnlocked(MapType) override { return false; }
    bool IsMapUnlocked(const MapConfig&) override { return false; }
    bool IsZoneParentMapUnlocked(ExpeditionZoneName) override { return false; }
    bool IsMapBadgeActive(MapType) override { return false; }
    void LoadCurrentMap(std::function<void()>) override {}
    void EnterMap(std::shared_ptr<const MapConfig>) override {}
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    void SetMapBadgeActive(MapType, bool) override {}
    std::string GetCurrentHubSceneName() override;
    MapType GetCurrentMap() override;
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName) override {
        return nullptr;
    }

private:
    ISaveDataService& saveDataService_;
    engine::Event<const MapConfig&> enterMap_;
};

// Scene services.
struct CustomProgressService final : Placeholder<CustomProgressService> {};
struct ExpeditionMapZoneWidgetPool final : Placeholder<ExpeditionMapZoneWidgetPool> {};
struct ExpeditionMapHubPool final : Placeholder<ExpeditionMapHubPool> {};

// The expedition scene's own services; the generator is a component of the scene.
struct ExpeditionLocationGenerator final : ComponentPlaceholder<ExpeditionLocationGenerator> {
    static void Describe(engine::Schema<ExpeditionLocationGenerator>&) {}
};
struct ExpeditionProgress final : Placeholder<ExpeditionProgress, WithInit> {};
struct ExpeditionBuilder final : Placeholder<ExpeditionBuilder, WithInit> {};
struct ExpeditionReferences final : Placeholder<ExpeditionReferences> {};
struct ExpeditionFinisher final : Placeholder<ExpeditionFinisher, WithInit, WithTick> {};
struct ExpeditionsFactory final : Placeholder<ExpeditionsFactory> {};
struct ExpeditionResourceHandleService final : Placeholder<ExpeditionResourceHandleService> {};
struct ExpeditionWorldObjectsSaveService final : Placeholder<ExpeditionWorldObjectsSaveService> {};

}  // namespace game::pending

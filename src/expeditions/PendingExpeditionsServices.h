#pragma once

#include "engine/schema/Schema.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/hub/IMapsService.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No zone has levels yet; hands out the hub maps service the hub's installer binds.
class ZonesFacade final : public Placeholder<ZonesFacade, Serves<IZonesFacade>> {
public:
    using Deps = engine::Deps<IMapsService>;
    explicit ZonesFacade(IMapsService& mapsService) : mapsService_(mapsService) {}
    IMapsService& MapsService() override { return mapsService_; }
    bool HasZoneLevelConfig(ExpeditionZoneName, int) override { return false; }

private:
    IMapsService& mapsService_;
};

// Scene services.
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

#pragma once

#include <memory>
#include <string>

#include "engine/schema/Schema.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The current hub is the saved one, by the scene table.
class ZonesFacade final : public Placeholder<ZonesFacade, Serves<IZonesFacade>>, IMapsService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    explicit ZonesFacade(ISaveDataService& saveDataService) : saveDataService_(saveDataService) {}
    IMapsService& MapsService() override { return *this; }
    bool HasZoneLevelConfig(ExpeditionZoneName, int) override { return false; }
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    std::string GetCurrentHubSceneName() override;

private:
    ISaveDataService& saveDataService_;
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

#pragma once

#include <memory>
#include <string>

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

}  // namespace game::pending

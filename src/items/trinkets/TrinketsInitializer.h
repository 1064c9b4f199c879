/*
 * Declares the service that repairs saved trinkets, together with the lists that tell the
 * container what it takes and which interface it serves.
 */
#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "items/trinkets/ITrinketsInitializer.h"

namespace game {

class IConfigsService;
class ISaveDataService;
struct TrinketData;

class TrinketsInitializer final : public ITrinketsInitializer {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService>;
    using Contracts = engine::Contracts<ITrinketsInitializer>;

    TrinketsInitializer(ISaveDataService& saveDataService, IConfigsService& configs);

    void Initialize() override;
    // Only reads the record it is handed, which need not be the one Initialize loads.
    bool NeedsRepair(const InventorySaveData& record) const override;

private:
    int MaxCharmLevel() const;
    // The sound list made from the saved one, each fix logged.
    std::vector<TrinketData> Repaired(const std::vector<TrinketData>& saved) const;
    void RepairCharms(TrinketData& trinket) const;

    // Both services are held by reference and must outlive this object.
    ISaveDataService& saveDataService_;
    IConfigsService& configs_;
};

}  // namespace game

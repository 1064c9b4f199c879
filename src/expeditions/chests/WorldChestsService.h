#pragma once

#include "engine/di/Declarations.h"
#include "world/chests/IWorldChestsService.h"

namespace game {

class IConfigsService;
struct WorldGambleChestRemoteData;

// Reads the remote gamble-chest values anew at every call. Negative values read 0; weights
// that leave nothing to roll fall back to the built-in ones (logged), so a level still builds.
class WorldChestsService final : public IWorldChestsService {
public:
    using Deps = engine::Deps<IConfigsService>;
    using Contracts = engine::Contracts<IWorldChestsService>;

    explicit WorldChestsService(IConfigsService& configs) : configs_(configs) {}
    ~WorldChestsService() override;

    const WorldGambleChestRemoteData& RemoteData() const;

    WorldGambleChestTypeId RollGambleChestType(MTRandomModule& generator) override;
    int GetGambleChestOpenDuration(WorldGambleChestTypeId typeId) override;
    int GetGambleChestScrapRewardAmount(WorldGambleChestTypeId typeId) override;
    int GetGambleChestEquipmentRewardAmount(WorldGambleChestTypeId typeId) override;
    int GetGambleChestGemsRewardAmount(WorldGambleChestTypeId typeId) override;

private:
    IConfigsService& configs_;
};

}  // namespace game

#pragma once

#include <optional>
#include <vector>

#include "engine/di/Declarations.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

class IConfigsService;
class IHarvestToolUpgrade;
class IMap;

// Answers the world queries over the live scene: the resources of its unlocked chunks, the
// loot lying under its map and the destructible lists of the configuration. The player's
// position is read once per query.
class WorldObjectsService final : public IWorldObjectsService {
public:
    using Deps = engine::Deps<IMap, IHarvestToolUpgrade, IConfigsService>;
    using Contracts = engine::Contracts<IWorldObjectsService>;

    WorldObjectsService(IMap& map, IHarvestToolUpgrade& harvestToolUpgrade,
                        IConfigsService& configsService)
        : map_(map), harvestToolUpgrade_(harvestToolUpgrade), configsService_(configsService) {}

    ResourceBehaviour* TryGetResourceTarget(const std::string& resourceKey) override;
    IPlacedLootResource* TryGetLootDropTarget(const std::string& resourceKey) override;
    engine::Transform* FindClosestResourceSource(const std::string& resourceKey) override;
    std::vector<const DestructibleData*> GetLocationDestructiblesForLevel(MapType mapType,
                                                                          int weaponLevel) override;
    std::vector<const DestructibleData*> GetLocationDestructibles(MapType mapType,
                                                                  int weaponLevel) override;
    std::vector<const DestructibleData*> GetAllDestructibles(int weaponLevel) override;

private:
    IMap& map_;
    IHarvestToolUpgrade& harvestToolUpgrade_;
    IConfigsService& configsService_;
};

// The level a destructible's template gives its resource; none without a resource.
std::optional<int> DestructibleLevel(const DestructibleData& data);
// Entries without a template or a resource are left out.
std::vector<const DestructibleData*> DestructiblesOfLevel(
    const std::vector<DestructibleData>& source, int weaponLevel);
// Highest level first, equal levels in reverse list order.
std::vector<const DestructibleData*> DestructiblesUpToLevel(
    const std::vector<DestructibleData>& source, int weaponLevel);

}  // namespace game

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/di/Declarations.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

class IAssets;
class ICompletedObjectives;
class IResourceSupply;
class IConfigsService;
class IHarvestToolUpgrade;
class IMap;

// Answers the world queries over the live scene: the resources of its unlocked chunks, the
// loot lying under its map and the destructible lists of the configuration, whose templates it
// loads on first use. The player's position is read once per query.
class WorldObjectsService final : public IWorldObjectsService {
public:
    using Deps = engine::Deps<IMap, IResourceSupply, IHarvestToolUpgrade, IConfigsService,
                              ICompletedObjectives, IAssets>;
    using Contracts = engine::Contracts<IWorldObjectsService>;

    // Met by the player before guidance may send them to a trader, resp. the courier.
    static constexpr const char* kTraderMetObjective = "d8f07483-0fc5-499d-b901-7e8633e9d0ed";
    static constexpr const char* kCourierMetObjective = "a8e2b4fc-77c1-40d5-a00a-ce1c80f83ff5";

    WorldObjectsService(IMap& map, IResourceSupply& supply, IHarvestToolUpgrade& harvestToolUpgrade,
                        IConfigsService& configsService, ICompletedObjectives& objectives,
                        IAssets& assets);
    // Out of line, as the constructor: the loaded lists hold a record this header only declares.
    ~WorldObjectsService() override;

    ResourceBehaviour* TryGetResourceTarget(const std::string& resourceKey) override;
    IPlacedLootResource* TryGetLootDropTarget(const std::string& resourceKey) override;
    IProduceSource* TryGetClosestProduce(const std::string& resourceKey) override;
    bool TryGetClosestTrader(const std::string& resourceKey,
                             engine::Transform*& foundTrader) override;
    bool TryGetClosestConverter(const std::string& resourceKey,
                                engine::Transform*& foundConverter) override;
    engine::Transform* FindClosestResourceSource(const std::string& resourceKey) override;
    std::vector<const DestructibleData*> GetLocationDestructiblesForLevel(MapType mapType,
                                                                          int weaponLevel) override;
    std::vector<const DestructibleData*> GetLocationDestructibles(MapType mapType,
                                                                  int weaponLevel) override;
    std::vector<const DestructibleData*> GetAllDestructibles(int weaponLevel) override;

private:
    // The list with each template loaded, once per list; an entry whose template does not
    // load keeps none (logged) and is left out of every answer.
    const std::vector<DestructibleData>& Loaded(const std::vector<DestructibleData>& source);

    IMap& map_;
    IResourceSupply& supply_;
    IHarvestToolUpgrade& harvestToolUpgrade_;
    IConfigsService& configsService_;
    ICompletedObjectives& objectives_;
    IAssets& assets_;
    std::map<const std::vector<DestructibleData>*, std::vector<DestructibleData>> loaded_;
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

#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "world/services/WorldObjectsSaveServiceBase.h"

namespace game {

// The saved world objects of the nest run in progress, kept in its unfinished-run record; with
// no run in progress nothing is kept and every query answers "not there". Nests have no chests:
// the chest operations only log.
class ZombieNestsWorldObjectsSaveService final : public WorldObjectsSaveServiceBase {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<IWorldObjectsSaveService>;

    explicit ZombieNestsWorldObjectsSaveService(ISaveDataService& saveDataService)
        : WorldObjectsSaveServiceBase(saveDataService) {}

    void AddToOpenChests(const std::string& guid) override;
    void RemoveFromOpenChests(const std::string& guid) override;
    bool IsChestOpened(const std::string& guid) override;

protected:
    WorldObjectLists Lists() override;
};

}  // namespace game

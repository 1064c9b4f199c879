#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IGarageProgressService.h"

namespace game {

class GarageSaveData;
class IConfigsService;
class ISaveDataService;

// The truck's car level and visuals index over the held garage record; no state of its own.
class GarageProgressService final : public IGarageProgressService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService>;
    using Contracts = engine::Contracts<IGarageProgressService>;

    GarageProgressService(ISaveDataService& saveDataService, IConfigsService& configsService)
        : saveDataService_(saveDataService), configsService_(configsService) {}

    engine::Event<int>& OnCarLevelUpdated() override { return carLevelUpdated_; }
    engine::Event<int>& OnCarVisualsIndexChanged() override { return carVisualsIndexChanged_; }
    void IncreaseVehicleLevel() override;
    void DecreaseVehicleLevel() override;
    int GetVehicleCurrentLevelIndex() override;
    void SetVehicleVisualsIndex(int index) override;
    int GetVehicleVisualsIndex() override;

private:
    std::shared_ptr<GarageSaveData> Record();
    int LevelCount() const;

    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    engine::Event<int> carLevelUpdated_;
    engine::Event<int> carVisualsIndexChanged_;
    // Asked every frame by the HUD; a damaged level is reported once.
    bool outOfRangeLogged_ = false;
};

}  // namespace game

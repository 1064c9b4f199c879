#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IGarageDialogs;
class IGarageProgressService;
class IVehicleVisualsChanger;

// Bring the truck to a level: levels are 0-based indexes, the panel counts them from 1. Judged
// while current (each frame and at each level up); a tap pans to the truck until the garage is
// open, then opens the garage. The camera is led to the truck's look, which flashes.
class LevelUpTruckObjective : public Objective {
public:
    int targetLevel = 0;  // a truck level index
    engine::Ref<IVehicleVisualsChanger> vehicleVisualsChanger;

    static void Describe(engine::Schema<LevelUpTruckObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructLevelUpTruck(IGarageProgressService& garageProgress,
                               IGarageDialogs& garageDialogs);

    int GetPointsRequirement() override { return targetLevel + 1; }
    void StartObjective() override;
    void OnObjectiveClicked() override;
    void OnCameraPanned() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Report(int points);
    // Completes while current once the truck stands at the target level; true then.
    bool Check();
    void LevelReached(int levelIndex);
    void LocateTruck();

    IGarageProgressService* garageProgress_ = nullptr;
    IGarageDialogs* garageDialogs_ = nullptr;
    bool locatingTruck_ = false;
    engine::ScopedSubscription visualsChanged_;
    engine::ScopedSubscription levelUpdated_;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IGarageDialogs;
class IGarageObjectivesService;
class IGarageProgressService;
class IInventory;
class ISceneService;
class IVehicleVisualsChanger;

// Upgrade the truck: every garage objective claimed counts; it completes once enough are, or
// when the garage has none left. The panel lists what the current garage objective lacks.
class UpgradeTruckObjective : public Objective {
public:
    static constexpr const char* kGarageOpenedObjectiveId = "490f30de-1e40-46a2-b098-e65896bf2a96";

    engine::Ref<IVehicleVisualsChanger> vehicleVisualsChanger;

    static void Describe(engine::Schema<UpgradeTruckObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructUpgradeTruck(IGarageObjectivesService& garageObjectives,
                               IGarageProgressService& garageProgress,
                               IObjectiveSystem& objectiveSystem, ISceneService& sceneService,
                               IInventory& inventory, IGarageDialogs& garageDialogs);

    void StartObjective() override;
    void OnObjectiveClicked() override;
    // Without a garage objective left it completes instead and lists nothing.
    std::vector<ObjectiveResourcePack> GetObjectiveRequirements() override;

protected:
    void Update() override;

private:
    void Report();
    void ObjectiveClaimed();
    int OwnedAmount(const std::string& key);

    IGarageObjectivesService* garageObjectives_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    IInventory* inventory_ = nullptr;
    IGarageDialogs* garageDialogs_ = nullptr;
    bool locatingTruck_ = false;
    engine::SubscriptionBag listeners_;
    engine::ScopedSubscription claimed_;
};

}  // namespace game

#pragma once

#include "config/records/ResourceConfigs.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "objectives/Objective.h"

namespace game {

// Deliver a resource into a building: done once the required amount of it (one unit with
// ignoreAmount) is placed, or once the building is assembled.
class DeliverResourceObjective : public Objective {
public:
    engine::Ref<IRepairableBuilding> repairableBuildingBehaviour;
    engine::AssetRef<ResourceConfig> resourceConfig;
    bool ignoreAmount = false;

    static void Describe(engine::Schema<DeliverResourceObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDeliver();

    int GetPointsRequirement() override;
    void OnCameraPanned() override;

protected:
    void Update() override;

private:
    // The building's required amount of the resource; 1 when it does not list it.
    int RequiredAmount() const;
    int PlacedAmount() const;
    bool Inserted() const;
    void PlacedCheck();
    void FullCheck();
    void ReportPlaced();

    engine::SubscriptionBag buildingEvents_;
};

}  // namespace game

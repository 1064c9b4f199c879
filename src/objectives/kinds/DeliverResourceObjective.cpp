/*
 * Turns the amount of one resource placed in a building into objective progress and completion.
 * The building's placed event, its initialized event and the per-frame update all run the same
 * sequence: copy the placed amount into the points, report it, then complete if the goal is met.
 * Both amounts are read from the building at each check, so the points are a copy and not a
 * running tally.
 */
#include "objectives/kinds/DeliverResourceObjective.h"

#include <algorithm>

#include "config/records/ResourcePack.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "objectives/IObjectiveSystem.h"

namespace game {
namespace {

// The fallback is static because the result is returned by reference and must outlive the call.
const std::string& KeyOf(const engine::AssetRef<ResourceConfig>& resource) {
    static const std::string none;
    return resource.Get() != nullptr ? resource.Get()->key : none;
}

}  // namespace

void DeliverResourceObjective::Describe(engine::Schema<DeliverResourceObjective>& s) {
    s.Base<Objective>();
    s.Field("repairableBuildingBehaviour", &DeliverResourceObjective::repairableBuildingBehaviour);
    s.Field("resourceConfig", &DeliverResourceObjective::resourceConfig);
    s.Field("ignoreAmount", &DeliverResourceObjective::ignoreAmount);
}

void DeliverResourceObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DeliverResourceObjective::ConstructDeliver);
}

void DeliverResourceObjective::ConstructDeliver() {
    // Clearing first keeps a repeated injection from doubling the handlers. Without a building
    // nothing is subscribed and FullCheck returns early, so no check here completes the objective.
    buildingEvents_.Clear();
    IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (building == nullptr) {
        engine::log::Error(gameObject()->Name() +
                           ": DeliverResourceObjective: repairableBuildingBehaviour is null");
        return;
    }
    SetFollowTarget(building->BuildingTransform());
    buildingEvents_.Add(building->ResourcesPlaced(),
                        [this](const ResourceBaseConfig&) { PlacedCheck(); });
    buildingEvents_.Add(building->Initialized(), [this] { FullCheck(); });
}

void DeliverResourceObjective::OnCameraPanned() {
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    engine::Transform* place = building != nullptr ? building->BuildingTransform() : nullptr;
    if (auto* flash =
            place != nullptr ? place->gameObject()->GetComponent<IObjectiveFlash>() : nullptr) {
        flash->ObjectiveFlash();
    }
}

int DeliverResourceObjective::GetPointsRequirement() {
    return ignoreAmount ? 1 : RequiredAmount();
}

int DeliverResourceObjective::RequiredAmount() const {
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (building == nullptr) {
        return 1;
    }
    const auto& required = building->RequiredItems();
    const std::string& key = KeyOf(resourceConfig);
    // Packs are matched by key and not by config address; the first match decides the amount.
    const auto found = std::find_if(required.begin(), required.end(), [&key](const auto& pack) {
        return pack.resource.Get() != nullptr && pack.resource.Get()->key == key;
    });
    return found != required.end() ? found->amount : 1;
}

int DeliverResourceObjective::PlacedAmount() const {
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    return building != nullptr ? building->PlacedAmountOf(KeyOf(resourceConfig)) : 0;
}

// With 5 required and 3 placed this is false, while with ignoreAmount the same 3 are enough.
bool DeliverResourceObjective::Inserted() const {
    const int placed = PlacedAmount();
    if (ignoreAmount) {
        return placed > 0;
    }
    return placed >= RequiredAmount();
}

void DeliverResourceObjective::ReportPlaced() {
    pointsCollected = PlacedAmount();
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void DeliverResourceObjective::PlacedCheck() {
    // Progress is reported before completion, so the system already has the new count when the
    // objective completes.
    ReportPlaced();
    if (!Completed() && Inserted()) {
        CompleteObjective();
    }
}

// Unlike PlacedCheck, this also accepts an assembled building, whatever amount was placed. The
// Completed test keeps Update, which comes here repeatedly, from completing the objective again.
void DeliverResourceObjective::FullCheck() {
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (building == nullptr) {
        return;
    }
    ReportPlaced();
    if (!Completed() && (building->IsAssembled() || Inserted())) {
        CompleteObjective();
    }
}

void DeliverResourceObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    if (system == nullptr || system->GetCurrentObjective() == this) {
        FullCheck();
    }
}

}  // namespace game

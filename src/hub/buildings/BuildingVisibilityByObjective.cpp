/*
 * Chooses its object's layer by whether one objective is completed. The layer is set at injection,
 * on the matching completion event and once from Update, and each path asks the objective system
 * again through ObjectiveDone.
 */
#include "hub/buildings/BuildingVisibilityByObjective.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void BuildingVisibilityByObjective::Describe(engine::Schema<BuildingVisibilityByObjective>& s) {
    s.Field("id", &BuildingVisibilityByObjective::id);
}

void BuildingVisibilityByObjective::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BuildingVisibilityByObjective::Construct);
}

void BuildingVisibilityByObjective::Construct(ISceneService& sceneService,
                                              IObjectiveSystem& objectiveSystem) {
    objectiveSystem_ = &objectiveSystem;
    // A second Construct would otherwise add new subscriptions beside the old ones.
    listeners_.Clear();
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    listeners_.Add(objectiveSystem.OnObjectiveCompleted(), [this](Objective& objective) {
        if (objective.Id() == id) {
            ApplyLayer();
        }
    });
    // The objective may already be completed by now, in which case no further event would set the
    // layer.
    ApplyLayer();
}

bool BuildingVisibilityByObjective::ObjectiveDone() const {
    return objectiveSystem_ != nullptr && objectiveSystem_->IsObjectiveCompleted(id);
}

void BuildingVisibilityByObjective::ApplyLayer() {
    gameObject()->SetLayer(ObjectiveDone() ? Constants::HIDABLE_BUILDING_LAYER
                                           : Constants::DEFAULT_LAYER);
}

void BuildingVisibilityByObjective::Update() {
    // The flag latches: after the first completed answer the objective system is no longer asked
    // on each frame.
    if (!isObjectiveCompleted_ && ObjectiveDone()) {
        isObjectiveCompleted_ = true;
        ApplyLayer();
    }
}

}  // namespace game

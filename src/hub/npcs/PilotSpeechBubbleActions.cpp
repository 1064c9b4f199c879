/*
 * Holds what two of the pilot's bubble buttons do when pressed. Each action gets its services
 * through Construct by way of InjectFrom, and DoAction does nothing until that has happened. One
 * completes objectives by id, the other passes the map-piece resource to the piece-gather dialog.
 */
#include "hub/npcs/PilotSpeechBubbleActions.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/popups/PieceGatherDialog.h"

namespace game {

// Implements names SpeechBubbleAction as the base, which lets a scene's action field refer to this
// type.
void PilotGiveMapAction::Describe(engine::Schema<PilotGiveMapAction>& s) {
    s.Implements<SpeechBubbleAction>();
    s.Field("objectiveToCompleteId", &PilotGiveMapAction::objectiveToCompleteId);
}

void PilotGiveMapAction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PilotGiveMapAction::Construct);
}

void PilotGiveMapAction::DoAction() {
    if (objectiveSystem_ == nullptr) {
        return;
    }
    // Completing may change the list; the matches are taken first.
    std::vector<engine::Ref<Objective>> matches;
    for (const engine::Ref<Objective>& entry : objectiveSystem_->Objectives()) {
        if (const Objective* objective = entry.Get();
            objective != nullptr && objective->id == objectiveToCompleteId) {
            matches.push_back(entry);
        }
    }
    for (const engine::Ref<Objective>& entry : matches) {
        // Looked up again at its turn, so a match that has died since the first loop is skipped.
        if (Objective* objective = entry.Get()) {
            objective->CompleteObjective();
        }
    }
}

void PilotLookMapAction::Describe(engine::Schema<PilotLookMapAction>& s) {
    s.Implements<SpeechBubbleAction>();
}

void PilotLookMapAction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PilotLookMapAction::Construct);
}

void PilotLookMapAction::Construct(IUIManager& uiManager, IInventory& inventory) {
    uiManager_ = &uiManager;
    inventory_ = &inventory;
}

void PilotLookMapAction::DoAction() {
    if (uiManager_ == nullptr || inventory_ == nullptr) {
        return;
    }
    const Resource* pieces = inventory_->GetResource(MAP_PIECE);
    PieceGatherDialog* dialog = uiManager_->GetDialog<PieceGatherDialog>();
    if (pieces == nullptr || dialog == nullptr) {
        // One message covers both failures, and the resource is named first: if both are missing,
        // only the MapPiece resource is reported.
        engine::log::Error("PilotLookMapAction " + gameObject()->Name() + " finds no " +
                           (pieces == nullptr ? "MapPiece resource" : "piece-gather dialog"));
        return;
    }
    dialog->ShowCollectedPieces(*pieces);
}

}  // namespace game

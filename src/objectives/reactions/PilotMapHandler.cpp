/*
 * Sets two lists of map pieces to opposite states from a single completion query, at construction
 * and again at every display change.
 */
#include "objectives/reactions/PilotMapHandler.h"

namespace game {

void PilotMapHandler::Describe(engine::Schema<PilotMapHandler>& s) {
    s.Field("objectiveId", &PilotMapHandler::objectiveId);
    s.Field("missingPieces", &PilotMapHandler::missingPieces);
    s.Field("foundPieces", &PilotMapHandler::foundPieces);
}

void PilotMapHandler::Apply() {
    const bool found = Completed(objectiveId);
    SetObjectsActive(missingPieces, !found);
    SetObjectsActive(foundPieces, found);
}

}  // namespace game

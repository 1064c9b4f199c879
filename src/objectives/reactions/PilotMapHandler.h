#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// The pilot's map pieces: the missing ones while its objective is open, the found ones after.
class PilotMapHandler : public ObjectiveReaction {
public:
    std::string objectiveId;
    std::vector<engine::Ref<engine::GameObject>> missingPieces;
    std::vector<engine::Ref<engine::GameObject>> foundPieces;

    static void Describe(engine::Schema<PilotMapHandler>& s);

private:
    void Constructed() override { Apply(); }
    void OnDisplayObjectiveChanged() override { Apply(); }
    void Apply();
};

}  // namespace game

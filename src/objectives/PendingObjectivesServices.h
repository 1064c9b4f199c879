#pragma once

#include <string>
#include <vector>

#include "foundation/binding/Placeholders.h"
#include "objectives/IObjectiveHighlight.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"

// The objectives, cinematics and tutorials services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Only keeps the flag.
struct ObjectiveHighlight final : Placeholder<ObjectiveHighlight, Serves<IObjectiveHighlight>> {
    bool IsObjectiveHighlighted() override { return highlighted; }
    void SetObjectiveHighlighted(bool value) override { highlighted = value; }
    bool highlighted = false;
};
struct TutorialService final : Placeholder<TutorialService> {};
// Plays no pan; keeps the GUIDs of the objectives asked for, in order.
struct CinematicsService final : Placeholder<CinematicsService, Serves<ICinematicsService>> {
    void PlayObjectiveCameraPan(ICameraBehaviour*, Objective& objective,
                                const CameraFollowTargetConfig&) override {
        objectivePans.push_back(objective.Id());
    }
    std::vector<std::string> objectivePans;
};

}  // namespace game::pending

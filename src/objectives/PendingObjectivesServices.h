#pragma once

#include <string>

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "objectives/IObjectiveSystem.h"

// The objectives, cinematics and tutorials services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct ObjectiveHighlight final : Placeholder<ObjectiveHighlight> {};
// No checkpoint is ever completed yet.
struct CheckpointService final : Placeholder<CheckpointService, Serves<ICheckpointService>> {
    bool IsCheckpointCompleted(const std::string&) override { return false; }
    void CompleteCheckpoint(const std::string&) override {}
};
// No objective is ever completed yet.
struct ObjectiveSystem final
    : Placeholder<ObjectiveSystem, Serves<IObjectiveSystem>, Serves<ICompletedObjectives>> {
    engine::Event<>& OnObjectiveCompleted() override { return objectiveCompleted; }
    bool IsObjectiveCompleted(const std::string&) override { return false; }
    engine::Event<> objectiveCompleted;
};
struct TutorialService final : Placeholder<TutorialService> {};
struct CinematicsService final : Placeholder<CinematicsService> {};

}  // namespace game::pending

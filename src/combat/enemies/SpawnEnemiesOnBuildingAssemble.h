#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class BuildingBehaviour;
class EnemySpawner2;

// When the observed building finishes assembling, or is found assembled as it initialises,
// its spawn points spawn in turn; a point gone or eliminated for good is skipped.
class SpawnEnemiesOnBuildingAssemble final : public engine::Component {
public:
    engine::Ref<BuildingBehaviour> repairableBuildingToObserve;  // set in the scene
    std::vector<engine::Ref<EnemySpawner2>> spawners;            // set in the scene

    static void Describe(engine::Schema<SpawnEnemiesOnBuildingAssemble>& s);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<void> SpawnAll(engine::Ref<SpawnEnemiesOnBuildingAssemble> self);

    engine::ScopedSubscription assembled_;
    engine::ScopedSubscription initialized_;
};

}  // namespace game

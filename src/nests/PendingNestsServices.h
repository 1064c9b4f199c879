#pragma once

#include "foundation/binding/Placeholders.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestsGameplayServices.h"

// The zombie nests services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct OpenGetMoreGasMasksCommand final : Placeholder<OpenGetMoreGasMasksCommand> {};

// Scene services of a nest run not built yet.
// A run that is never won: no mutagen is ever collected in it.
struct ZombieNestGameplayProgressService final
    : Placeholder<ZombieNestGameplayProgressService, Serves<IZombieNestGameplayProgressService>> {
    void AccumulateMutagen(int) override {}
    int GetCollectedMutagen() override { return 0; }
    bool IsLevelBuildingFinished() const override { return buildingFinished; }
    void SetIsLevelBuildingFinished(bool finished) override { buildingFinished = finished; }
    void CheckForDefeat() override {}
    void CheckForAllMutagenCollected() override {}

    bool buildingFinished = false;
};
// A level without barrels.
struct ZombieNestBarrelsRegistryService final
    : Placeholder<ZombieNestBarrelsRegistryService, Serves<IZombieNestBarrelsRegistry>> {
    const std::vector<IZombieNestBarrel*>& Barrels() const override { return none; }
    const std::vector<IZombieNestBarrel*>& FinalBarrels() const override { return none; }
    int GetMutagenInBarrelsAmount() const override { return 0; }
    const engine::Transform* GetBarrelWithLowestCoordinateZ() const override { return nullptr; }
    void UnregisterBarrel(IZombieNestBarrel&) override {}

    std::vector<IZombieNestBarrel*> none;
};
// A level without goo puddles.
struct ZombieNestGooPuddleRegistryService final
    : Placeholder<ZombieNestGooPuddleRegistryService, Serves<IZombieNestGooPuddleRegistry>> {
    const std::vector<IZombieNestGooPuddle*>& Puddles() const override { return none; }

    std::vector<IZombieNestGooPuddle*> none;
};
struct ZombieNestEnemySpawnPointsRegistry final : Placeholder<ZombieNestEnemySpawnPointsRegistry> {
};
struct ZombieNestBarrelsWaypointsService final : Placeholder<ZombieNestBarrelsWaypointsService> {};
struct ZombieNestEnemySpawningService final : Placeholder<ZombieNestEnemySpawningService> {};
struct ZombieNestsEnemyTrackerService final : Placeholder<ZombieNestsEnemyTrackerService> {};
struct ZombieNestFinishService final : Placeholder<ZombieNestFinishService> {};
struct ZombieNestWaypointArrowService final : Placeholder<ZombieNestWaypointArrowService> {};

}  // namespace game::pending

#pragma once

#include "combat/enemies/IEnemyServices.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class ICompletedObjectives;
class IMapsService;
class ISceneService;
class IZonesQueries;

// The kinds unlocked by progress, worked out at start-up and after every finished scene change
// outside the boot scenes, so progress made during a scene counts from the next one.
class EnemyUnlockService final : public IEnemyUnlockService {
public:
    static constexpr int kExploderUnlockLevelIndex = 0;
    static constexpr int kSpitterUnlockLevelIndex = 2;
    static constexpr const char* kElectricUnlockObjective = "bffc2871-2bec-4651-9cb1-48de4c139ebe";

    using Deps = engine::Deps<IZonesQueries, ISceneService, ICompletedObjectives, IMapsService>;
    using Contracts = engine::Contracts<IEnemyUnlockService>;

    EnemyUnlockService(IZonesQueries& zones, ISceneService& sceneService,
                       ICompletedObjectives& objectives, IMapsService& maps);

    void Dispose() override { sceneChanged_.Reset(); }
    void Initialize() override { SetupUnlockedEnemies(); }
    EnemyType JoinWithUnlocked(EnemyType mask) override;
    EnemyType UnlockedEnemyTypes() const override { return unlocked_; }

    EnemyType UnlockAllEnemies();
    // Clears the kind's bits only when all of them are set.
    void LockEnemy(EnemyType enemyType);

private:
    void SetupUnlockedEnemies();

    IZonesQueries& zones_;
    ISceneService& sceneService_;
    ICompletedObjectives& objectives_;
    IMapsService& maps_;
    EnemyType unlocked_{};
    engine::ScopedSubscription sceneChanged_;
};

}  // namespace game

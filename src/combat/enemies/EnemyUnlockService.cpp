/*
 * Keeps a mask of unlocked kinds and intersects requested masks with it. The mask is rebuilt from
 * scratch each time: everything is unlocked, then each kind whose progress condition is unmet is
 * locked again. Until the first rebuild the mask is empty, so JoinWithUnlocked returns no kinds.
 */
#include "combat/enemies/EnemyUnlockService.h"

#include "combat/enemies/EnemyTypeExtensions.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

namespace {
// Every bit is set, so kinds without a condition below are unlocked by default.
constexpr EnemyType kAllKinds = static_cast<EnemyType>(~0);
}  // namespace

EnemyUnlockService::EnemyUnlockService(IZonesQueries& zones, ISceneService& sceneService,
                                       ICompletedObjectives& objectives, IMapsService& maps)
    : zones_(zones),
      sceneService_(sceneService),
      objectives_(objectives),
      maps_(maps),
      sceneChanged_(sceneService.OnSceneChangeFinished(), [this] { SetupUnlockedEnemies(); }) {}

EnemyType EnemyUnlockService::JoinWithUnlocked(EnemyType mask) {
    // Bosses are removed per request and not in the stored mask, so the boss-fight state counts at
    // the moment of asking.
    if (!zones_.IsBossFight()) {
        EnemyTypeExtensions::RemoveAllBosses(mask);
    }
    return static_cast<EnemyType>(static_cast<int>(mask) & static_cast<int>(unlocked_));
}

EnemyType EnemyUnlockService::UnlockAllEnemies() {
    unlocked_ = kAllKinds;
    return unlocked_;
}

void EnemyUnlockService::LockEnemy(EnemyType enemyType) {
    const int bits = static_cast<int>(enemyType);
    // For bits 0b011, an unlocked mask of 0b111 becomes 0b100, while 0b101 stays as it is.
    if ((static_cast<int>(unlocked_) & bits) == bits) {
        unlocked_ = static_cast<EnemyType>(static_cast<int>(unlocked_) & ~bits);
    }
}

void EnemyUnlockService::SetupUnlockedEnemies() {
    // Leaves the previous mask in place while booting or without a scene name.
    if (sceneService_.GetCurrentSceneName().empty() || sceneService_.IsBooting()) {
        return;
    }
    UnlockAllEnemies();
    if (!zones_.IsLevelCompleted(ExpeditionZoneName::TrainCrash, kSpitterUnlockLevelIndex)) {
        LockEnemy(EnemyType::Spitter);
    }
    if (!zones_.IsLevelCompleted(ExpeditionZoneName::TrainCrash, kExploderUnlockLevelIndex)) {
        LockEnemy(EnemyType::Exploder);
    }
    if (!maps_.IsMapUnlocked(MapType::CampHub)) {
        LockEnemy(EnemyType::Jumper);
    }
    if (!objectives_.IsObjectiveCompleted(kElectricUnlockObjective)) {
        LockEnemy(EnemyType::Electric);
    }
}

}  // namespace game

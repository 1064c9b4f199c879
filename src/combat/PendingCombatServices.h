#pragma once

#include <vector>

#include "combat/enemies/IEnemyServices.h"
#include "foundation/binding/Placeholders.h"
#include "world/INavigationService.h"

// The combat and enemies services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No enemies spawn yet and no rule unlocks a kind.
struct EnemySpawningService final
    : Placeholder<EnemySpawningService, Serves<IEnemySpawningService>> {};
struct EnemyUnlockService final : Placeholder<EnemyUnlockService, Serves<IEnemyUnlockService>> {
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace game::pending

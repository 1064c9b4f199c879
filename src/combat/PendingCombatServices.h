#pragma once

#include <memory>
#include <vector>

#include "combat/enemies/IEnemyExpeditionTrackerFactory.h"
#include "combat/enemies/IEnemyServices.h"
#include "config/balance/EnemyType.h"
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

// No spawning yet: the zones facade's tracker counts nothing and caps no kind.
struct EnemyExpeditionTrackerFactory final
    : Placeholder<EnemyExpeditionTrackerFactory, Serves<IEnemyExpeditionTrackerFactory>> {
    struct Tracker final : IEnemyExpeditionTrackerService {
        void FilterAvailableEnemies(EnemyType&) override {}
        void RegisterEnemyType(EnemyType) override {}
    };
    std::unique_ptr<IEnemyExpeditionTrackerService> Create(IZonesQueries&) override {
        return std::make_unique<Tracker>();
    }
};

}  // namespace game::pending

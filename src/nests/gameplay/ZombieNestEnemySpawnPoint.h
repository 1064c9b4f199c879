#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "nests/run/IZombieNestEnemySpawnPoints.h"

namespace game {

class EnemySpawner2;
class IZombieNestsGameplayServices;

// A nest spawn point over an enemy spawner: listed with the run while it lives, it releases
// one enemy with its chance when the spawning service fires it. A spawner without a GUID is
// logged and never listed (every empty GUID would share one fired mark).
class ZombieNestEnemySpawnPoint final : public engine::Component,
                                        public engine::IInjectable,
                                        public IZombieNestEnemySpawnPoint {
public:
    engine::Ref<EnemySpawner2> spawner;
    float spawnChance = 100.0F;  // percent

    static void Describe(engine::Schema<ZombieNestEnemySpawnPoint>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZombieNestsGameplayServices& gameplay);

    const std::string& Guid() const override;
    const engine::Transform& PointTransform() const override { return *transform(); }
    void Spawn() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // 0 to 1; a chance outside 0 to 100 percent is clamped, logged.
    float Chance() const;

    IZombieNestsGameplayServices* gameplay_ = nullptr;
    bool registered_ = false;
};

}  // namespace game

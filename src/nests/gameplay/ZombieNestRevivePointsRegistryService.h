#pragma once

#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestRevivePointsRegistry.h"

namespace game {

// Where a revived player re-enters the level: the revive points the chunks registered.
class ZombieNestRevivePointsRegistryService final : public IZombieNestRevivePointsRegistry {
public:
    using Contracts = engine::Contracts<IZombieNestRevivePointsRegistry>;

    const std::vector<const engine::Transform*>& RevivePoints() const override {
        return revivePoints_;
    }
    void RegisterRevivePoint(const engine::Transform* revivePoint) override;
    void UnregisterRevivePoint(const engine::Transform* revivePoint) override;
    const engine::Transform* GetClosestRevivePoint(const engine::Vector3& to) const override;

private:
    std::vector<const engine::Transform*> revivePoints_;
};

}  // namespace game

#pragma once

#include <vector>

#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

// One per scene. Each frame it forgets, last to first, the drops whose object is no longer
// active and enabled (destroyed with the scene, or returned without removal). A quit collects
// every drop still lying, so the last save holds what the player saw fall out.
class LootDropHolder final : public ILootDropHolder, public engine::ITickable {
public:
    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<ILootDropHolder, engine::ITickable>;

    LootDropHolder();

    const std::vector<engine::Ref<LootDrop>>& LootDrops() const override { return drops_; }
    void Add(LootDrop& drop) override;
    void Remove(LootDrop& drop) override;
    void ForceCollect() override;
    void Tick() override;

private:
    std::vector<engine::Ref<LootDrop>> drops_;
    engine::ScopedSubscription quit_;
};

}  // namespace game

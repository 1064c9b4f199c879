#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/TickableManager.h"
#include "foundation/frame/IBootstrapTickableManager.h"

namespace game {

// The pause switch of the project container's tick manager; paused from construction. Its
// empty initialize step only makes the container create it first.
class BootstrapTickableManager : public IBootstrapTickableManager, public engine::IInitializable {
public:
    using Deps = engine::Deps<engine::TickableManager>;
    using Contracts = engine::Contracts<IBootstrapTickableManager, engine::IInitializable>;

    explicit BootstrapTickableManager(engine::TickableManager& tickableManager)
        : tickableManager_(tickableManager) {
        tickableManager_.SetPaused(true);
    }

    bool IsPaused() const override { return tickableManager_.IsPaused(); }
    void SetIsPaused(bool paused) override { tickableManager_.SetPaused(paused); }
    void Initialize() override {}

private:
    engine::TickableManager& tickableManager_;
};

}  // namespace game

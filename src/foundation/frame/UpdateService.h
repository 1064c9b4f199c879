#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "foundation/frame/IUpdateService.h"

namespace game {

// Ticks plain objects and scene components registered with it, once per frame, in
// registration order. A registered component that has been destroyed counts as a null entry
// and is dropped by the next pass.
class UpdateService : public IUpdateService, public engine::ITickable {
public:
    using Deps = engine::Deps<engine::All<IUpdatable>>;
    using Contracts = engine::Contracts<IUpdateService, engine::ITickable>;

    explicit UpdateService(const std::vector<IUpdatable*>& updatables);

    void Add(IUpdatable* updatable) override;
    void Remove(IUpdatable* updatable) override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) override { isActive_ = active; }

    // One pass: entries added during it wait for the next frame; a throwing entry is logged
    // and ends the pass, staying registered.
    void Tick() override;

    std::size_t Count() const { return updatables_.size(); }

private:
    struct Entry {
        IUpdatable* updatable;
        engine::LifetimeWatch owner;  // bound for components
    };
    static bool IsNull(const Entry& entry) {
        return entry.updatable == nullptr || entry.owner.Expired();
    }

    std::vector<Entry> updatables_;
    bool isActive_ = true;
};

}  // namespace game

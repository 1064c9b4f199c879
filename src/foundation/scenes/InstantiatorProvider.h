#pragma once

#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"

namespace game {

// The project-wide holder of the current container's instantiator: the project's at first,
// then each gameplay scene's once its container is built. When the container that set it
// has been destroyed, the holder falls back to the project's instantiator rather than hand
// out one whose container is gone.
class InstantiatorProvider {
public:
    using Contracts = engine::Contracts<>;

    explicit InstantiatorProvider(engine::IInstantiator& project) : project_(project) {}

    engine::IInstantiator& Instantiator() const {
        return current_ != nullptr && !currentOwner_.Expired() ? *current_ : project_;
    }
    // `owner` expires when the instantiator's container is destroyed.
    void SetInstantiator(engine::IInstantiator& instantiator, engine::LifetimeWatch owner) {
        current_ = &instantiator;
        currentOwner_ = owner;
    }

private:
    engine::IInstantiator& project_;
    engine::IInstantiator* current_ = nullptr;
    engine::LifetimeWatch currentOwner_;
};

}  // namespace game

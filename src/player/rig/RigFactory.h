#pragma once

#include "engine/di/Declarations.h"
#include "player/rig/IRigFactory.h"

namespace game {

class IAssets;

// Instantiates parts at the world origin without a parent; they are not pooled.
class RigFactory final : public IRigFactory {
public:
    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IRigFactory>;

    explicit RigFactory(IAssets& assets) : assets_(assets) {}

    RigPart* Create(const engine::Template& part) override;

private:
    IAssets& assets_;
};

}  // namespace game

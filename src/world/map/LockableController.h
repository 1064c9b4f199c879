#pragma once

#include "engine/di/Declarations.h"
#include "foundation/utils/TweenGroup.h"
#include "world/map/ILockable.h"

namespace game {

class DecorationConfig;
class IConfigsService;

// One per gameplay scene: a new lock or unlock first kills the fades still running.
class LockableController final : public ILockableController {
public:
    using Deps = engine::Deps<IConfigsService>;
    using Contracts = engine::Contracts<ILockableController>;

    explicit LockableController(IConfigsService& configsService);

    void UnlockObjects(const std::vector<ILockable*>& lockables, float animationTime) override;
    void LockObjects(const std::vector<ILockable*>& lockables) override;

private:
    const DecorationConfig& decorationConfig_;
    TweenGroup tweenGroup_;
};

// The database's decoration, or (logged) one of zero colours and times.
const DecorationConfig& ChunkDecoration(IConfigsService& configsService);

}  // namespace game

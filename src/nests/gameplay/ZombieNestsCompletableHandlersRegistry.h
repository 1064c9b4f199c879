#pragma once

#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

class IZombieNestsCoreFacade;

// The level's completable handlers; their completions go into the unfinished nest, so a
// continued run opens again what the first one opened.
class ZombieNestsCompletableHandlersRegistry final
    : public IZombieNestsCompletableHandlersRegistry {
public:
    using Deps = engine::Deps<IZombieNestsCoreFacade>;
    using Contracts = engine::Contracts<IZombieNestsCompletableHandlersRegistry>;

    explicit ZombieNestsCompletableHandlersRegistry(IZombieNestsCoreFacade& core) : core_(core) {}

    void RegisterCompletableHandler(IZombieNestCompletableHandler* handler) override;
    void UnregisterCompletableHandler(IZombieNestCompletableHandler* handler) override;
    void SaveCompletion(const std::string& guid) override;
    void RestoreState() override;

private:
    IZombieNestsCoreFacade& core_;
    std::vector<IZombieNestCompletableHandler*> handlers_;
};

}  // namespace game

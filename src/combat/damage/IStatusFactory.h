#pragma once

#include <memory>

#include "combat/damage/BaseStatusHandler.h"

namespace game {

// Makes the handler of a status kind; a kind without one is logged and gives null.
class IStatusFactory {
public:
    virtual ~IStatusFactory() = default;
    virtual std::unique_ptr<BaseStatusHandler> CreateHandler(const StatusSetup& setup) = 0;
};

// The statuses feature as status owners reach it.
class IStatusFacade {
public:
    virtual ~IStatusFacade() = default;
    virtual IStatusFactory& Factory() = 0;
};

}  // namespace game

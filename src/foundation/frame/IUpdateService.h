#pragma once

#include "foundation/frame/IUpdatable.h"

namespace game {

class IUpdateService {
public:
    virtual ~IUpdateService() = default;
    // Appends; an updatable added twice is ticked twice and needs two removals.
    virtual void Add(IUpdatable* updatable) = 0;
    // Removes the first occurrence; an unregistered updatable is ignored.
    virtual void Remove(IUpdatable* updatable) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
};

}  // namespace game

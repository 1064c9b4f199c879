#pragma once

namespace game {

// An element that a scene pool hands out; it must be a component, whose object is the one
// that the pool activates and copies.
class IPoolable {
public:
    virtual ~IPoolable() = default;
};

}  // namespace game

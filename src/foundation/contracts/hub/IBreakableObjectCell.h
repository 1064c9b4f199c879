#pragma once

namespace game {

struct DestructibleData;

// A pooled cell showing one breakable object of the map, for lists below the hub's own.
class IBreakableObjectCell {
public:
    virtual ~IBreakableObjectCell() = default;
    // The cell's place in its list sets its pop-in delay; the new tag shows only when allowed.
    virtual void Setup(const DestructibleData& data, bool allowNewTag, int index, bool animate) = 0;
};

}  // namespace game

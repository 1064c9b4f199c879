#pragma once

namespace game {

// The find-treasure objective as the holes it buries see it.
class ITreasureDigs {
public:
    virtual ~ITreasureDigs() = default;
    // A hole was dug out: the current objective counts it when it is a find-treasure
    // objective; any other current objective is left alone.
    virtual void OnDig() = 0;
};

}  // namespace game

#pragma once

#include <functional>

namespace game {

// One look of the truck, with its own animations.
class IVehicleVisuals {
public:
    virtual ~IVehicleVisuals() = default;
    // Plays the arrival into an expedition; `onEnd` runs once when it ends (at once without a
    // clip).
    virtual void PlayArriveToExpedition(std::function<void()> onEnd) = 0;
    virtual void StopAnimation() = 0;
    // The objective pulse on the parts that flash.
    virtual void Flash() = 0;
};

// The truck's looks by truck level; the hub's garage owns them.
class IVehicleVisualsChanger {
public:
    virtual ~IVehicleVisualsChanger() = default;
    // Null when the truck shows none.
    virtual IVehicleVisuals* CurrentVisuals() = 0;
};

}  // namespace game

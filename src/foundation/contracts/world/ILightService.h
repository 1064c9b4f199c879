#pragma once

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"

namespace game {

class ILightCutout;

// The scene's light effect (the darkness overlay with light cut-outs).
class ILightService {
public:
    virtual ~ILightService() = default;
    virtual bool IsActive() const = 0;
    // Sets the state and raises OnToggle when the value differs; otherwise nothing happens.
    virtual void TurnOn(bool value) = 0;
    virtual engine::Event<bool>& OnToggle() = 0;
    // A cutout of the scene's darkness dialog, only while dark; false (and none) without a
    // dialog or when its pool yields nothing.
    virtual bool TryAddLight(ILightCutout*& lightCutout) = 0;
    // Dark areas; equal boxes are one area. Neither changes the state.
    virtual void RegisterArea(const engine::Bounds& bounds) = 0;
    virtual void RemoveArea(const engine::Bounds& bounds) = 0;
    // Dark exactly while the game camera is inside a registered area.
    virtual void ShouldBeActive() = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace game {

enum class FlightType { Default = 0, FromUI = 1, FromWorld = 2 };

// One burst of sprite particles from a spawn point to a target. `solidAmount` is limited to
// 1..maxParticles; a negative size keeps the effect's own particle size. The sprite and the
// sounds are asset addresses; empty sounds play nothing.
struct SpriteFlightData {
    std::string sprite;
    FlightType flightType = FlightType::Default;
    int solidAmount = 1;
    std::function<void()> onFirstImpact;
    std::function<void()> onImpact;  // as each particle arrives
    std::function<void()> onEnd;     // when the whole flight has finished
    std::string spawnSound;
    engine::Vector3 spawnPosition;
    engine::Vector3 targetPosition;
    float size = -1.0f;
    std::string countSound;
    int maxParticles = 100;
};

// The scene's particle flights, the one way UI code starts a sprite burst.
class ISpriteFlight {
public:
    virtual ~ISpriteFlight() = default;
    virtual void Show(SpriteFlightData data) = 0;
};

}  // namespace game

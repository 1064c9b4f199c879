#pragma once

#include "audiofx/vfx/ParticleFlight.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"

namespace game {

class IUIManager;

// A pooled flight whose caller gives the sprite, the start, the target and the callbacks.
class SpriteFlight final : public ParticleFlight {
public:
    static inline const engine::Vector3 SPREAD_SCALE{2.0f, 0.5f, 1.0f};

    FlightType flightType = FlightType::Default;  // set in the template

    static void Describe(engine::Schema<SpriteFlight>& s);

    FlightType GetFlightType() const { return flightType; }

    // Takes a free flight of the data's type from the scene's flight pool and flies it. A size
    // or curve not given leaves the flight as its previous show set it. No pool: nothing flies.
    static void Show(const SpriteFlightData& data);
};

// The data re-made to start at its world spawn point as the UI sees it, kept off the screen
// edges: 100 icons at most, no first-impact callback, the flight's own size and curve.
SpriteFlightData StartInWorld(const SpriteFlightData& data, const IUIManager& uiManager);

}  // namespace game

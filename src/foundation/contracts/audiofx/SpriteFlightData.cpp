/*
 * Builds sprite flight requests and hands them to one installed function. Both makers settle the
 * icon count first, then share one helper that fills the request; Show passes it synchronously to
 * the flier last set.
 */
#include "foundation/contracts/audiofx/SpriteFlightData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

// Returns a reference, so SetFlier writes the same slot Show reads.
SpriteFlights::Flier& CurrentFlier() {
    static SpriteFlights::Flier flier = nullptr;
    return flier;
}

SpriteFlightData From(SpriteFlightData::Shape shape, int solidAmount, int maxParticles) {
    SpriteFlightData data;
    data.spawnPosition = shape.spawnPosition;
    data.targetPosition = shape.targetPosition;
    data.sprite = std::move(shape.sprite);
    data.flightType = shape.flightType;
    data.onFirstImpact = std::move(shape.onFirstImpact);
    data.onImpact = std::move(shape.onImpact);
    data.onEnd = std::move(shape.onEnd);
    data.spawnSound = std::move(shape.spawnSound);
    data.countSound = std::move(shape.countSound);
    data.size = shape.size;
    // The curve is copied, so the caller's pointer need only stay valid during the maker call.
    if (shape.sizeOverLifeTimeCurve != nullptr) {
        data.hasSizeOverLifeTimeCurve = true;
        data.sizeOverLifeTimeCurve = *shape.sizeOverLifeTimeCurve;
    }
    data.solidAmount = solidAmount;
    // Casting first keeps the fraction: 5 of 20 gives 0.25, not 0.
    data.spread = maxParticles != 0
                      ? static_cast<float>(solidAmount) / static_cast<float>(maxParticles)
                      : 0.0f;
    return data;
}

}  // namespace

SpriteFlightData SpriteFlightData::WithSolidAmount(Shape shape, int solidAmount, int maxParticles) {
    // The inner max keeps the bounds ordered, as std::clamp requires; a maximum of 0 yields 1 icon
    // with spread 0.
    const int clamped = std::clamp(solidAmount, 1, std::max(1, maxParticles));
    return From(std::move(shape), clamped, maxParticles);
}

SpriteFlightData SpriteFlightData::WithNormalizedAmount(Shape shape, float normalizedAmount,
                                                        int minParticles, int maxParticles) {
    // With minimum 3, maximum 5 and amount 0.5, 2.5 rounds to 2, giving 5 icons and spread 1;
    // amount 1 gives 8 and 1.6.
    const auto rounded =
        static_cast<int>(std::nearbyint(static_cast<float>(maxParticles) * normalizedAmount));
    return From(std::move(shape), minParticles + rounded, maxParticles);
}

void SpriteFlights::Show(const SpriteFlightData& data) {
    if (Flier flier = CurrentFlier()) {
        flier(data);
    }
}

void SpriteFlights::SetFlier(Flier flier) {
    CurrentFlier() = flier;
}

}  // namespace game

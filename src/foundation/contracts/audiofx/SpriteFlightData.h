#pragma once

#include <functional>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace game {

// Which pooled sprite-flight template flies: made for icons starting in the UI or the world.
enum class FlightType { Default = 0, FromUI = 1, FromWorld = 2 };

// One sprite flight as its caller asks for it.
struct SpriteFlightData {
    using Callback = std::function<void()>;

    engine::Vector3 targetPosition;
    engine::Vector3 spawnPosition;
    std::string sprite;  // the sprite's address
    int solidAmount = 1;
    Callback onImpact;
    Callback onEnd;
    Callback onFirstImpact;
    float spread = 0.0f;
    std::string spawnSound;
    std::string countSound;
    FlightType flightType = FlightType::Default;
    bool hasSizeOverLifeTimeCurve = false;
    engine::AnimationCurve sizeOverLifeTimeCurve;
    // Below 0 leaves the flight's current start size.
    float size = -1.0f;

    // The settings both makers take besides the amount.
    struct Shape {
        engine::Vector3 spawnPosition;
        engine::Vector3 targetPosition;
        std::string sprite;
        FlightType flightType = FlightType::Default;
        Callback onFirstImpact;
        Callback onImpact;
        Callback onEnd;
        std::string spawnSound;
        std::string countSound;
        float size = -1.0f;
        const engine::AnimationCurve* sizeOverLifeTimeCurve = nullptr;
    };
    // `solidAmount` clamped to [1, maxParticles]; spread = solidAmount / maxParticles.
    static SpriteFlightData WithSolidAmount(Shape shape, int solidAmount, int maxParticles);
    // minParticles + round-half-even(maxParticles x normalizedAmount) icons, not clamped;
    // spread = that / maxParticles.
    static SpriteFlightData WithNormalizedAmount(Shape shape, float normalizedAmount,
                                                 int minParticles, int maxParticles);
};

// The scene's sprite flights as every layer reaches them; the effects layer installs the
// flier. Without one (no scene flight pool) nothing flies.
class SpriteFlights {
public:
    using Flier = void (*)(const SpriteFlightData& data);
    static void Show(const SpriteFlightData& data);
    static void SetFlier(Flier flier);
};

}  // namespace game

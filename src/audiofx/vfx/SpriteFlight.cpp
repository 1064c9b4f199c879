/*
 * Fits a pooled flight with the caller's sprite, spread, size and curve, then launches it with the
 * caller's callbacks. Show applies the look before Create, so the flight starts with it.
 * StartInWorld prepares data for Show by turning a world spawn point into a UI one.
 */
#include "audiofx/vfx/SpriteFlight.h"

#include <memory>

#include "audiofx/vfx/FlightPool.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void SpriteFlight::Describe(engine::Schema<SpriteFlight>& s) {
    s.Base<ParticleFlight>();
    s.Field("flightType", &SpriteFlight::flightType);
}

void SpriteFlight::Show(const SpriteFlightData& data) {
    FlightPool* pool = FlightPool::Current();
    auto* flight = pool == nullptr ? nullptr
                                   : pool->Take<SpriteFlight>(std::function<bool(SpriteFlight&)>(
                                         [&data](SpriteFlight& candidate) {
                                             // Flights of several types share the pool, so the
                                             // type must match as well as the class.
                                             return candidate.flightType == data.flightType;
                                         }));
    if (flight == nullptr) {
        // Nothing can fly: whoever waits for the flight's end is not left waiting.
        engine::log::Warning(pool == nullptr ? "SpriteFlight: no flight pool in the scene"
                                             : "SpriteFlight: no flight of the asked type");
        // Only the end callback runs here; the impact callbacks stay silent because nothing lands.
        if (data.onEnd) {
            data.onEnd();
        }
        return;
    }
    // Without a target system the look is skipped, but the flight is still created and given its
    // callbacks.
    if (engine::ParticleSystem* system = flight->targetSystem.Get()) {
        // An empty sprite name passes null instead of skipping the call, unlike size and curve,
        // which are left alone when not given.
        system->SetSprite(0, data.sprite.empty() ? nullptr
                                                 : std::make_shared<const engine::Sprite>(
                                                       engine::Sprite{data.sprite, {}, 100.0f}));
        system->SetShape({SPREAD_SCALE * data.spread});
        // Negative means not given, as with the -1 that StartInWorld passes; zero counts as a real
        // size.
        if (data.size >= 0.0f) {
            engine::ParticleMainSettings main = system->Main();
            main.startSize = engine::MinMaxValue::Constant(data.size);
            system->SetMain(main);
        }
        if (data.hasSizeOverLifeTimeCurve) {
            system->SetSizeOverLifetime({true, data.sizeOverLifeTimeCurve, 1.0f});
        }
    }
    flight->Create(data.spawnPosition, data.targetPosition, data.solidAmount, data.onFirstImpact,
                   data.onImpact, data.onEnd, data.spawnSound, data.countSound);
}

SpriteFlightData StartInWorld(const SpriteFlightData& data, const IUIManager& uiManager) {
    constexpr int kMaxParticles = 100;
    // Filled by position, so the values must follow the order in which Shape declares its fields;
    // neighbours of the same type, such as the two sounds, could be swapped without a compile
    // error.
    SpriteFlightData::Shape shape{
        uiManager.ConvertWorldToUISpace(data.spawnPosition).clampedUiPosition,
        data.targetPosition,
        data.sprite,
        data.flightType,
        {},
        data.onImpact,
        data.onEnd,
        data.spawnSound,
        data.countSound,
        -1.0f,
        nullptr};
    return SpriteFlightData::WithSolidAmount(std::move(shape), data.solidAmount, kMaxParticles);
}

}  // namespace game

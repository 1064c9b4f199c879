#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class IConfigsService;
class ISpriteFlight;

// One burst of a flight sequence: sprites of a resource flying to a target, which may punch
// when the burst ends.
struct UISpriteFlightData {
    engine::Ref<engine::RectTransform> target;
    std::string resourceKey;
    int spritesAmount = 1;
    float spritesSize = -1.0f;
    bool isAnimatingTargetOnEnd = false;
    float targetScaleMultiplier = 0.0f;
    float targetScaleDuration = 0.0f;
    int targetVibrato = 0;
    engine::Ref<engine::ParticleSystem> UIParticle;  // optional, played at the start

    static void Describe(engine::Schema<UISpriteFlightData>& s);
};

// A staged burst of sprite flights from one point to several targets, for widgets that need
// one; every entry is authored on the component.
class UISpriteFlightSequence : public engine::Component, public engine::IInjectable {
public:
    float startDelay = 0.0f;  // seconds of real time
    std::vector<UISpriteFlightData> sequenceData;

    static void Describe(engine::Schema<UISpriteFlightSequence>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ISpriteFlight& spriteFlight);

    // Waits startDelay, then starts every entry's burst in order. An entry whose key is not a
    // configured resource, or without a target, is logged and skipped.
    engine::Task<void> Play(engine::Vector3 startPosition);

private:
    void Fly(const UISpriteFlightData& entry, const engine::Vector3& start);

    IConfigsService* configsService_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
};

}  // namespace game

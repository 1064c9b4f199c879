/*
 * Launches a set of sprite flights from one point to targets in the interface after a shared
 * delay. Play waits, then hands each entry of sequenceData to Fly, which resolves the resource and
 * the target, builds the flight and gives it to the injected sprite flight service. An entry that
 * cannot be resolved is logged and skipped without stopping the others. Construct has to run
 * before Play, since Fly uses both services unchecked.
 */
#include "ui/hud/UISpriteFlightSequence.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"

namespace game {
namespace {

constexpr int kMaxParticles = 100;

}  // namespace

void UISpriteFlightData::Describe(engine::Schema<UISpriteFlightData>& s) {
    s.Field("target", &UISpriteFlightData::target);
    s.Field("resourceKey", &UISpriteFlightData::resourceKey);
    s.Field("spritesAmount", &UISpriteFlightData::spritesAmount);
    s.Field("spritesSize", &UISpriteFlightData::spritesSize);
    s.Field("isAnimatingTargetOnEnd", &UISpriteFlightData::isAnimatingTargetOnEnd);
    s.Field("targetScaleMultiplier", &UISpriteFlightData::targetScaleMultiplier);
    s.Field("targetScaleDuration", &UISpriteFlightData::targetScaleDuration);
    s.Field("targetVibrato", &UISpriteFlightData::targetVibrato);
    s.Field("UIParticle", &UISpriteFlightData::UIParticle);
}

void UISpriteFlightSequence::Describe(engine::Schema<UISpriteFlightSequence>& s) {
    s.Field("startDelay", &UISpriteFlightSequence::startDelay);
    s.Field("sequenceData", &UISpriteFlightSequence::sequenceData);
}

void UISpriteFlightSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &UISpriteFlightSequence::Construct);
}

void UISpriteFlightSequence::Construct(IConfigsService& configsService,
                                       ISpriteFlight& spriteFlight) {
    configsService_ = &configsService;
    spriteFlight_ = &spriteFlight;
}

// The position is taken by value because the coroutine is suspended during the delay, when a
// caller's temporary could already be gone.
engine::Task<void> UISpriteFlightSequence::Play(engine::Vector3 startPosition) {
    // The watch is taken before the wait and lives in the coroutine, so it can be asked afterwards
    // without touching a component that may have been destroyed.
    const engine::LifetimeWatch alive = Watch();
    co_await engine::DelayRealtime(startDelay);
    if (alive.Expired()) {
        co_return;
    }
    // There is no wait between entries, so all flights are launched in the same step and one check
    // of the watch is enough.
    for (const UISpriteFlightData& entry : sequenceData) {
        Fly(entry, startPosition);
    }
}

void UISpriteFlightSequence::Fly(const UISpriteFlightData& entry, const engine::Vector3& start) {
    const auto database = configsService_->Database();
    // A null config stays null through the cast, so the test below covers an unknown key, a
    // missing database and a config of another type.
    const auto* config = dynamic_cast<const ResourceConfig*>(
        database != nullptr ? database->FindResourceConfig(entry.resourceKey) : nullptr);
    engine::RectTransform* target = entry.target.Get();
    if (config == nullptr || target == nullptr) {
        engine::log::Error("[UISpriteFlightSequence] " + Name() + ": the entry of \"" +
                           entry.resourceKey + "\" has no resource or no target; it flies nothing");
        return;
    }
    SpriteFlightData::Shape shape;
    shape.sprite = config->sprite;
    shape.flightType = FlightType::FromUI;
    shape.spawnSound = config->spawnSpriteSound;
    shape.spawnPosition = start;
    // The target's position is read once, at launch.
    shape.targetPosition = target->Position();
    shape.size = entry.spritesSize;
    shape.countSound = config->countSoundSE;
    SpriteFlightData flight =
        SpriteFlightData::WithSolidAmount(std::move(shape), entry.spritesAmount, kMaxParticles);
    if (entry.isAnimatingTargetOnEnd) {
        // The punch settings are copied because the callback runs later and must not depend on the
        // entry. The target is held as a Ref and looked up again, as it can disappear during the
        // flight.
        flight.onEnd = [punched = entry.target, punch = entry.targetScaleMultiplier,
                        duration = entry.targetScaleDuration, vibrato = entry.targetVibrato] {
            engine::RectTransform* live = punched.Get();
            if (live == nullptr) {
                return;
            }
            // Several flights can end on the same target. Restoring the scale and killing the
            // running tween lets each punch start from rest instead of adding to a half-finished
            // one; the target's resting scale is taken to be one.
            live->SetLocalScale(engine::Vector3::one);
            engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(live));
            engine::DoPunchScale(*live, engine::Vector3::one * punch, duration, vibrato, 1.0f)
                .SetEase(engine::Ease::OutSine)
                .SetUpdate(true);
        };
    }
    // The particle effect is optional and is moved to the start point before it plays.
    if (engine::ParticleSystem* particle = entry.UIParticle.Get()) {
        particle->transform()->SetPosition(start);
        particle->Play();
    }
    // The flight is moved away here, so its fields, onEnd included, have to be set before this
    // call.
    spriteFlight_->Show(std::move(flight));
}

}  // namespace game

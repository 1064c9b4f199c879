/*
 * Collects the options of one particle burst into a shared info record through chained setters.
 * Each setter writes straight into that record and returns the same builder, so a later call for
 * the same option wins. The player reads the record once the burst starts, and holds its own
 * builder copy to keep it alive.
 */
#include "audiofx/vfx/ParticleBurstBuilder.h"

#include <utility>

#include "audiofx/vfx/ParticleBurst.h"
#include "engine/random/Random.h"

namespace game {

ParticleBurstBuilder::ParticleBurstBuilder(const engine::Vector3& from, const engine::Vector3& to,
                                           std::shared_ptr<const engine::Sprite> sprite)
    : info_(std::make_shared<ParticleBurstInfo>()) {
    info_->from = from;
    info_->to = to;
    info_->sprite = std::move(sprite);
}

// Needed before playing: the player logs an error and gives up when no instance is set.
ParticleBurstBuilder& ParticleBurstBuilder::SetInstance(ParticleBurst* instance) {
    info_->particleBurst = instance;
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetAmount(int amount) {
    info_->amount = amount;
    return *this;
}

// Drawn once, here, not at play time: (3, 6) gives 3, 4 or 5.
ParticleBurstBuilder& ParticleBurstBuilder::SetAmount(int minInclusive, int maxExclusive) {
    info_->amount = engine::Random::Range(minInclusive, maxExclusive);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetSpeed(float speed) {
    info_->speed = speed;
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetHoldDuration(float delay) {
    info_->holdDuration = delay;
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetShapeScale(const engine::Vector3& shapeScale) {
    info_->shapeScale = shapeScale;
    return *this;
}

// A size of 0 equals the unset value, so the instance then keeps its own size.
ParticleBurstBuilder& ParticleBurstBuilder::SetStartSize(float startSize) {
    info_->startSize = engine::MinMaxValue::Constant(startSize);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetStartSize(float minSize, float maxSize) {
    info_->startSize = engine::MinMaxValue::Between(minSize, maxSize);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetStartSpeed(float startSpeed) {
    info_->startSpeed = engine::MinMaxValue::Constant(startSpeed);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetStartSpeed(float minSpeed, float maxSpeed) {
    info_->startSpeed = engine::MinMaxValue::Between(minSpeed, maxSpeed);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::SetEase(EaseTypeId ease) {
    info_->ease = ease;
    info_->accelerationCurve = {};
    return *this;
}

// Ease type and curve change together, so the custom type is never left without the curve given
// here.
ParticleBurstBuilder& ParticleBurstBuilder::SetEase(const engine::AnimationCurve& curve) {
    info_->ease = EaseTypeId::INTERNAL_Custom;
    info_->accelerationCurve = engine::EaseFromCurve(curve);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::OnStart(ParticleBurstInfo::Callback callback) {
    info_->onStart = std::move(callback);
    return *this;
}

// Runs once for each particle that arrives, whereas the start and complete callbacks run once per
// burst.
ParticleBurstBuilder& ParticleBurstBuilder::OnImpact(ParticleBurstInfo::Callback callback) {
    info_->onImpact = std::move(callback);
    return *this;
}

ParticleBurstBuilder& ParticleBurstBuilder::OnComplete(ParticleBurstInfo::Callback callback) {
    info_->onComplete = std::move(callback);
    return *this;
}

}  // namespace game

#pragma once

#include <memory>

#include "audiofx/vfx/ParticleBurstInfo.h"
#include "engine/math/AnimationCurve.h"

namespace game {

// Adjusts a requested burst in the frame it was asked for; copies share one info, so setters
// chained onto a returned builder land before the burst reads them.
class ParticleBurstBuilder {
public:
    ParticleBurstBuilder(const engine::Vector3& from, const engine::Vector3& to,
                         std::shared_ptr<const engine::Sprite> sprite);

    ParticleBurstBuilder& SetInstance(ParticleBurst* instance);
    ParticleBurstInfo& GetInfo() const { return *info_; }
    ParticleBurstBuilder& SetAmount(int amount);
    // An engine random whole number in [minInclusive, maxExclusive).
    ParticleBurstBuilder& SetAmount(int minInclusive, int maxExclusive);
    ParticleBurstBuilder& SetSpeed(float speed);
    ParticleBurstBuilder& SetHoldDuration(float delay);
    ParticleBurstBuilder& SetShapeScale(const engine::Vector3& shapeScale);
    ParticleBurstBuilder& SetStartSize(float startSize);
    ParticleBurstBuilder& SetStartSize(float minSize, float maxSize);
    ParticleBurstBuilder& SetStartSpeed(float startSpeed);
    ParticleBurstBuilder& SetStartSpeed(float minSpeed, float maxSpeed);
    // A standard ease; drops any custom curve.
    ParticleBurstBuilder& SetEase(EaseTypeId ease);
    ParticleBurstBuilder& SetEase(const engine::AnimationCurve& curve);
    ParticleBurstBuilder& OnStart(ParticleBurstInfo::Callback callback);
    ParticleBurstBuilder& OnImpact(ParticleBurstInfo::Callback callback);
    ParticleBurstBuilder& OnComplete(ParticleBurstInfo::Callback callback);

private:
    std::shared_ptr<ParticleBurstInfo> info_;
};

}  // namespace game

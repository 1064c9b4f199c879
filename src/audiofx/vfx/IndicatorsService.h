/*
 * Declares the service that shows attack telegraphs: a pair of lines between attacker and target,
 * a zone of a given radius at a position, and a line or an arc that goes with an attacker. Each
 * public call hands back a task, so the caller gets its indicator pointers by awaiting it. The
 * pool is the single dependency and the only member, which means overlapping calls share no other
 * state here.
 */
#pragma once

#include <utility>

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"

namespace game {

// Places and starts the telegraphs it takes from the pool; it keeps nothing between calls.
class IndicatorsService final : public IIndicatorsService {
public:
    using Deps = engine::Deps<IIndicatorsPool>;
    using Contracts = engine::Contracts<IIndicatorsService>;

    explicit IndicatorsService(IIndicatorsPool& indicatorsPool) : indicatorsPool_(indicatorsPool) {}

    // The one display call without an asset reference, and the one that yields two indicators.
    engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>> DisplayTargetLineIndicator(
        engine::Transform& attacker, engine::Transform& target, float chargeTime) override;
    // Takes a fixed position instead of a transform, and separate grow and stay times where the
    // others take one charge time.
    engine::Task<DamageZoneIndicator*> DisplayRadiusIndicator(const AssetReference& assetRef,
                                                              const engine::Vector3& position,
                                                              float radius, float growTime,
                                                              float stayDuration,
                                                              IDamageable* owner) override;
    engine::Task<DamageLineIndicator*> DisplayLineIndicator(const AssetReference& assetRef,
                                                            engine::Transform& attacker,
                                                            float chargeTime) override;
    engine::Task<DamageArcIndicator*> DisplayArcIndicator(const AssetReference& assetRef,
                                                          engine::Transform& attacker,
                                                          float chargeTime) override;

private:
    // The coroutines hold the transforms weakly: either may be gone once a take finishes.
    engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>> TargetLine(
        engine::Ref<engine::Transform> attacker, engine::Ref<engine::Transform> target,
        float chargeTime);
    // Receives the take as a task that may still be pending, so one body can serve different
    // indicator types.
    template <typename Indicator>
    engine::Task<Indicator*> Attached(engine::Task<Indicator*> take,
                                      engine::Ref<engine::Transform> attacker, float chargeTime);

    // Held by reference, so the pool must outlive this service and its running tasks.
    IIndicatorsPool& indicatorsPool_;
};

}  // namespace game

/*
 * Maps each kind of indicator to a typed take from the asset-backed base. The radius, line, shadow
 * and arc takes use the caller's asset reference, while the target arrow and target line use fixed
 * names. LoadResources warms the base up by fixed names too.
 */
#include "audiofx/vfx/IndicatorsPool.h"

#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "engine/tasks/WhenAll.h"

namespace game {

// The qualified call matters: a plain Put would resolve to this override and recurse without end.
void IndicatorsPool::Put(engine::Component* itemToPool) {
    AbstractPoolV2::Put(itemToPool);
}

void IndicatorsPool::Put(std::vector<engine::Component*>& items) {
    AbstractPoolV2::Put(items);
}

engine::Task<DamageZoneIndicator*> IndicatorsPool::TakeRadiusIndicator(
    const AssetReference& assetRef) {
    return Take<DamageZoneIndicator>(assetRef);
}

engine::Task<DamageLineIndicator*> IndicatorsPool::TakeDamageLineIndicator(
    const AssetReference& assetRef) {
    return Take<DamageLineIndicator>(assetRef);
}

engine::Task<ShadowIndicator*> IndicatorsPool::TakeShadowIndicator(const AssetReference& assetRef) {
    return Take<ShadowIndicator>(assetRef);
}

engine::Task<DamageLineIndicator*> IndicatorsPool::TakeTargetArrowIndicator() {
    // The key is a constant, so callers cannot choose another template here.
    return Take<DamageLineIndicator>(std::string(kTargetArrow));
}

engine::Task<DamageLineIndicator*> IndicatorsPool::TakeTargetLineIndicator() {
    return Take<DamageLineIndicator>(std::string(kTargetLine));
}

engine::Task<DamageArcIndicator*> IndicatorsPool::TakeArcIndicator(const AssetReference& assetRef) {
    return Take<DamageArcIndicator>(assetRef);
}

engine::Task<void> IndicatorsPool::LoadResources() {
    // Awaited alone: the other four start after the zone copy is made, and are then awaited
    // together.
    co_await Populate<DamageZoneIndicator>(std::string(kZoneIndicator), 1);
    co_await engine::WhenAll(Populate<DamageLineIndicator>(std::string(kTargetLine)),
                             Populate<DamageLineIndicator>(std::string(kRadiusShadow)),
                             Populate<DamageLineIndicator>(std::string(kTargetArrow)),
                             Populate<DamageArcIndicator>(std::string(kArc)));
}

}  // namespace game

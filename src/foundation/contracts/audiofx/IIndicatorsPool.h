#pragma once

#include <vector>

#include "engine/tasks/Task.h"

namespace engine {
class Component;
}

namespace game {

class AssetReference;
class DamageArcIndicator;
class DamageLineIndicator;
class DamageZoneIndicator;
class ShadowIndicator;

// The pooled attack telegraphs of the run. Takes give an active indicator, reused when a free
// one of that template is parked, else made; a missing template gives null (logged) for that
// take only. Indicators come back through Put, which parks them inactive.
class IIndicatorsPool {
public:
    virtual ~IIndicatorsPool() = default;
    virtual void Put(engine::Component* itemToPool) = 0;
    // Last to first; the list is emptied.
    virtual void Put(std::vector<engine::Component*>& items) = 0;
    virtual engine::Task<DamageZoneIndicator*> TakeRadiusIndicator(
        const AssetReference& assetRef) = 0;
    virtual engine::Task<DamageLineIndicator*> TakeDamageLineIndicator(
        const AssetReference& assetRef) = 0;
    virtual engine::Task<ShadowIndicator*> TakeShadowIndicator(const AssetReference& assetRef) = 0;
    // From "Indicator_Incoming_Arrow".
    virtual engine::Task<DamageLineIndicator*> TakeTargetArrowIndicator() = 0;
    // From "Indicator_Line".
    virtual engine::Task<DamageLineIndicator*> TakeTargetLineIndicator() = 0;
    virtual engine::Task<DamageArcIndicator*> TakeArcIndicator(const AssetReference& assetRef) = 0;
};

}  // namespace game

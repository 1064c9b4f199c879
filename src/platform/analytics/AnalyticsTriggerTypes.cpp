/*
 * Adds the two trigger components to the type registry, each under its own class name as text, so
 * that name can identify it.
 */
#include "platform/analytics/AnalyticsTriggerTypes.h"

#include "platform/analytics/GatesDestroyedAnalyticsTrigger.h"
#include "platform/analytics/HarvestToolIntroAnalyticsTrigger.h"

namespace game {

void RegisterAnalyticsTriggerTypes(engine::TypeRegistry& types) {
    types.Register<GatesDestroyedAnalyticsTrigger>("GatesDestroyedAnalyticsTrigger");
    types.Register<HarvestToolIntroAnalyticsTrigger>("HarvestToolIntroAnalyticsTrigger");
}

}  // namespace game

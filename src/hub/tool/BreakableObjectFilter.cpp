/*
 * Shows the breakable objects of one tool level on the current map. Setup asks the world objects
 * service for the entries, drops those that look alike and fills one pooled cell for each that
 * remains; with no entries it hides its own game object.
 */
#include "hub/tool/BreakableObjectFilter.h"

#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/tool/BreakableObjectCell.h"
#include "hub/tool/BreakableObjects.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

void BreakableObjectFilter::Describe(engine::Schema<BreakableObjectFilter>& s) {
    s.Field("objectPool", &BreakableObjectFilter::objectPool);
}

void BreakableObjectFilter::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BreakableObjectFilter::Construct);
}

void BreakableObjectFilter::Construct(IWorldObjectsService& worldObjectsService,
                                      MapTypeProvider& mapTypeProvider) {
    worldObjectsService_ = &worldObjectsService;
    mapTypeProvider_ = &mapTypeProvider;
}

void BreakableObjectFilter::Setup(int weaponLevel, bool animate) {
    // Construct sets both services together, so testing this one covers the map type provider too.
    const std::vector<const DestructibleData*> entries =
        worldObjectsService_ != nullptr ? worldObjectsService_->GetLocationDestructiblesForLevel(
                                              mapTypeProvider_->MapType(), weaponLevel)
                                        : std::vector<const DestructibleData*>{};
    if (entries.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    GameObjectPool* pool = objectPool.Get();
    if (pool == nullptr) {
        return;
    }
    // The previous call's cells are disabled first, so a shorter list leaves no old ones behind.
    pool->DisableAll(true);
    int index = 0;
    for (const DestructibleData* entry : breakable_objects::DistinctByIcon(entries)) {
        // The index advances only when the pool gives a cell, so the pop-in delays have no gaps.
        if (auto* cell = pool->Take<BreakableObjectCell>()) {
            cell->Setup(*entry, false, index++, animate);
        }
    }
}

}  // namespace game

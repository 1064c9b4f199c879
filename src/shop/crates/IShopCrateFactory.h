#pragma once

#include "config/records/CrateType.h"
#include "engine/tasks/Task.h"

namespace game {

class CrateView;

// Makes the crate model of a crate kind for the crate-opening dialog.
class IShopCrateFactory {
public:
    virtual ~IShopCrateFactory() = default;
    // A new model, not parented (the caller places it), once its template is loaded; null when
    // the kind has none. A failed load fails the task.
    virtual engine::Task<CrateView*> CreateCrate(CrateType type) = 0;
};

}  // namespace game

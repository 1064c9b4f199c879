#pragma once

#include "config/records/CrateType.h"

namespace game {

class CrateView;

// Makes the crate model of a crate kind for the crate-opening dialog.
class IShopCrateFactory {
public:
    virtual ~IShopCrateFactory() = default;
    // A new model, not parented (the caller places it); null when the kind has none.
    virtual CrateView* CreateCrate(CrateType type) = 0;
};

}  // namespace game

#pragma once

#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// One store product.
class StoreProductConfig : public engine::NamedAsset {
public:
    StoreProductTypeId type{};

    static void Describe(engine::Schema<StoreProductConfig>& s);
};

}  // namespace game

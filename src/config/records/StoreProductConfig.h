#pragma once

#include "config/balance/StoreProductTypeId.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// One store product.
class StoreProductConfig : public engine::NamedAsset {
public:
    StoreProductTypeId type{};

    static void Describe(engine::Schema<StoreProductConfig>& s);
};

}  // namespace game

#pragma once

#include <string>

#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// The analytics source every grant of a product carries.
namespace ProductSource {

// "shop_unknown", logged, for a product without one.
std::string GetSource(StoreProductTypeId type);

}  // namespace ProductSource
}  // namespace game

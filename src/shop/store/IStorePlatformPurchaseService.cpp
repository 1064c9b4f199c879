/*
 * Gives the purchase interface's virtual destructor its single out-of-line definition.
 */
#include "shop/store/IStorePlatformPurchaseService.h"

namespace game {

IStorePlatformPurchaseService::~IStorePlatformPurchaseService() = default;

}  // namespace game

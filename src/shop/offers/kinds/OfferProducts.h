#pragma once

#include <memory>
#include <vector>

namespace game {

class IOfferInfoService;
class IStoreFacade;
class StoreProductConfig;
enum class OfferTypeId : int;

// The kind's first product; null, logged, when its record names none or the store has no
// configuration of it, so the kind is not displayed.
std::shared_ptr<const StoreProductConfig> RequiredOfferProduct(IOfferInfoService& info,
                                                               OfferTypeId kind);

// The kind's products in configured order that the store does not report as bought.
std::vector<std::shared_ptr<const StoreProductConfig>> UnboughtOfferProducts(
    IOfferInfoService& info, IStoreFacade& store, OfferTypeId kind);

}  // namespace game

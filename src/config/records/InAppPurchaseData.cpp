/*
 * Registers the private fields by name; as a static member, Describe may take their addresses. No
 * Base call is needed, since the interface holds no data.
 */
#include "config/records/InAppPurchaseData.h"

namespace game {

void InAppPurchaseData::Describe(engine::Schema<InAppPurchaseData>& s) {
    s.Field("name", &InAppPurchaseData::name_);
    s.Field("identifier", &InAppPurchaseData::identifier_);
    s.Field("productType", &InAppPurchaseData::productType_);
    s.Field("debugPrice", &InAppPurchaseData::debugPrice_);
}

}  // namespace game

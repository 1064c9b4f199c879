#pragma once

#include <string>

#include "config/records/IIAPPurchaseData.h"
#include "engine/schema/Schema.h"

namespace game {

// The base of the product configurations of the shop's packs: read by field name, read-only
// afterwards.
class InAppPurchaseData : public IIAPPurchaseData {
public:
    static void Describe(engine::Schema<InAppPurchaseData>& s);

    const std::string& Name() const override { return name_; }
    const std::string& Identifier() const override { return identifier_; }
    StoreProductKind ProductType() const override { return productType_; }
    float DebugPrice() const override { return debugPrice_; }

private:
    std::string name_;
    std::string identifier_;
    StoreProductKind productType_ = StoreProductKind::Consumable;
    float debugPrice_ = 0.0F;
};

}  // namespace game

/*
 * Describes shop offers to the schema and answers two questions about them: which products an
 * offer sells and which family its kind belongs to. The product methods let
 * hasMultipleProductTypes choose between the single product and the list. The family tests go by
 * the kind's number, except the sandwich test, which goes by its name, so both depend on the
 * EnumInfo table of OfferTypeId.
 */
#include "config/records/OfferConfig.h"

namespace game {

namespace {

// Both ends count as inside: for the range 1 to 3, kind 3 passes and kind 4 does not. The
// comparison uses plain numbers because the enumeration does not name every kind.
bool KindBetween(OfferTypeId kind, int first, int last) {
    const int value = static_cast<int>(kind);
    return value >= first && value <= last;
}

}  // namespace

void EnhancerOfferSetup::Describe(engine::Schema<EnhancerOfferSetup>& s) {
    s.Field("unlockState", &EnhancerOfferSetup::unlockState);
    s.Field("icon", &EnhancerOfferSetup::icon);
    s.Field("background", &EnhancerOfferSetup::background);
}

void ExpeditionOfferSetup::Describe(engine::Schema<ExpeditionOfferSetup>& s) {
    s.Field("icon", &ExpeditionOfferSetup::icon);
    s.Field("background", &ExpeditionOfferSetup::background);
    s.Field("requiresExpeditionZone", &ExpeditionOfferSetup::requiresExpeditionZone);
}

void WeeklyOfferSetup::Describe(engine::Schema<WeeklyOfferSetup>& s) {
    s.Field("viewPrefab", &WeeklyOfferSetup::viewPrefab);
}

std::vector<StoreProductTypeId> OfferConfig::ProductTypes() const {
    if (hasMultipleProductTypes) {
        return storeProductTypes;
    }
    return {storeProductType};
}

StoreProductTypeId OfferConfig::FirstProductType() const {
    if (hasMultipleProductTypes) {
        // The flag can be set while the list is empty, and front() on an empty vector is
        // undefined, so that case yields Unknown.
        return storeProductTypes.empty() ? StoreProductTypeId::Unknown : storeProductTypes.front();
    }
    return storeProductType;
}

bool OfferConfig::IsEnhancerOffer() const {
    return KindBetween(offerType, 1, 3);
}

bool OfferConfig::IsExpeditionOffer() const {
    // The range relies on the expedition kinds staying consecutive; a new one numbered 47 would
    // need its own test here.
    return KindBetween(offerType, 26, 31);
}

bool OfferConfig::IsWeeklyOffer() const {
    return KindBetween(offerType, 35, 38);
}

bool OfferConfig::IsSandwichOffer() const {
    // Searches the kind's text, case-sensitively, so 44, "Sandwich_ExpeditionGoldKey", passes.
    // Renaming a table entry can therefore change the answer.
    return EnumText(offerType).find("Sandwich") != std::string::npos;
}

void SandwichOfferVisualsData::Describe(engine::Schema<SandwichOfferVisualsData>& s) {
    s.Field("rarityTypeId", &SandwichOfferVisualsData::rarityTypeId);
    s.Field("backgroundSprite", &SandwichOfferVisualsData::backgroundSprite);
}

void SandwichOfferSetup::Describe(engine::Schema<SandwichOfferSetup>& s) {
    s.Field("visualsData", &SandwichOfferSetup::visualsData);
}

void OfferConfig::Describe(engine::Schema<OfferConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("offerType", &OfferConfig::offerType);
    s.Field("storeProductType", &OfferConfig::storeProductType);
    s.Field("hasPurchaseLimit", &OfferConfig::hasPurchaseLimit);
    s.Field("maxPurchaseLimit", &OfferConfig::maxPurchaseLimit);
    s.Field("isLimitedOffer", &OfferConfig::isLimitedOffer);
    s.Field("duration", &OfferConfig::duration);
    s.Field("isExpandableOffer", &OfferConfig::isExpandableOffer);
    s.Field("expandableOfferPrefab", &OfferConfig::expandableOfferPrefab);
    s.Field("enhancerSetup", &OfferConfig::enhancerSetup);
    s.Field("expeditionSetup", &OfferConfig::expeditionSetup);
    s.Field("weeklyOfferSetup", &OfferConfig::weeklyOfferSetup);
    s.Field("sandwichOfferSetup", &OfferConfig::sandwichOfferSetup);
    s.Field("hasMultipleProductTypes", &OfferConfig::hasMultipleProductTypes);
    s.Field("storeProductTypes", &OfferConfig::storeProductTypes);
}

}  // namespace game

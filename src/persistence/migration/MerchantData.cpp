/*
 * Gives the old merchant record its save type, created on first use and shared after that, and the
 * stored names that tie its members to a document.
 */
#include "persistence/migration/MerchantData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

const SaveRecordType& MerchantData::Type() {
    static const SaveRecordTypeOf<MerchantData> type("MerchantData");
    return type;
}

void MerchantData::Describe(engine::Schema<MerchantData>& s) {
    s.Field("lastRefreshUnix", &MerchantData::lastRefreshUnix);
    s.Field("currentVersion", &MerchantData::currentVersion);
    s.Field("isNew", &MerchantData::isNew);
    s.Field("offerData", &MerchantData::offerData);
}

const SaveRecordType& MerchantData::RecordType() const {
    return Type();
}

}  // namespace game

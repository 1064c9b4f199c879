#pragma once

#include <cstdint>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

// The merchant record of older versions; its content now lives in ShopSaveData.
class MerchantData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<MerchantData>& s);

    std::int64_t lastRefreshUnix = 0;
    int currentVersion = 0;
    bool isNew = false;
    std::vector<MerchantOfferData> offerData;
};

}  // namespace game

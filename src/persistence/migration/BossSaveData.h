#pragma once

#include <cstdint>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/BossRecords.h"

namespace game {

// The boss record of older versions; its content now lives in ExpeditionsSaveData.
class BossSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<BossSaveData>& s);

    std::int64_t lastTicketResetTime = 0;
    std::vector<GrantedLimitedRewards> grantedLimitedRewards;
    std::vector<BossStatistics> bossStatistics;
};

}  // namespace game

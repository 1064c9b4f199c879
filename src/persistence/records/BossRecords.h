#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/balance/EnemyType.h"
#include "config/balance/QualityGrade.h"
#include "config/balance/ResourceData.h"
#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// Kill count and sticker state of one boss. A record read from a document starts as the
// constructor would make it from absent values.
struct BossStatistics {
    EnemyType enemyType{};
    int killsCount = 0;
    bool isNew = true;

    BossStatistics() = default;
    BossStatistics(EnemyType enemyType, int killsCount)
        : enemyType(enemyType), killsCount(killsCount) {}

    static void Describe(engine::Schema<BossStatistics>& s);
};

struct EquipmentData {
    NullableText configId;
    QualityGrade quality;

    EquipmentData() = default;
    EquipmentData(std::string configId, QualityGrade quality)
        : configId(std::move(configId)), quality(quality) {}

    friend bool operator==(const EquipmentData& a, const EquipmentData& b) {
        return a.configId == b.configId && a.quality == b.quality;
    }
    static void Describe(engine::Schema<EquipmentData>& s);
};

// Limited boss rewards already granted for one boss.
struct GrantedLimitedRewards {
    EnemyType enemyType{};
    std::vector<ResourceData> grantedResources;
    std::vector<EquipmentData> grantedEquipment;

    GrantedLimitedRewards() = default;
    explicit GrantedLimitedRewards(EnemyType enemyType) : enemyType(enemyType) {}

    static void Describe(engine::Schema<GrantedLimitedRewards>& s);
};

}  // namespace game

/*
 * Maps the boss and equipment structs to stored field names; GrantedLimitedRewards keeps a list of
 * EquipmentData, so a change to the equipment fields reaches the granted rewards as well.
 */
#include "persistence/records/BossRecords.h"

namespace game {

void BossStatistics::Describe(engine::Schema<BossStatistics>& s) {
    s.Field("enemyType", &BossStatistics::enemyType);
    s.Field("killsCount", &BossStatistics::killsCount);
    s.Field("isNew", &BossStatistics::isNew);
}

void EquipmentData::Describe(engine::Schema<EquipmentData>& s) {
    s.Field("configId", &EquipmentData::configId);
    s.Field("quality", &EquipmentData::quality);
}

void GrantedLimitedRewards::Describe(engine::Schema<GrantedLimitedRewards>& s) {
    s.Field("enemyType", &GrantedLimitedRewards::enemyType);
    s.Field("grantedResources", &GrantedLimitedRewards::grantedResources);
    s.Field("grantedEquipment", &GrantedLimitedRewards::grantedEquipment);
}

}  // namespace game

/*
 * Lists the stored fields of the hub's timed actions, producer jobs, repairs, conversions and
 * weapon upgrades. ActionData is the shared building block: the repair, conversion and upgrade
 * records embed it as an optional, so a field added to it appears in their stored form too.
 */
#include "persistence/records/HubActionRecords.h"

namespace game {

void ActionData::Describe(engine::Schema<ActionData>& s) {
    s.Field("buildingId", &ActionData::buildingId);
    s.Field("startTime", &ActionData::startTime);
    s.Field("isCompleted", &ActionData::isCompleted);
}

// The id is stored although operator== ignores it, so two jobs that compare equal can still belong
// to different producers.
void ProduceData::Describe(engine::Schema<ProduceData>& s) {
    s.Field("id", &ProduceData::id);
    s.Field("produceResourcesKeys", &ProduceData::produceResourcesKeys);
    s.Field("startTime", &ProduceData::startTime);
}

// placedResources is stored beside the optional action, so resources can be on record while no
// action exists.
void RepairableBuildingData::Describe(engine::Schema<RepairableBuildingData>& s) {
    s.Field("buildingId", &RepairableBuildingData::buildingId);
    s.Field("actionData", &RepairableBuildingData::actionData);
    s.Field("isInProgress", &RepairableBuildingData::isInProgress);
    s.Field("placedResources", &RepairableBuildingData::placedResources);
}

void ResourceConversionActionData::Describe(engine::Schema<ResourceConversionActionData>& s) {
    s.Field("convertResourceKey", &ResourceConversionActionData::convertResourceKey);
    s.Field("amount", &ResourceConversionActionData::amount);
    s.Field("actionData", &ResourceConversionActionData::actionData);
}

void WeaponActionData::Describe(engine::Schema<WeaponActionData>& s) {
    s.Field("weaponId", &WeaponActionData::weaponId);
    s.Field("actionData", &WeaponActionData::actionData);
}

}  // namespace game

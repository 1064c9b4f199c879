/*
 * Names the weights, opening times and contents of the gamble chests for the schema that reads the
 * remote JSON. Each setting is a flat member per colour, so a new colour or a new kind of content
 * needs one entry here for every member added to the record.
 */
#include "config/remote/WorldGambleChestRemoteData.h"

#include "engine/schema/MemberField.h"

namespace game {

void WorldGambleChestRemoteData::Describe(engine::Schema<WorldGambleChestRemoteData>& schema) {
    // Weights work against each other: raising green alone from 40 to 80 makes the total 140 and
    // lowers orange's share from 10% to about 7%.
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, greenChestWeight);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, blueChestWeight);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, purpleChestWeight);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, orangeChestWeight);
    // Each duration is read separately, so JSON with only the orange one leaves the other three as
    // they were.
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, greenChestOpenDuration);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, blueChestOpenDuration);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, purpleChestOpenDuration);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, orangeChestOpenDuration);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, greenChestScrapAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, blueChestScrapAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, purpleChestScrapAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, orangeChestScrapAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, greenChestEquipmentAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, blueChestEquipmentAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, purpleChestEquipmentAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, orangeChestEquipmentAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, greenChestGemsAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, blueChestGemsAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, purpleChestGemsAmount);
    CONFIG_MEMBER(schema, WorldGambleChestRemoteData, orangeChestGemsAmount);
}

}  // namespace game

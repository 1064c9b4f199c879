/*
 * Holds the default odds, opening times and contents of the world gamble chests, which the remote
 * configuration can change one by one.
 */
#pragma once

#include "engine/schema/Schema.h"

namespace game {

// Roll weights, opening times and contents of the four colours of world gamble chests.
struct WorldGambleChestRemoteData {
    // The default weights add up to 100, so each equals its percentage of the total: 40 for green,
    // 10 for orange.
    int greenChestWeight = 40;
    int blueChestWeight = 30;
    int purpleChestWeight = 20;
    int orangeChestWeight = 10;
    // The default opening time grows with each colour, from 30 for green to 600 for orange.
    int greenChestOpenDuration = 30;
    int blueChestOpenDuration = 120;
    int purpleChestOpenDuration = 300;
    int orangeChestOpenDuration = 600;
    int greenChestScrapAmount = 3;
    int blueChestScrapAmount = 4;
    int purpleChestScrapAmount = 5;
    int orangeChestScrapAmount = 6;
    int greenChestEquipmentAmount = 1;
    int blueChestEquipmentAmount = 1;
    int purpleChestEquipmentAmount = 2;
    int orangeChestEquipmentAmount = 2;
    // Green chests hold no gems by default.
    int greenChestGemsAmount = 0;
    int blueChestGemsAmount = 3;
    int purpleChestGemsAmount = 5;
    int orangeChestGemsAmount = 10;

    static void Describe(engine::Schema<WorldGambleChestRemoteData>& schema);
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "tests/support/HarvestRuns.h"

// The camp's story at its last steps, shared by the scene test and the app's run: a player with
// every step before them done, and the expedition levels won so far.
namespace camp_story_end {

inline constexpr const char* kFuseBoxObjective = "2c6d9e41-7b85-4f0a-b3d2-95e1a8c07f34";
inline constexpr const char* kCircuitPanelObjective = "a93f0b27-5e1c-4d68-8a47-1cb6f2e9d085";
inline constexpr const char* kWaterValveObjective = "3d2fd3ab-1d15-4049-91e2-774897893c51";
inline constexpr const char* kMetalTradeObjective = "a75dfe3a-5bf0-4df8-85fa-c695944496ca";
inline constexpr const char* kMechanicDeliveryObjective = "e35e45f0-9453-4f07-a1d7-8ca2d2c318e6";
inline constexpr const char* kTruckLevelObjective = "9c0fcf08-e783-40ec-98b1-9d8c584f7493";
inline constexpr const char* kDepotRubbleObjective = "ccca9924-51d1-43f2-b0b4-c0a67cb490a7";
inline constexpr const char* kDepotPlanksObjective = "af96234e-8bb7-4ecc-86b3-fafb45b415b6";
inline constexpr const char* kDepotRepairObjective = "e38090af-0f5a-4737-9d02-9d51363ccdd2";
inline constexpr const char* kCisternPumpObjective = "c3a2ac5a-68e4-4851-b41d-55e6078b152c";
inline constexpr const char* kCisternZombiesObjective = "67b0b01b-7d3e-43fe-ad71-ab08b6a70021";
inline constexpr const char* kCurrentZoneObjective = "5b0e7c2a-94d1-4f63-a8e5-3c71d2f90b46";
inline constexpr const char* kExpeditionsObjective = "e7a4f190-2c3b-4d8e-9f56-81b0a6c3d2e7";
inline constexpr const char* kTruckUpgradesObjective = "72a86db4-d197-403d-8a9d-f0bdad0ccfd9";
inline constexpr const char* kTruckBraceletObjective = "ce4474fd-bd0c-4402-98ec-49225874889c";
inline constexpr const char* kLookAroundObjective = "165df328-cc58-47d8-a8c0-8bffe01e5024";
inline constexpr const char* kCourierMetalPartsObjective = "e3bf1e70-d136-40b5-9b9b-d1f344dc6884";
inline constexpr const char* kCampRebuildObjective = "490f30de-1e40-46a2-b098-e65896bf2a96";
inline constexpr const char* kOpenMapObjective = "f08265fd-8c02-40af-9d19-798fa50794bd";
// After the rebuild: the coil winder's mounting plate found, then the winder repaired.
inline constexpr const char* kCoilWinderPlateObjective = "34c5056b-86ba-4180-8d54-6eed080671e5";
inline constexpr const char* kCoilWinderObjective = "d411b46e-f8de-4cb2-909d-059eeeb5169f";
// After the winder: the road gate to the airport opened, then the trip there.
inline constexpr const char* kAirportRoadObjective = "94d06d22-bc90-4eb0-b42d-40c3c596e8be";
inline constexpr const char* kTravelToAirportObjective = "dce989ec-f00d-4971-b065-4e4976cd6a97";

// Every step before them, to the zombie nests.
inline const std::vector<std::string> kStoryToTheNests = {
    harvest_runs::kGarageDoorObjective,     "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
    "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6", "d142e005-b0a6-4394-a99f-3cc34d3d2d11",
    "d2698a0e-77d7-4504-b616-dd8727d606d2", "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e",
    harvest_runs::kShedLockObjective,       "a8ddea24-0830-4be7-834e-84c8ef863377",
    "98925cfd-80c0-4541-8b4b-16fdf2b7d185", "8d81ee44-d100-4a07-bc93-35a1dc664870",
    "3d3e4be7-e130-478d-a034-d42d1423af59", "d8f07483-0fc5-499d-b901-7e8633e9d0ed",
    "e541d990-f998-48c1-a132-a3905d8291fe", "37ffb93b-ae33-4fd8-89b8-0cff8e87eea1",
    "fea9b7a8-588f-4c82-9c35-ec119de94b4e", "86568f5c-4d2e-474f-a5be-e7538743240d"};

// A camp player, past the first lessons, with those steps of the story done.
inline game::GameSaveDataV2 CampPlayerWith(const std::vector<std::string>& done) {
    game::GameSaveDataV2 record = harvest_runs::HubHarvester();
    record.mapsData[game::MapType::CampHub].completedObjectives = done;
    record.completedTutorials.push_back("MovementTutorial");
    return record;
}

// The story done up to the Metal trade: the steps to the nests, then the fuse box, the circuit
// panel and the water valve.
inline std::vector<std::string> StoryToTheMetalTrade() {
    std::vector<std::string> done = kStoryToTheNests;
    done.insert(done.end(), {kFuseBoxObjective, kCircuitPanelObjective, kWaterValveObjective});
    return done;
}

// The story done up to the mechanic's Metal: the Metal traded for too.
inline std::vector<std::string> StoryToTheMechanic() {
    std::vector<std::string> done = StoryToTheMetalTrade();
    done.push_back(kMetalTradeObjective);
    return done;
}

// The story done up to the truck's level: the Metal brought to the mechanic too.
inline std::vector<std::string> StoryToTheTruck() {
    std::vector<std::string> done = StoryToTheMechanic();
    done.push_back(kMechanicDeliveryObjective);
    return done;
}

// The story done up to the supply depot: the truck brought to level 2 too.
inline std::vector<std::string> StoryToTheDepot() {
    std::vector<std::string> done = StoryToTheTruck();
    done.push_back(kTruckLevelObjective);
    return done;
}

// The story done up to the supply depot's planks: its rubble cleared too.
inline std::vector<std::string> StoryToTheDepotsPlanks() {
    std::vector<std::string> done = StoryToTheDepot();
    done.push_back(kDepotRubbleObjective);
    return done;
}

// The story done up to the fuel cisterns: the supply depot's planks and repair too.
inline std::vector<std::string> StoryToTheCisterns() {
    std::vector<std::string> done = StoryToTheDepotsPlanks();
    done.insert(done.end(), {kDepotPlanksObjective, kDepotRepairObjective});
    return done;
}

// The story done up to the levels of the zones: the cisterns' pumping and the zombies it drew
// too.
inline game::GameSaveDataV2 PlayerAtTheLevels() {
    std::vector<std::string> done = StoryToTheCisterns();
    done.insert(done.end(), {kCisternPumpObjective, kCisternZombiesObjective});
    return CampPlayerWith(done);
}

// Every step of the camp's story done, to the camp's rebuild; its repeating steps are passed
// only with every shipped level won and the garage done.
inline game::GameSaveDataV2 PlayerPastTheRebuild() {
    game::GameSaveDataV2 record = PlayerAtTheLevels();
    std::vector<std::string>& done = record.mapsData[game::MapType::CampHub].completedObjectives;
    done.insert(done.end(), {kCurrentZoneObjective, kLookAroundObjective,
                             kCourierMetalPartsObjective, kCampRebuildObjective});
    return record;
}

// Past the rebuild and the look at the map that follows it: the coil winder's steps are next.
inline game::GameSaveDataV2 PlayerPastTheMap() {
    game::GameSaveDataV2 record = PlayerPastTheRebuild();
    record.mapsData[game::MapType::CampHub].completedObjectives.push_back(kOpenMapObjective);
    return record;
}

// That record with these camp steps done as well.
inline game::GameSaveDataV2 AlsoDone(game::GameSaveDataV2 record,
                                     const std::vector<std::string>& steps) {
    std::vector<std::string>& done = record.mapsData[game::MapType::CampHub].completedObjectives;
    done.insert(done.end(), steps.begin(), steps.end());
    return record;
}

// Past the coil winder's repair: the road to the airport is next.
inline game::GameSaveDataV2 PlayerPastTheCoilWinder() {
    return AlsoDone(PlayerPastTheMap(), {kCoilWinderPlateObjective, kCoilWinderObjective});
}

// A garage objective started long ago, so its time is out.
inline game::CarLevelObjectiveData GarageObjectiveWaitedOut(int duration, bool claimed) {
    game::CarLevelObjectiveData objective;
    objective.startTime = "2026/12/01 10:00:00";
    objective.durationInSeconds = duration;
    objective.isClaimed = claimed;
    return objective;
}

// The truck at its first level (index 0), its first garage objective claimed and the second
// waited out, ready to claim.
inline game::GarageSaveData TruckReadyForLevelTwo() {
    game::GarageSaveData garage;
    garage.carLevelData.emplace_back().carLevelObjectiveData = {
        GarageObjectiveWaitedOut(60, true), GarageObjectiveWaitedOut(120, false)};
    return garage;
}

// The truck at level 2 (index 1), both garage objectives of its first level claimed, the next
// not started.
inline game::GarageSaveData TruckAtLevelTwo() {
    game::GarageSaveData garage = TruckReadyForLevelTwo();
    garage.carCurrentLevel = 1;
    garage.carCurrentVisuals = 1;
    garage.carLevelData[0].carLevelObjectiveData[1].isClaimed = true;
    return garage;
}

// Records for the zone's first `levels` levels, those already stored kept, the first `won` of
// them won and played.
inline void WinLevels(game::ExpeditionsSaveData& expeditions, game::ExpeditionZoneName zone,
                      int levels, int won) {
    for (int level = 0; level < levels; ++level) {
        game::ExpeditionLevelSaveData& record =
            expeditions.expeditionsData[game::ExpeditionsDictionary::Key(zone, level)];
        record.zoneName = zone;
        record.levelIndex = level;
        if (level < won) {
            record.playedAtLeastOnce = true;
            record.isCompleted = true;
        }
    }
}

// Every level of every shipped zone won, the records already there kept.
inline game::ExpeditionsSaveData EveryShippedLevelWon(game::ExpeditionsSaveData expeditions = {}) {
    WinLevels(expeditions, game::ExpeditionZoneName::VacationDistrict, 3, 3);
    WinLevels(expeditions, game::ExpeditionZoneName::ShoppingMall, 2, 2);
    WinLevels(expeditions, game::ExpeditionZoneName::TrainCrash, 3, 3);
    return expeditions;
}

// The truck at level 3 (index 2), the garage's last objective claimed: it has none left.
inline game::GarageSaveData GarageWithNothingLeft() {
    game::GarageSaveData garage = TruckAtLevelTwo();
    garage.carCurrentLevel = 2;
    garage.carCurrentVisuals = 2;
    garage.carLevelData.emplace_back().carLevelObjectiveData = {
        GarageObjectiveWaitedOut(300, true)};
    return garage;
}

}  // namespace camp_story_end

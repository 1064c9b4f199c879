#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "expeditions/bosses/ExpeditionBossTokensAnimation.h"
#include "objectives/cinematics/AirportTerminalInvasionCinematic.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/support/CampStoryEnd.h"

// The airport's steps in the order its scene lists them, shared by the scene tests and the
// app's runs that start a player partway through that story.
namespace airport_story {

inline constexpr const char* kTerminalObjective = "3c8e5a71-4d2b-4f96-a0e1-7b5c9d2e6f10";
inline constexpr const char* kFindCourierObjective = "7f6f6a90-f452-472e-ad02-c341e67a2e16";
inline constexpr const char* kCourierZombiesObjective = "6d6a036d-0f22-407b-b5f3-d0ee331aa6f1";
inline constexpr const char* kCourierRescueObjective = "8ca35c77-9ab5-4b56-9367-4d6634d873cc";
inline constexpr const char* kCourierBagsObjective = "a8e2b4fc-77c1-40d5-a00a-ce1c80f83ff5";
inline constexpr const char* kMapPiecesObjective = "376cee21-5b0a-4b7e-b9f8-129ea22845ff";
inline constexpr const char* kPilotMapObjective = "64c75a03-dbf6-459a-9360-10f6a7a0568d";
inline constexpr const char* kTalkToScientistObjective = "4beb7671-7707-4e65-9094-609fcf4817a6";

// The plane's steps after the scientist: its wing's repair unlocks the island, then the flight.
inline constexpr const char* kPlaneWingObjective = "706c7ce8-8e94-4a10-bc1f-af638b92509f";
inline constexpr const char* kFlyToIslandObjective = "941dc377-e480-4c5a-9f6e-937353344669";

inline constexpr const char* kCourierNpc = "a56359b3-2938-497c-ba16-dc57c23fab49";
// The pilot's map pieces, by the ids the game records once they are picked up.
inline const std::vector<std::string> kMapPieces{"01773f81-f908-4778-88b0-e342218e8f37",
                                                 "7ee2f040-56e8-4492-86ed-1e1e19df9076",
                                                 "4b0f5c77-2f1e-4a3d-9c61-8e2d7a5b3f90"};

inline std::vector<std::string> AllSteps() {
    return {kTerminalObjective,      kFindCourierObjective,     kCourierZombiesObjective,
            kCourierRescueObjective, kCourierBagsObjective,     kMapPiecesObjective,
            kPilotMapObjective,      kTalkToScientistObjective, kPlaneWingObjective,
            kFlyToIslandObjective};
}

// Every step listed before the given one, in order: what a save holds done to start there.
inline std::vector<std::string> StepsBefore(const std::string& step) {
    std::vector<std::string> steps = AllSteps();
    steps.erase(std::find(steps.begin(), steps.end(), step), steps.end());
    return steps;
}

// A player past the camp's whole story who opened the road and travelled to the airport, where
// the game starts. Anyone who reaches the airport is that far: short of the camp's garage door,
// for one, the HUD's map button would open the map's unlock dialog over the whole screen; and
// having travelled by the map, the map's first showing of the bosses is over, which would
// otherwise lock the map and scroll it to the boss's zone at its next opening.
inline game::GameSaveDataV2 PlayerAtTheAirport() {
    game::GameSaveDataV2 record = camp_story_end::AlsoDone(
        camp_story_end::PlayerPastTheCoilWinder(),
        {camp_story_end::kAirportRoadObjective, camp_story_end::kTravelToAirportObjective});
    record.currentHub = game::MapType::AirportHub;
    record.completedCheckpoints.emplace_back(game::ExpeditionBossTokensAnimation::kFirstBossOpen);
    return record;
}

// The record of a player who has done these airport steps, with what the game keeps beside
// them: the terminal's invasion watched once the terminal step is done, the courier saved once
// his rescue is, the map pieces picked up once their step is.
inline void CompleteSteps(game::GameSaveDataV2& record, const std::vector<std::string>& steps) {
    game::MapSaveData& airport = record.mapsData[game::MapType::AirportHub];
    airport.completedObjectives = steps;
    const auto done = [&steps](const char* step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
    if (done(kTerminalObjective)) {
        record.completedCheckpoints.emplace_back(
            game::AirportTerminalInvasionCinematic::kCheckpointId);
    }
    if (done(kCourierRescueObjective)) {
        record.savedNpcs.emplace_back(kCourierNpc);
    }
    if (done(kMapPiecesObjective)) {
        airport.destroyedObjects.insert(airport.destroyedObjects.end(), kMapPieces.begin(),
                                        kMapPieces.end());
    }
}

}  // namespace airport_story

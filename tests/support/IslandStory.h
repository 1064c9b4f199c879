#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "objectives/Checkpoints.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/support/AirportStory.h"

// The island's steps in the order its scene lists them, shared by the scene tests and the app's
// runs that start a player there.
namespace island_story {

inline constexpr const char* kLookAroundObjective = "8da85f6c-4ddc-4d24-ab6e-be6cfa7e3a51";
inline constexpr const char* kTalkToHermitObjective = "aefb4981-0baa-40cf-8420-57ab44f94ab6";

inline constexpr const char* kHermitNpc = "6578c4ad-eea0-437a-aaf8-55b20ec528e5";

inline std::vector<std::string> AllSteps() {
    return {kLookAroundObjective, kTalkToHermitObjective};
}

// A player past the airport's whole story who repaired the plane and flew to the island, where
// the game starts. With `landed` the plane's landing has already been watched.
inline game::GameSaveDataV2 PlayerAtTheIsland(bool landed) {
    game::GameSaveDataV2 record = airport_story::PlayerAtTheAirport();
    std::vector<std::string> steps = airport_story::AllSteps();
    for (const char* step :
         {airport_story::kPlaneWingObjective, airport_story::kFlyToIslandObjective}) {
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) {
            steps.emplace_back(step);
        }
    }
    airport_story::CompleteSteps(record, steps);
    if (landed) {
        record.completedCheckpoints.emplace_back(game::Checkpoints::WendrikIsland::PLANE_LANDED);
    }
    record.currentHub = game::MapType::WendriksIslandHub;
    return record;
}

// The record of a player who has done these island steps.
inline void CompleteSteps(game::GameSaveDataV2& record, const std::vector<std::string>& steps) {
    record.mapsData[game::MapType::WendriksIslandHub].completedObjectives = steps;
}

}  // namespace island_story

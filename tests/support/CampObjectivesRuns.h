#pragma once

#include <filesystem>

// The camp's first objectives as the three scripted runs play them, shared by the app's runs
// and the in-process runs of the same scripts.
namespace camp_runs {

inline constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
inline constexpr const char* kToolObjective = "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64";
inline constexpr const char* kGarageDoor = "5e1f0c8a-7b42-4d93-a6c1-3f28b9d4e710";
inline constexpr int kRepairFrames = 3500;
inline constexpr int kClaimFrames = 900;
inline constexpr int kQuietFrames = 600;
inline constexpr int kUpgradeSeconds = 120;

inline const std::filesystem::path kRepairScript =
    ASHCAMP_SOURCE_DIR "/tests/data/input/CampObjectivesRepair.input";
inline const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/data/input/CampObjectivesClaim.input";

}  // namespace camp_runs

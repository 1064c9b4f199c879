#include "persistence/migration/TutorialZoneFirstStoryLevelMigrationStep.h"

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

// The camp under its own numbering sized the list to its highest level: 2, later 4. Under the
// one numbering the zone sizes it to 1 and the camp to 5.
constexpr std::size_t kOwnNumberingSmallest = 2;
constexpr std::size_t kOwnNumberingLargest = 4;
// completedLevel from the zone's departure on.
constexpr int kZoneLeft = 2;

}  // namespace

void TutorialZoneFirstStoryLevelMigrationStep::Migrate() {
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    std::vector<LevelEvent>& levels = main->levelEvents;
    if (levels.size() >= kOwnNumberingSmallest && levels.size() <= kOwnNumberingLargest) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].completed && !levels[i].sent) {
                levels[i].completed = false;
                Log::Migration("Cleared the unsent completion of story level " +
                               std::to_string(i + 1) + " of the camp's old numbering");
            }
        }
    }
    if (main->completedLevel >= kZoneLeft && (levels.empty() || !levels.front().completed)) {
        if (levels.empty()) {
            levels.emplace_back();
        }
        levels.front().completed = true;
        Log::Migration("Completed the story level of the tutorial zone the save has left");
    }
}

}  // namespace game

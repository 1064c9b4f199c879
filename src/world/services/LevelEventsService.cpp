/*
 * Works out which level event of the saved progress is current, tells whether a given one is
 * completed, and reports the current level's start to the SDK wrapper. The current level is a
 * position in the saved list, while completion is looked up by the event's own index field.
 */
#include "world/services/LevelEventsService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

LevelEventsService::LevelEventsService(ISaveDataService& saveDataService, IVantrelWrapper& vantrel)
    : saveDataService_(saveDataService), vantrel_(vantrel) {}

void LevelEventsService::SendCurrentLevelEventStart() {
    const int level = GetCurrentEventLevel();
    vantrel_.LevelStart(level, "");
    engine::log::Warning("LevelEvent Start after sync with cloud:" + std::to_string(level));
}

// Of three events with only the first completed this gives 1; with all completed it stays on the
// last, 2; an empty list gives 0.
int LevelEventsService::GetCurrentEventLevelIndex() {
    const auto& events = saveDataService_.LoadData<GameSaveDataV2>()->levelEvents;
    if (events.empty()) {
        return 0;
    }
    const auto open = std::find_if(events.begin(), events.end(),
                                   [](const LevelEvent& event) { return !event.completed; });
    if (open == events.end()) {
        return static_cast<int>(events.size()) - 1;
    }
    return static_cast<int>(open - events.begin());
}

bool LevelEventsService::IsLevelEventCompleted(int eventIndex) {
    const auto& events = saveDataService_.LoadData<GameSaveDataV2>()->levelEvents;
    const auto found =
        std::find_if(events.begin(), events.end(),
                     [eventIndex](const LevelEvent& event) { return event.index == eventIndex; });
    // An index that no event carries counts as not completed.
    return found != events.end() && found->completed;
}

}  // namespace game

/*
 * Reports story levels as started and completed through the Vantrel wrapper, steered by the
 * completed and sent flags that the save record holds for each level. Awake opens the scene's
 * first level, and CompleteObjective marks its own level, reports it once the earlier ones are
 * out, and then starts the next open level. A completion that comes too early is only marked,
 * which leaves SendEventsBefore or a repeated call to report it. Construct has to run before any
 * of this.
 */
#include "objectives/tutorial/LevelEventBehaviour.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void LevelEventBehaviour::Describe(engine::Schema<LevelEventBehaviour>& s) {
    s.Field("completeLevel", &LevelEventBehaviour::completeLevel);
}

void LevelEventBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LevelEventBehaviour::Construct);
}

void LevelEventBehaviour::Construct(ISaveDataService& saveDataService,
                                    IHarvestToolUpgrade& harvestToolUpgrade,
                                    IObjectiveSystem& objectiveSystem,
                                    ILevelEventsService& levelEventsService,
                                    IVantrelWrapper& vantrel) {
    // Constructed() tests this pointer alone, so the other four have to be set in the same call.
    saveDataService_ = &saveDataService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    objectiveSystem_ = &objectiveSystem;
    levelEventsService_ = &levelEventsService;
    vantrel_ = &vantrel;
}

void LevelEventBehaviour::Awake() {
    // A level event that is not the scene's first stays silent here; its start comes from
    // CompleteObjective when the levels ahead of it are done.
    if (!Constructed() || !IsFirstLevelEventOfScene()) {
        return;
    }
    if (const LevelEvent* entry = Entry(); entry != nullptr && !entry->completed) {
        // Levels completed earlier but still unsent go out first, so their reports precede this
        // level's start.
        SendEventsBefore(completeLevel);
        SendStart(completeLevel);
    }
}

void LevelEventBehaviour::CompleteObjective() {
    LevelEvent* entry = Constructed() ? Entry() : nullptr;
    if (entry == nullptr) {
        return;
    }
    if (objectiveSystem_->IsFirstObjectiveOnScene()) {
        SendStart(completeLevel);
    }
    // A level that is completed but unsent passes this test, so a repeated call, such as the one
    // ObjectiveLevelEvents makes on Awake, can still send it.
    if (entry->completed && entry->sent) {
        return;
    }
    // Marked before the order check, so the completion is kept in the record even when an earlier
    // level holds the report back.
    entry->completed = true;
    if (AllPreviousLevelsEventsSent(completeLevel - 1)) {
        SendComplete(completeLevel);
        entry->sent = true;
        // The search skips the level just marked. If level 1 completes while 2 is completed but
        // unsent and 3 is open, next is 3: the flush sends start and complete for 2, and then 3 is
        // started.
        const int next = GetNextNotCompletedLevelEvent();
        SendEventsBefore(next);
        if (next >= 0) {
            SendStart(next);
        }
    }
    // Stands outside the branch above, so the tool report does not wait for earlier levels to be
    // sent.
    if (harvestToolUpgrade_->IsMaxLevel()) {
        SendToolMaxLvlEvent();
    }
}

bool LevelEventBehaviour::IsCompleted() {
    const LevelEvent* entry = Constructed() ? Entry() : nullptr;
    return entry != nullptr && entry->completed;
}

bool LevelEventBehaviour::IsSent() {
    const LevelEvent* entry = Constructed() ? Entry() : nullptr;
    return entry != nullptr && entry->sent;
}

// The bound is compared with the zero-based index, so 3 visits entries 0 to 2, which are levels 1
// to 3. A level that is still open is passed over by the completed test. The callback runs before
// the method returns, even if nothing was sent.
void LevelEventBehaviour::SendEventsBefore(int beforeIndex, const std::function<void()>& onDone) {
    std::vector<LevelEvent>& events = saveDataService_->LoadData<GameSaveDataV2>()->levelEvents;
    for (int i = 0; i < beforeIndex && i < static_cast<int>(events.size()); ++i) {
        if (events[i].completed && !events[i].sent) {
            SendStart(i + 1);
            SendComplete(i + 1);
            events[i].sent = true;
        }
    }
    if (onDone) {
        onDone();
    }
}

int LevelEventBehaviour::GetNextNotCompletedLevelEvent() {
    const std::vector<LevelEvent>& events =
        saveDataService_->LoadData<GameSaveDataV2>()->levelEvents;
    const auto open = std::find_if(events.begin(), events.end(),
                                   [](const LevelEvent& e) { return !e.completed; });
    // With entries 0 and 1 completed and entry 2 open, the offset is 2 and the result is level 3.
    return open == events.end() ? -1 : static_cast<int>(open - events.begin()) + 1;
}

bool LevelEventBehaviour::AllPreviousLevelsEventsSent(int level) {
    const std::vector<LevelEvent>& events =
        saveDataService_->LoadData<GameSaveDataV2>()->levelEvents;
    // The clamp keeps the end iterator inside the list when the number exceeds its size. Zero or
    // less gives an empty range, for which all_of is true, so level 1 never waits.
    const auto end = events.begin() + std::clamp(level, 0, static_cast<int>(events.size()));
    return std::all_of(events.begin(), end, [](const LevelEvent& e) { return e.sent; });
}

// The two fields in this order; messages are the game's own constants, without quotes.
std::string LevelEventBehaviour::StoryContext(const std::string& message) {
    return R"({"gameMode":"Story","message":")" + message + R"("})";
}

LevelEvent* LevelEventBehaviour::Entry() {
    std::vector<LevelEvent>& events = saveDataService_->LoadData<GameSaveDataV2>()->levelEvents;
    if (completeLevel < 1 || completeLevel > static_cast<int>(events.size())) {
        engine::log::Error("[LevelEventBehaviour] " + gameObject()->Name() + ": level " +
                           std::to_string(completeLevel) + " is outside the " +
                           std::to_string(events.size()) + " level events; nothing is sent");
        return nullptr;
    }
    // Points into the record's vector, so it must not be kept across a change of the list's size.
    return &events[completeLevel - 1];
}

bool LevelEventBehaviour::IsFirstLevelEventOfScene() {
    const std::vector<engine::Ref<Objective>>& objectives = objectiveSystem_->Objectives();
    // The component finds its objective through the scene object they share. A null reference is
    // skipped but still takes up its position, so only a match at index 0 counts as first.
    const auto mine = std::find_if(objectives.begin(), objectives.end(),
                                   [this](const engine::Ref<Objective>& objective) {
                                       return objective && objective->gameObject() == gameObject();
                                   });
    return mine != objectives.end() && mine == objectives.begin();
}

void LevelEventBehaviour::SendStart(int level) {
    vantrel_->LevelStart(level, StoryContext(""));
    engine::log::Warning("Level Event Started: " + std::to_string(level));
}

void LevelEventBehaviour::SendComplete(int level) {
    vantrel_->LevelComplete(level, StoryContext(""));
    engine::log::Warning("Level Event Completed: " + std::to_string(level));
}

void LevelEventBehaviour::SendToolMaxLvlEvent() {
    const auto save = saveDataService_->LoadData<GameSaveDataV2>();
    if (save->isMaxToolLevelAnalyticEventSent) {
        return;
    }
    // The flag lives in the save record, so later completions at the maximum tool level do not
    // repeat the report.
    save->isMaxToolLevelAnalyticEventSent = true;
    // The service returns an index while reports use level numbers: index 4 is reported as level
    // 5.
    const int level = levelEventsService_->GetCurrentEventLevelIndex() + 1;
    vantrel_->LevelComplete(level, StoryContext(kMaxToolLevelMessage));
    engine::log::Warning("Max Tool Level. Level Completed: " + std::to_string(level));
}

}  // namespace game

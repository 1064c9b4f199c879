#pragma once

#include <functional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/ILevelEventPlugin.h"

namespace game {

class IHarvestToolUpgrade;
class ILevelEventsService;
class IObjectiveSystem;
class ISaveDataService;
class IVantrelWrapper;
struct LevelEvent;

// One numbered story level reported to the maker's SDK: started and completed once each, in
// level order, whatever order their triggers fire in. The progress is the main record's
// levelEvents (entry n - 1 for level n, sized by the scene's objective registry), changed in
// the held record only; it reaches storage with the record's next save.
class LevelEventBehaviour : public engine::Component,
                            public engine::IInjectable,
                            public ILevelEventPlugin {
public:
    static constexpr const char* kMaxToolLevelMessage = "Max Tool Level Reached";

    int completeLevel = 1;  // 1-based

    static void Describe(engine::Schema<LevelEventBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IHarvestToolUpgrade& harvestToolUpgrade,
                   IObjectiveSystem& objectiveSystem, ILevelEventsService& levelEventsService,
                   IVantrelWrapper& vantrel);
    void Init(Objective&) override {}

    int CompleteLevel() const { return completeLevel; }
    void SetCompleteLevelIndex(int index) { completeLevel = index; }

    // Marks the level completed and sends what is due now; a level out of the list's range
    // is logged and sends nothing.
    void CompleteObjective();
    bool IsCompleted();
    bool IsSent();
    // Sends start and complete of every completed, unsent level below the bound, in order.
    void SendEventsBefore(int beforeIndex, const std::function<void()>& onDone = {});
    // The level number of the first level not completed; -1 when all are.
    int GetNextNotCompletedLevelEvent();
    // Every level up to this number was sent (true below 1).
    bool AllPreviousLevelsEventsSent(int level);

    // The context text of every level report.
    static std::string StoryContext(const std::string& message);

protected:
    // After every scene object was injected: the scene's first level event starts its level.
    void Awake() override;

private:
    bool Constructed() const { return saveDataService_ != nullptr; }
    LevelEvent* Entry();
    bool IsFirstLevelEventOfScene();
    void SendStart(int level);
    void SendComplete(int level);
    void SendToolMaxLvlEvent();

    ISaveDataService* saveDataService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    ILevelEventsService* levelEventsService_ = nullptr;
    IVantrelWrapper* vantrel_ = nullptr;
};

}  // namespace game

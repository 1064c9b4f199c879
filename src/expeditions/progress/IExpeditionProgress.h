#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Instantiator.h"
#include "expeditions/progress/IExpeditionProgressStrategy.h"
#include "foundation/contracts/expeditions/IExpeditionStrategyActivation.h"
#include "foundation/utils/DebugToolsBuild.h"

namespace game {

struct ExpeditionLevelConfigEditor;

// The counters and completion of the run played in the expedition scene. The completion is
// reported once per scene: OnProgressUpdated, then OnExpeditionCompleted.
class IExpeditionProgress : public IExpeditionStrategyActivation {
public:
    virtual ~IExpeditionProgress() = default;

    virtual bool IsExpeditionCompleted() const = 0;
    virtual int KilledEnemies() const = 0;
    virtual int OpenedEquipmentChests() const = 0;
    // Null until Setup.
    virtual const ExpeditionLevelConfigEditor* CurrentExpeditionLevelConfig() const = 0;
    virtual const std::vector<std::string>& CollectedUniqueItemsIds() const = 0;
    virtual IExpeditionProgressStrategy& Strategy() = 0;
    void ActivateStrategy() override { Strategy().SetActivated(true); }
    virtual engine::Event<>& OnProgressUpdated() = 0;
    virtual engine::Event<>& OnExpeditionCompleted() = 0;

    virtual void Setup(const ExpeditionLevelConfigEditor* levelConfig) = 0;
    // Makes a T with this service as its extra argument the current rule.
    template <typename T>
    void SetStrategy() {
        UseStrategy(
            StrategyInstantiator().Instantiate<T>(static_cast<IExpeditionProgress&>(*this)));
    }
    // Reloads the counters from the level record and checks completion.
    virtual void Refresh() = 0;
    virtual bool IsEnemyKillsObjectiveCompleted() const = 0;
    // Negative once more enemies were killed than required.
    virtual int KillsLeft() const = 0;
    virtual bool IsBossFight() const = 0;
#if ASHCAMP_DEBUG_TOOLS
    virtual void ForceCompleteExpedition() = 0;
#endif

protected:
    virtual engine::IInstantiator& StrategyInstantiator() = 0;
    virtual void UseStrategy(std::unique_ptr<IExpeditionProgressStrategy> strategy) = 0;
};

}  // namespace game

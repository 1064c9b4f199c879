/*
 * Completes an objective when a trade starts whose type equals that of the referenced trader.
 * Injection stores the objective system and subscribes to trade starts, while starting the
 * objective only reports its progress. A matching trade raises the count, reports it and then
 * completes the objective.
 */
#include "objectives/kinds/StartTradeObjective.h"

#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "economy/trading/Trader.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void StartTradeObjective::Describe(engine::Schema<StartTradeObjective>& s) {
    s.Base<Objective>();
    s.Field("trader", &StartTradeObjective::trader);
}

void StartTradeObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StartTradeObjective::ConstructStartTrade);
}

void StartTradeObjective::ConstructStartTrade(IObjectiveSystem& objectiveSystem,
                                              ITradeService& tradeService,
                                              ISceneService& sceneService) {
    objectiveSystem_ = &objectiveSystem;
    // Emptying the bag first keeps a repeated injection from counting one trade twice.
    listeners_.Clear();
    listeners_.Add(tradeService.OnTradeStarted(),
                   [this](const TradeData& trade) { TradeStarted(trade); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    if (Trader* target = trader.Get()) {
        SetFollowTarget(target->transform());
    }
}

void StartTradeObjective::StartObjective() {
    Objective::StartObjective();
    Report();
}

void StartTradeObjective::Report() {
    objectiveSystem_->OnProgressUpdated(*this);
}

void StartTradeObjective::TradeStarted(const TradeData& trade) {
    const Trader* target = trader.Get();
    // Types are compared, not traders, so a trade with another trader of the same type counts too.
    // An empty reference matches nothing.
    if (target == nullptr || trade.tradeOffer.tradeType != target->TradeType()) {
        return;
    }
    ++pointsCollected;
    // Reported before completion, so the system is told of the raised count first.
    Report();
    CompleteObjective();
}

}  // namespace game

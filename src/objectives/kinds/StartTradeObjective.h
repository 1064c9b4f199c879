#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class ISceneService;
class ITradeService;
class Trader;
struct TradeData;

// Start a trade at one trader: a trade of another trader type leaves it open.
class StartTradeObjective : public Objective {
public:
    engine::Ref<Trader> trader;

    static void Describe(engine::Schema<StartTradeObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructStartTrade(IObjectiveSystem& objectiveSystem, ITradeService& tradeService,
                             ISceneService& sceneService);
    void StartObjective() override;

private:
    void TradeStarted(const TradeData& trade);
    void Report();

    IObjectiveSystem* objectiveSystem_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game

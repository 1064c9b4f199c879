#pragma once

#include <string>
#include <vector>

#include "economy/trading/TradeData.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/hub/MachinistNpc.h"
#include "foundation/utils/TimeHelper.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

namespace game {

class ISceneService;
class ISounds;
class ITimeService;
class ITradeService;
class UIManagerProvider;

// The hub's train: it leaves when the train dialog closes after a trade was started and comes
// back when the first awaited trade is about to complete, so its arrival clip ends a second or
// two after that trade does. A scene loaded with a train trade running shows it away at once.
class TrainController final : public engine::Component, public engine::IInjectable {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> train;      // shown at the station and arriving
    engine::Ref<engine::GameObject> mechanist;  // shown while leaving and away
    engine::Ref<MachinistNpc> machinist;
    engine::ClipTransition arriveClip;
    engine::ClipTransition departClip;
    std::string trainArrive;  // sound events; empty plays nothing
    std::string trainDepart;
    engine::Ref<engine::AnimationPlayer> animator;

    static constexpr float CHECK_INTERVAL = 1.0F;  // game seconds between arrival checks
    static constexpr float DEPART_DELAY = 1.5F;    // real seconds for the machinist to walk off

    static void Describe(engine::Schema<TrainController>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITradeService& tradeService, ISceneService& sceneService,
                   UIManagerProvider& uiManagerProvider, ISounds& sounds,
                   ITimeService& timeService);

    TrainState State() const { return state_; }
    const std::vector<TradeData>& ActiveTrades() const { return activeTrades_; }

protected:
    void OnDestroy() override;

private:
    void InitialCheck();
    void OnTradeStarted(const TradeData& trade);
    void DepartureCheck();
    void ArrivalCheck();
    void RunArrival();
    void Arrive();
    void Depart();
    void SetState(TrainState state);
    void PlaySound(const std::string& event);
    // Plays the clip and calls onEnd when it ends; without a player or clip, at once.
    void PlayClip(const engine::ClipTransition& clip, std::function<void()> onEnd);
    void Unsubscribe();

    ITradeService* tradeService_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    ISounds* sounds_ = nullptr;
    TimeHelper clock_;
    std::vector<TradeData> activeTrades_;
    TrainState state_ = TrainState::Arrived;
    engine::ScopedSubscription tradeStarted_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription dialogClosed_;
    engine::RoutineHandle arrival_;
    engine::RoutineHandle departure_;
};

}  // namespace game

#pragma once

#include "config/records/TradeOffers.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/economy/IWorldTrader.h"
#include "foundation/contracts/hub/StaticNpc.h"

namespace game {

class IPlayerGameplayFacade;
class ITimeService;
class IUiFactory;
class NoConnectionFlyingDialog;
class TraderFloatingExpandingWidget;
class UIManagerProvider;

// A hub NPC that trades: the trader, or the train's machinist. Its chunk hands it over; it then
// puts the floating trade widget over itself, shown while the chunk is unlocked. A hub entered
// without the server-time connection gets no widget for that scene, and a player who comes
// within `expandDistance` while offline sees the no-connection notice instead.
class Trader : public StaticNpc, public IWorldTrader, public engine::IInjectable {
public:
    float expandDistance = 4.0F;                          // set in the scene
    game::TradeType tradeType = game::TradeType::Trader;  // set in the scene

    static void Describe(engine::Schema<Trader>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiFactory& uiFactory, ITimeService& timeService,
                   UIManagerProvider& uiManagerProvider, IPlayerGameplayFacade& playerFacade);
    void Init(MapChunk& chunk) override;

    engine::Transform& TraderTransform() override { return *transform(); }
    game::TradeType TradeType() const { return tradeType; }
    TraderFloatingExpandingWidget* Widget() const { return traderWidget_.Get(); }
    NoConnectionFlyingDialog* HeldNotice() const { return connectivityDialog_.Get(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Task<void> CreateWidget();
    void ShowWidgetWhileUnlocked();

    IUiFactory* uiFactory_ = nullptr;
    ITimeService* timeService_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    IPlayerGameplayFacade* playerFacade_ = nullptr;
    MapChunk* mapChunk_ = nullptr;
    engine::Ref<TraderFloatingExpandingWidget> traderWidget_;
    engine::Ref<NoConnectionFlyingDialog> connectivityDialog_;
    engine::ScopedSubscription chunkUnlocked_;
};

}  // namespace game

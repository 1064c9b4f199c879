#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ITradeService;
class Trader;

// Floats over the trader or the machinist: a tap opens its trade list, a badge tells of
// trades to claim, and off screen with one it waits small at the screen's edge.
class TraderFloatingExpandingWidget final : public BaseFloatingExpandingWidget,
                                            public engine::IInjectable {
public:
    engine::Ref<engine::RectTransform> tradeCompletedNotification;
    engine::Ref<engine::Image> tradeTradedIcon;
    engine::Ref<engine::Image> tradeCompletedTradedIcon;
    engine::Ref<engine::RectTransform> arrowRectTransform;
    SpriteAddress traderSprite;
    SpriteAddress traderSpriteCompleted;
    SpriteAddress machinistIcon;
    SpriteAddress machinistIconCompleted;

    static void Describe(engine::Schema<TraderFloatingExpandingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITradeService& tradeService, ISceneService& sceneService,
                   ITimeService& timeService, IUIManager& uiManager);

    void Setup(Trader& trader, float expandDistance);
    Trader* Followed() const { return trader_.Get(); }
    bool UnclaimedTradesExist() const { return badgeShowing_; }

    void OnActionClicked() override;
    void ProcessTargetTracking(engine::Transform& target) override;

private:
    void RefreshBadge();

    ITradeService* tradeService_ = nullptr;
    engine::Ref<Trader> trader_;
    bool badgeShowing_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

/*
 * Declares the dialog that holds one partner's trades beside the row widgets that show them. The
 * rows keep a reference back to it: they search its trade list for one that rewards a resource
 * they lack or, after a claim, for a trade to show next, and ask it to scroll there. Its animation
 * settings are public because rows read them too, so changing a curve here can change how rows
 * open as well.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/trading/TradeData.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class Button;
class ISceneService;
class ITradeService;
class ITraderOfferItemsPool;
class ITrainOfferItemsPool;
class TraderOfferWidget;

// The trades of one partner as a list of offer rows: the trader's sorted by reward, the
// train's by time left. An empty list shows its notice.
class TraderDialog : public Dialog {
public:
    static constexpr float ANIMATION_DELAY_PER_INDEX = 0.06F;

    engine::Ref<Button> closeButtonSecondary;
    engine::Ref<engine::RectTransform> offersHolder;
    engine::Ref<engine::GameObject> emptyListNotice;
    engine::Ref<engine::ScrollRect> scrollRect;
    TradeType tradeType = TradeType::Trader;
    engine::Vector2 animationHideScale{0.6F, 0.0F};
    engine::AnimationCurve closeAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve openAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve contentFocusCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float animationHideDuration = 0.3F;

    static void Describe(engine::Schema<TraderDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTrader(ITradeService& tradeService, ISceneService& sceneService,
                         ITraderOfferItemsPool& traderPool, ITrainOfferItemsPool& trainPool);

    using Dialog::Open;
    void Open(TradeType type);
    // Stores the type and nothing more: the trades already listed and their rows stay as they are.
    void SetTradeType(TradeType type) { tradeType = type; }
    // Hands out the member itself, not a copy. A pointer to one of its trades lasts only until the
    // list changes, so take a copy before calling anything that may refresh it.
    const std::vector<TradeData>& AvailableTrades() const { return availableTrades_; }
    const std::vector<engine::Ref<TraderOfferWidget>>& Offers() const { return offers_; }
    void RefreshAvailableTrades();
    engine::Task<void> SetupTradesWidgets(bool playAnimation);
    // Scrolls to the first row rewarding the resource and highlights it.
    void TryScrollToOfferWithItem(const std::string& key);
    void DisappearAnimationOver(TraderOfferWidget& widget);
    void ClearTrades();

protected:
    void BeforeOpen() override;

private:
    void PutBack(TraderOfferWidget& widget);

    // These start null and are plain pointers, so the dialog does not own what they point to.
    ITradeService* tradeService_ = nullptr;
    ITraderOfferItemsPool* traderPool_ = nullptr;
    ITrainOfferItemsPool* trainPool_ = nullptr;
    std::vector<TradeData> availableTrades_;
    std::vector<engine::Ref<TraderOfferWidget>> offers_;
    std::vector<engine::SubscriptionId> offerSubscriptions_;
    int layoutGeneration_ = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

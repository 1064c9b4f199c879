#pragma once

#include <optional>

#include "config/records/ResourcePack.h"
#include "economy/trading/TradeData.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class GetMissingResourceButton;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IRewardedService;
class ISceneService;
class ISounds;
class ITradeService;
class IUIManager;
class TraderDialog;
class TraderOfferWidgetContent;

// One trade of the trader's list: offered (trade button, or a way to get what is missing),
// running (skip button and progress) or completed (claim button and reward).
class TraderOfferWidget : public engine::Component, public engine::IInjectable {
public:
    static constexpr float OPEN_DURATION = 0.4F;

    engine::Ref<Button> tradeButton;
    engine::Ref<Button> claimButton;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<TraderOfferWidgetContent> offerWidgetContent;
    engine::Ref<engine::Text> tradeButtonTimeText;
    engine::Ref<Button> skipProgressButton;
    engine::Ref<GetMissingResourceButton> getMissingResourceButton;

    engine::Event<TraderOfferWidget&> OnDisappearAnimationOver;

    static void Describe(engine::Schema<TraderOfferWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRewardedService& rewardedService, ITradeService& tradeService,
                   IInventory& inventory, IConfigsService& configsService,
                   ISceneService& sceneService, ILocalizationService& localization,
                   IUIManager& uiManager, ISounds& sounds);

    // With animation it grows from nothing after the delay (real time).
    void Setup(TraderDialog& dialog, const TradeData& trade, bool playAnimation, float delay);
    void RefreshVisuals();
    const TradeData& GetTradeData() const { return tradeData_; }
    // The first cost pack the stock lacks, in full; none when everything is held.
    const std::optional<ResourcePack>& MissingResource() const { return rewardResource_; }
    bool IsResourceExistAsRewardInAnyTrade(const std::string& key) const;
    virtual TradeType GetTradeType() const { return TradeType::Trader; }

    void FixedUpdate() override;

protected:
    virtual void ToggleTradeButton(bool startable, bool inProgress, bool completed);

    ITradeService* tradeService_ = nullptr;

private:
    void Trade();
    void Claim();
    void GetMissing();
    void OnClaimed(const TradeOffer& offer);
    void RefreshMissingButton(bool startable, bool inProgress, bool completed);
    const TradeData* ListedTradeRewarding(const std::string& key) const;

    IRewardedService* rewardedService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISounds* sounds_ = nullptr;
    engine::Ref<TraderDialog> dialog_;
    TradeData tradeData_;
    std::optional<ResourcePack> rewardResource_;
    bool isCompleted_ = false;
    engine::Tween open_;
    engine::SubscriptionBag subscriptions_;
};

// A train trade: its button stays on while the cost is not held, disabled.
class TrainOfferWidget final : public TraderOfferWidget {
public:
    static void Describe(engine::Schema<TrainOfferWidget>& s) { s.Base<TraderOfferWidget>(); }
    TradeType GetTradeType() const override { return TradeType::Train; }

protected:
    void ToggleTradeButton(bool startable, bool inProgress, bool completed) override;
};

}  // namespace game

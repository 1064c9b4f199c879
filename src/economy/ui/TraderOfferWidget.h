#pragma once

#include <optional>
#include <vector>

#include "config/records/ResourcePack.h"
#include "economy/trading/TradeData.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/economy/CustomItemData.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class GetMissingResourceButton;
class IConfigsService;
class IInventory;
class IPaidSkipDialogs;
class IPremiumFacade;
class ILocalizationService;
class IRewardedService;
class ISceneService;
class ISounds;
class ITradeService;
class IUIManager;
class TraderDialog;
class TraderOfferWidgetAnimations;
class TraderOfferWidgetContent;

// One trade of the trader's list: offered (trade button, or a way to get what is missing),
// running (skip button and progress) or completed (claim button and reward).
class TraderOfferWidget : public engine::Component, public engine::IInjectable {
public:
    static constexpr float OPEN_DURATION = 0.4F;
    static constexpr const char* SKIP_AD_KEY = "AD_REWARDED_SKIP_TRADE_TIME";
    static constexpr const char* SKIP_GEMS_KEY = "skip_trade_wait_time_hard_outcome";
    static constexpr const char* SKIP_SOURCE = "trader:skip_progress";
    static constexpr const char* GET_AD_KEY = "AD_REWARDED_TRADER_GET_MISSING_RESOURCE";
    static constexpr const char* GET_GEMS_KEY = "get_trader_missing_resource_hard_outcome";
    static constexpr const char* GET_SOURCE = "trader:get_more_resource";

    engine::Ref<Button> tradeButton;
    engine::Ref<Button> claimButton;
    engine::Ref<TraderOfferWidgetAnimations> traderOfferWidgetAnimations;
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
                   IUIManager& uiManager, ISounds& sounds, IPaidSkipDialogs& paidDialogs,
                   IPremiumFacade& premium);

    // With animation it grows from nothing after the delay (real time).
    void Setup(TraderDialog& dialog, const TradeData& trade, bool playAnimation, float delay);
    void RefreshVisuals();
    const TradeData& GetTradeData() const { return tradeData_; }
    TraderOfferWidgetAnimations* Animations() const { return traderOfferWidgetAnimations.Get(); }
    // The first cost pack the stock lacks, in full; none when everything is held.
    const std::optional<ResourcePack>& MissingResource() const { return rewardResource_; }
    bool IsResourceExistAsRewardInAnyTrade(const std::string& key) const;
    virtual TradeType GetTradeType() const { return TradeType::Trader; }
    // What the reward dialog shows for a claim: one entry per granted kind when the claim drew
    // several packs (a key met again adds one to its entry), else the reward itself.
    static std::vector<CustomItemData> RewardEntries(const SpriteAddress& rewardSprite,
                                                     int rewardAmount,
                                                     const std::vector<ResourcePack>& granted);

    void FixedUpdate() override;

protected:
    virtual void ToggleTradeButton(bool startable, bool inProgress, bool completed);

    ITradeService* tradeService_ = nullptr;

private:
    const TraderDialog& AnimationValues() const;
    void Trade();
    void Claim();
    void GetMissing();
    void Skip();
    void OnClaimed(const TradeOffer& offer);
    void RefreshMissingButton(bool startable, bool inProgress, bool completed);
    const TradeData* ListedTradeRewarding(const std::string& key) const;

    IRewardedService* rewardedService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISounds* sounds_ = nullptr;
    IPaidSkipDialogs* paidDialogs_ = nullptr;
    IPremiumFacade* premium_ = nullptr;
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

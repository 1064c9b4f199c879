/*
 * Drives one list row through offering a trade, waiting for it, claiming it and giving way to the
 * next. Setup binds a dialog and a trade; from then on trade and inventory events lead to
 * RefreshVisuals, which finds the first missing resource and sets the four buttons from the trade
 * service's answers. That missing resource is kept for the button that fetches it. A claim comes
 * back as an event, upon which the row takes over another listed trade with the same reward or
 * disappears and tells its listeners. Construct has to come before Setup, or there is no service
 * to ask.
 */
#include "economy/ui/TraderOfferWidget.h"

#include <map>
#include <memory>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/rewarded/IRewardedService.h"
#include "economy/trading/ITradeService.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "economy/ui/RewardDialog.h"
#include "economy/ui/TraderDialog.h"
#include "economy/ui/TraderOfferWidgetAnimations.h"
#include "economy/ui/TraderOfferWidgetContent.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/economy/CustomItemData.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {

namespace {

// A row may be built without some of its buttons, so an absent one is passed over.
void Show(Button* button, bool shown) {
    if (button != nullptr) {
        button->gameObject()->SetActive(shown);
    }
}

// An empty address yields a null pointer, not a sprite object without an image.
std::shared_ptr<const engine::Sprite> SpriteOf(const SpriteAddress& address) {
    return address.empty()
               ? nullptr
               : std::make_shared<const engine::Sprite>(engine::Sprite{address, {}, 100.0f});
}

}  // namespace

void TraderOfferWidget::Describe(engine::Schema<TraderOfferWidget>& s) {
    s.Field("tradeButton", &TraderOfferWidget::tradeButton);
    s.Field("claimButton", &TraderOfferWidget::claimButton);
    s.Field("traderOfferWidgetAnimations", &TraderOfferWidget::traderOfferWidgetAnimations);
    s.Field("rectTransform", &TraderOfferWidget::rectTransform);
    s.Field("offerWidgetContent", &TraderOfferWidget::offerWidgetContent);
    s.Field("tradeButtonTimeText", &TraderOfferWidget::tradeButtonTimeText);
    s.Field("skipProgressButton", &TraderOfferWidget::skipProgressButton);
    s.Field("getMissingResourceButton", &TraderOfferWidget::getMissingResourceButton);
}

void TraderOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TraderOfferWidget::Construct);
}

void TraderOfferWidget::Construct(IRewardedService& rewardedService, ITradeService& tradeService,
                                  IInventory& inventory, IConfigsService& configsService,
                                  ISceneService& sceneService, ILocalizationService& localization,
                                  IUIManager& uiManager, ISounds& sounds,
                                  IPaidSkipDialogs& paidDialogs, IPremiumFacade& premium) {
    rewardedService_ = &rewardedService;
    tradeService_ = &tradeService;
    inventory_ = &inventory;
    configsService_ = &configsService;
    localization_ = &localization;
    uiManager_ = &uiManager;
    sounds_ = &sounds;
    paidDialogs_ = &paidDialogs;
    premium_ = &premium;
    // Emptied before subscribing again: with a second set of handlers, one click would start or
    // claim the trade twice.
    subscriptions_.Clear();
    // The service announces changes to any trade, so the row filters for its own.
    subscriptions_.Add(tradeService.OnTradeStateChanged(), [this](const TradeData& changed) {
        if (changed == tradeData_) {
            RefreshVisuals();
        }
    });
    subscriptions_.Add(tradeService.OnTradeClaimed(),
                       [this](const TradeOffer& offer) { OnClaimed(offer); });
    // Any stock change can alter which cost is missing and whether the trade can start, so no
    // resource is filtered out here.
    subscriptions_.Add(inventory.OnAnyResourceChanged(), [this] { RefreshVisuals(); });
    if (tradeButton) {
        subscriptions_.Add(tradeButton->OnClick, [this] { Trade(); });
    }
    if (claimButton) {
        subscriptions_.Add(claimButton->OnClick, [this] { Claim(); });
    }
    if (getMissingResourceButton) {
        subscriptions_.Add(getMissingResourceButton->OnClick, [this] { GetMissing(); });
    }
    if (skipProgressButton) {
        subscriptions_.Add(skipProgressButton->OnClick, [this] { Skip(); });
    }
    // Drops the button handlers along with the service events, so the row stops reacting as soon
    // as a scene change starts.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void TraderOfferWidget::Setup(TraderDialog& dialog, const TradeData& trade, bool playAnimation,
                              float delay) {
    if (TraderOfferWidgetAnimations* animations = Animations()) {
        // Rows get set up again for other trades, so what an earlier animation left behind is
        // undone before the new content goes in.
        animations->ResetAnimations();
    }
    dialog_ = &dialog;
    tradeData_ = trade;
    if (TraderOfferWidgetContent* content = offerWidgetContent.Get()) {
        content->Setup(trade);
    }
    engine::Transform& self = *transform();
    // Killed before the scale is reset; a tween still running would overwrite the full scale on
    // its next step.
    open_.Kill();
    self.SetLocalScale(engine::Vector3::one);
    // Records whether the trade was already completed when it was bound, so that FixedUpdate
    // reacts only to a completion that happens later.
    isCompleted_ = tradeService_ != nullptr && tradeService_->IsTradeCompleted(trade);
    RefreshVisuals();
    if (!playAnimation) {
        return;
    }
    if (TraderOfferWidgetAnimations* animations = Animations()) {
        // The animations component takes over the opening when there is one; the plain scale tween
        // below is the fallback.
        animations->PlayOpenAnimation(AnimationValues(), delay);
        return;
    }
    self.SetLocalScale(engine::Vector3::zero);
    open_ = engine::DoScale(self, engine::Vector3::one, OPEN_DURATION)
                .SetDelay(delay)
                .SetEase(AnimationValues().openAnimationCurve)
                .SetUpdate(true);
}

// The trader's list lends its curves and durations to every row, the train's included.
const TraderDialog& TraderOfferWidget::AnimationValues() const {
    // Falls back to the row's own dialog when no trader's dialog is found. That fallback
    // dereferences dialog_, so call this only after Setup has assigned it.
    const TraderDialog* trader =
        uiManager_ != nullptr ? uiManager_->GetDialog<TraderDialog>() : nullptr;
    return trader != nullptr ? *trader : *dialog_;
}

void TraderOfferWidget::RefreshVisuals() {
    // An inactive row is not redrawn, and its missing resource keeps the value from the last
    // refresh.
    if (!gameObject()->ActiveInHierarchy() || tradeService_ == nullptr) {
        return;
    }
    // Cleared first so that a resource obtained since the last refresh does not linger as missing.
    // The loop then stops at the first pack not covered: with costs of 5 wood and 3 stone against
    // a stock of 6 and 1, wood passes and the stone pack is stored with its full 3, not the 2
    // still lacking. Empty slots are skipped, and a resource absent from the inventory counts as
    // not covered.
    rewardResource_.reset();
    for (const std::optional<ResourcePack>& pack : tradeData_.tradeOffer.requiredResourcePacks) {
        const Resource* held =
            pack ? inventory_->GetResource(ResourceKeyOf(pack->resource)) : nullptr;
        if (pack && (held == nullptr || held->Amount() < pack->amount)) {
            rewardResource_ = *pack;
            break;
        }
    }
    const bool inProgress = tradeService_->IsTradeInProgress(tradeData_);
    const bool completed = tradeService_->IsTradeCompleted(tradeData_);
    const bool startable = tradeService_->CanStartTrade(tradeData_);
    // Must follow the loop above, since the missing button reads rewardResource_. The trade button
    // goes through a virtual call, which lets train rows apply their own rule.
    ToggleTradeButton(startable, inProgress, completed);
    RefreshMissingButton(startable, inProgress, completed);
    Show(skipProgressButton.Get(), inProgress);
    Show(claimButton.Get(), completed);
    if (TraderOfferWidgetContent* content = offerWidgetContent.Get()) {
        content->gameObject()->SetActive(!completed);
        content->Setup(tradeData_);
    }
    // The trade button shows the whole duration of a trade not yet started. While the trade runs
    // or waits to be claimed the text is left alone.
    if (!inProgress && !completed && tradeButtonTimeText && localization_ != nullptr) {
        tradeButtonTimeText->SetText(Helper::Time().SecondsToFormattedTime(
            tradeData_.tradeOffer.tradeDuration, *localization_, false, true));
    }
}

// Hides the button when the trade cannot start, which leaves the place to the missing-resource
// button.
void TraderOfferWidget::ToggleTradeButton(bool startable, bool inProgress, bool completed) {
    if (Button* button = tradeButton.Get()) {
        button->gameObject()->SetActive(startable && !inProgress && !completed);
        button->SetInteractable(startable, false);
    }
}

void TrainOfferWidget::ToggleTradeButton(bool startable, bool inProgress, bool completed) {
    // The base call has to come first: it sets whether the button can be pressed but also hides it
    // when the trade cannot start. The line below then overrides the visibility alone. For an idle
    // trade that cannot start, the base hides and disables the button and this method shows it
    // again, still disabled.
    TraderOfferWidget::ToggleTradeButton(startable, inProgress, completed);
    if (tradeButton) {
        tradeButton->gameObject()->SetActive(!inProgress && !completed);
    }
}

void TraderOfferWidget::RefreshMissingButton(bool startable, bool inProgress, bool completed) {
    GetMissingResourceButton* button = getMissingResourceButton.Get();
    if (button == nullptr) {
        return;
    }
    // Being unable to start is not enough: if no cost is missing, the trade is held up by
    // something else and there is nothing to fetch.
    const bool shown = !startable && rewardResource_ && !inProgress && !completed;
    button->gameObject()->SetActive(shown);
    // Comes after the visibility is set, so a button left from an earlier refresh is hidden even
    // when nothing is missing now.
    if (!rewardResource_) {
        return;
    }
    const ResourceBaseConfig* missing = rewardResource_->resource.Get();
    const auto sprite = SpriteOf(missing != nullptr ? missing->sprite : SpriteAddress{});
    // A listed trade that rewards the resource wins over the paid offer. GetMissing repeats this
    // lookup on click, so label and action have to be kept in the same order of preference.
    if (const TradeData* trade = ListedTradeRewarding(ResourceKeyOf(rewardResource_->resource))) {
        button->Setup(sprite, trade->tradeOffer.offerResourceAmount, "TRADE");
    } else if (missing != nullptr && rewardedService_ != nullptr && configsService_ != nullptr) {
        // The amount on the button is worked out from a configured gem price, not from how much
        // this trade lacks.
        const int price = configsService_->RemoteGameConfig().resourcesBalance.watchAdGemPrice;
        button->Setup(sprite,
                      rewardedService_->GetResourceAmountForSpecificGemCost(*missing, price),
                      "GET_MORE");
    }
}

// Returns the first match in the dialog's order, or null when there is none or the row has no
// dialog yet. The pointer leads into the dialog's own list, so it must not be kept across a change
// of that list.
const TradeData* TraderOfferWidget::ListedTradeRewarding(const std::string& key) const {
    if (!dialog_) {
        return nullptr;
    }
    for (const TradeData& trade : dialog_->AvailableTrades()) {
        if (ResourceKeyOf(trade.tradeOffer.offerResource) == key) {
            return &trade;
        }
    }
    return nullptr;
}

bool TraderOfferWidget::IsResourceExistAsRewardInAnyTrade(const std::string& key) const {
    return ListedTradeRewarding(key) != nullptr;
}

// Polls for the moment the trade becomes completed, so the claim button appears even if no event
// redraws the row.
void TraderOfferWidget::FixedUpdate() {
    if (isCompleted_ || tradeService_ == nullptr || !tradeService_->IsTradeCompleted(tradeData_)) {
        return;
    }
    // An active claim button means a refresh has already shown the completed state.
    if (!claimButton || !claimButton->gameObject()->ActiveSelf()) {
        RefreshVisuals();
        // Stops the polling for this trade. Without it, a row that has no claim button would pass
        // the check above and redraw on every fixed step.
        isCompleted_ = true;
    }
}

// Does not redraw the row itself; that is left to the handlers subscribed in Construct.
void TraderOfferWidget::Trade() {
    tradeService_->StartTrade(tradeData_);
    if (sounds_ != nullptr) {
        sounds_->Play2D(sounds_->Events().traderTrade, {});
    }
}

std::vector<CustomItemData> TraderOfferWidget::RewardEntries(
    const SpriteAddress& rewardSprite, int rewardAmount, const std::vector<ResourcePack>& granted) {
    std::vector<CustomItemData> entries;
    // With no pack or a single one, the offer's own reward describes the claim, so the entry
    // carries its sprite and amount and no key.
    if (granted.size() <= 1) {
        entries.push_back({"", rewardAmount, rewardSprite, ""});
        return entries;
    }
    // Maps a key to the position of its entry. Positions stay valid when the vector grows, which
    // pointers to its elements would not. Entries keep the order in which their keys first appear:
    // packs A, B, A give two entries, A before B.
    std::map<std::string, std::size_t> byKey;
    for (const ResourcePack& pack : granted) {
        const std::string key = ResourceKeyOf(pack.resource);
        if (auto seen = byKey.find(key); seen != byKey.end()) {
            ++entries[seen->second].count;
            continue;
        }
        // Taken before the push, so the size is the index the new entry will get: 0 for the first,
        // 1 for the second.
        byKey[key] = entries.size();
        const ResourceBaseConfig* config = pack.resource.Get();
        entries.push_back({key, pack.amount, config != nullptr ? config->sprite : "", ""});
    }
    return entries;
}

void TraderOfferWidget::Claim() {
    const TradeOffer& offer = tradeData_.tradeOffer;
    // Sprite and amount are read before the claim because offer refers into tradeData_. The claim
    // event can run OnClaimed, whose Setup puts another trade there, and reading afterwards would
    // then describe the wrong reward.
    const ResourceBaseConfig* reward = offer.offerResource.Get();
    const SpriteAddress rewardSprite = reward != nullptr ? reward->sprite : SpriteAddress{};
    const int rewardAmount = offer.offerResourceAmount;
    const std::optional<std::vector<ResourcePack>> granted = tradeService_->ClaimTrade(tradeData_);
    // No value means the claim did not go through, so neither dialog nor sound follows. An empty
    // list is different: it still counts as a claim and shows the offer's reward.
    if (!granted) {
        return;
    }
    std::vector<CustomItemData> entries = RewardEntries(rewardSprite, rewardAmount, *granted);
    if (RewardDialog* dialog =
            uiManager_ != nullptr ? uiManager_->GetDialog<RewardDialog>() : nullptr) {
        dialog->ShowRewards(std::move(entries), nullptr, false);
    } else {
        // The claim has been made by this point; only its display is lost.
        engine::log::Error("[TraderOfferWidget] no RewardDialog is registered");
    }
    if (sounds_ != nullptr) {
        sounds_->Play2D(sounds_->Events().traderClaim, {});
    }
}

void TraderOfferWidget::GetMissing() {
    // Works on what the last refresh stored, so without a missing resource the click does nothing.
    if (!rewardResource_) {
        return;
    }
    const std::string key = ResourceKeyOf(rewardResource_->resource);
    if (dialog_ && IsResourceExistAsRewardInAnyTrade(key)) {
        dialog_->TryScrollToOfferWithItem(key);
        return;
    }
    const auto& ads = configsService_->RemoteGameConfig().advertismentBalance;
    PaidGetResourceRequest request;
    request.missingResourceKey = key;
    // The full cost of the pack, not the shortfall: with 7 held of a cost of 10, the request says
    // 10.
    request.totalAmountNeeded = rewardResource_->amount;
    request.watchAdAnalyticsKey = GET_AD_KEY;
    request.getForGemsAnalyticKey = GET_GEMS_KEY;
    request.source = GET_SOURCE;
    // The identifier joins trade and resource, so each such pair has its own; for the key "wood"
    // it ends in "_wood".
    request.adData = {"tr_" + tradeData_.tradeOffer.identifierName + "_" + key,
                      ads.traderGetRewardAdLimit, ads.traderGetRewardResetIntervals};
    // The dialog may call back after the row is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    request.onResourceGet = [self = engine::Ref<TraderOfferWidget>(this)] {
        if (self) {
            self->RefreshVisuals();
        }
    };
    paidDialogs_->OpenPaidGetResource(std::move(request));
}

void TraderOfferWidget::Skip() {
    // With VIP active the trade is finished at once, without opening the paid dialog.
    if (premium_->IsVipActive()) {
        tradeService_->ForceFinishTrade(tradeData_);
        RefreshVisuals();
        return;
    }
    const auto& ads = configsService_->RemoteGameConfig().advertismentBalance;
    PaidSkipProgressRequest request;
    request.startTime = tradeData_.startTime;
    request.duration = tradeData_.tradeOffer.tradeDuration;
    // The dialog calls back after each skip: each move starts from the one before, even when
    // this row has been given another trade meanwhile.
    request.onStartTimeUpdated =
        [self = engine::Ref<TraderOfferWidget>(this), service = tradeService_,
         skipped = std::make_shared<TradeData>(tradeData_)](const std::string& startTime) {
            // Decided before the service call, which may change *skipped; compared afterwards, the
            // row could fail to recognise its own trade.
            const bool shown = self && self->tradeData_ == *skipped;
            service->SetTradeStartTime(*skipped, startTime);
            if (shown) {
                // Carries the updated trade back into the row, so the refresh asks the service
                // about the new start time and not the old one.
                self->tradeData_ = *skipped;
                self->RefreshVisuals();
            }
        };
    request.skipWithWatchAdAnalyticsKey = SKIP_AD_KEY;
    request.skipWithGemsAnalyticKey = SKIP_GEMS_KEY;
    request.source = SKIP_SOURCE;
    // The "_time" ending sets this identifier apart from the ones GetMissing builds from the same
    // trade.
    request.adData = {"tr_" + tradeData_.tradeOffer.identifierName + "_time",
                      ads.traderTimeRewardAdLimit, ads.traderTimeRewardResetIntervals};
    paidDialogs_->OpenPaidSkipProgress(std::move(request));
}

void TraderOfferWidget::OnClaimed(const TradeOffer& offer) {
    const TradeOffer& mine = tradeData_.tradeOffer;
    // Each subscribed row hears of a claim, so a row answers only if the offer is its own. The
    // cheap key comparison comes before the full one.
    if (!dialog_ || ResourceKeyOf(offer.offerResource) != ResourceKeyOf(mine.offerResource) ||
        !SameOffer(offer, mine)) {
        return;
    }
    if (const TradeData* next = ListedTradeRewarding(ResourceKeyOf(mine.offerResource))) {
        // The found trade lives in the dialog's list; the copy keeps it intact should that list
        // change while Setup runs.
        const TradeData copy = *next;
        // The row stays in place and swaps its content without an opening animation or delay.
        Setup(*dialog_, copy, false, 0.0F);
    } else if (TraderOfferWidgetAnimations* animations = Animations()) {
        // Listeners are told only when the animation has ended, so they can take the row away
        // without cutting it short.
        animations->PlayDisappearAnimation(AnimationValues(),
                                           [self = engine::Ref<TraderOfferWidget>(this)] {
                                               if (self) {
                                                   self->OnDisappearAnimationOver.Raise(*self);
                                               }
                                           });
    } else {
        // With no animations component there is nothing to wait for, so listeners are told right
        // away.
        OnDisappearAnimationOver.Raise(*this);
    }
}

}  // namespace game

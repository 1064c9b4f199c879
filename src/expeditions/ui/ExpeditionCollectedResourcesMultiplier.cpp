/*
 * Runs the loot-bonus panel that accompanies the collected resources. The resource list's events
 * drive it: the end of its setup rebuilds the panel, new entries are handed over as they arrive,
 * and clearing the list drops them. A rebuild hides everything and, after a delay, shows either
 * the offer buttons or the sign of an active bonus. Watching an ad turns the bonus on, rewrites
 * the amounts already listed and rebuilds the panel the same way. Delayed calls are held in
 * pendingShows_ and animations in runningTweens_, so both can be cancelled as groups.
 */
#include "expeditions/ui/ExpeditionCollectedResourcesMultiplier.h"

#include "config/IConfigsService.h"
#include "config/remote/OfferTypeId.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/run/IResourceMultiplierService.h"
#include "expeditions/run/LootBonus.h"
#include "expeditions/ui/CollectedItems.h"
#include "expeditions/ui/EventSound.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/utils/NumberText.h"

namespace game {
namespace {

constexpr OfferTypeId kIncreasedLootOffer{8};

// Accepts null, so callers can pass an unset scene reference straight through.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

}  // namespace

std::string LootBonusPercentText(float lootModifier) {
    return "<color=green>+" + Extensions::MultiplierToPercent(lootModifier) + "</color>";
}

void ExpeditionCollectedResourcesMultiplier::Describe(
    engine::Schema<ExpeditionCollectedResourcesMultiplier>& s) {
    using M = ExpeditionCollectedResourcesMultiplier;
    s.Field("collectedResourcesWidget", &M::collectedResourcesWidget);
    s.Field("panel", &M::panel);
    s.Field("watchAdButton", &M::watchAdButton);
    s.Field("buyButton", &M::buyButton);
    s.Field("multiplierText", &M::multiplierText);
    s.Field("adMultiplierText", &M::adMultiplierText);
    s.Field("buyMultiplierText", &M::buyMultiplierText);
    s.Field("bonusActivatedText", &M::bonusActivatedText);
    s.Field("vipBadge", &M::vipBadge);
    s.Field("bonusStickerWidget", &M::bonusStickerWidget);
    s.Field("buttonsAppearDelay", &M::buttonsAppearDelay);
    s.Field("buttonsAppearDuration", &M::buttonsAppearDuration);
    s.Field("stickerVipAppearDelay", &M::stickerVipAppearDelay);
    s.Field("stickerRegularAppearDelay", &M::stickerRegularAppearDelay);
}

void ExpeditionCollectedResourcesMultiplier::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionCollectedResourcesMultiplier::Construct);
}

void ExpeditionCollectedResourcesMultiplier::Construct(
    IRewardedService& rewardedService, IConfigsService& configsService,
    IResourceHandleService& resourceHandleService, IPremiumFacade& premiumFacade,
    IStoreFacade& storeFacade, IOfferFacade& offerFacade,
    IResourceMultiplierService& resourceMultiplierService) {
    rewardedService_ = &rewardedService;
    configsService_ = &configsService;
    resourceHandleService_ = &resourceHandleService;
    premiumFacade_ = &premiumFacade;
    storeFacade_ = &storeFacade;
    offerFacade_ = &offerFacade;
    resourceMultiplierService_ = &resourceMultiplierService;
    // If the object was enabled before injection, that OnEnable returned early, so the
    // subscriptions are made here instead.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ExpeditionCollectedResourcesMultiplier::OnEnable() {
    // Construct sets all the services together, so this one pointer stands for the whole set.
    if (offerFacade_ == nullptr) {
        return;
    }
    if (Button* buy = buyButton.Get()) {
        buySubscription_ = engine::ScopedSubscription(
            buy->OnClick, [this] { offerFacade_->ShowOffer(kIncreasedLootOffer); });
    }
    if (Button* ad = watchAdButton.Get()) {
        adSubscription_ = engine::ScopedSubscription(ad->OnClick, [this] { WatchAd(); });
    }
    // OnEnable can run again without an OnDisable between, through Construct; clearing first keeps
    // each list event from being handled twice.
    listSubscriptions_.Clear();
    if (CollectedResourcesWidget* list = collectedResourcesWidget.Get()) {
        listSubscriptions_.Add(list->OnSetup, [this] { Setup(); });
        listSubscriptions_.Add(list->OnDialogClosed, [this] { Collapse(); });
        listSubscriptions_.Add(
            list->OnResourceWidgetSetup,
            [this](const std::vector<engine::Ref<SingleCollectedItemWidget>>& items) {
                SetItemWidgets(items);
            });
        // These widgets have gone back to the pool and may next serve another list, so a later
        // bonus must not touch them.
        listSubscriptions_.Add(list->OnResourcesCleared, [this] { itemWidgets_.clear(); });
    }
}

void ExpeditionCollectedResourcesMultiplier::OnDisable() {
    // Both groups hold callbacks that use this widget, so they are ended along with the
    // subscriptions. Killing only the animations would let a pending delay start new ones.
    runningTweens_.Kill();
    pendingShows_.Kill();
    buySubscription_.Reset();
    adSubscription_.Reset();
    listSubscriptions_.Clear();
}

// Read from the configuration on each call, so the percentage on the labels and the amounts come
// from the same source.
float ExpeditionCollectedResourcesMultiplier::LootModifier() const {
    return configsService_->RemoteGameConfig().lootModifier;
}

void ExpeditionCollectedResourcesMultiplier::Setup() {
    // Stops animations left from an earlier showing; the pending delays are cancelled in
    // CheckForMultiplier.
    runningTweens_.Kill();
    if (Button* buy = buyButton.Get()) {
        buy->SetText(storeFacade_->GetProductPrice(StoreProductTypeId::IncreasedLoot, 1.0F));
    }
    CheckForMultiplier();
    PlayEventSound(GetSounds(), &Events::expeditionResultResourcesAppear);
}

// Gives a rebuild a blank start, so that elements of the previous state, such as the buttons after
// an ad, do not remain beside the new ones.
void ExpeditionCollectedResourcesMultiplier::HideAll() {
    SetShown(bonusActivatedText.Get(), false);
    if (BonusStickerWidget* sticker = bonusStickerWidget.Get()) {
        sticker->Hide();
    }
    if (VipBadgeWidget* badge = vipBadge.Get()) {
        badge->Hide();
    }
    SetShown(watchAdButton.Get(), false);
    SetShown(buyButton.Get(), false);
}

void ExpeditionCollectedResourcesMultiplier::CheckForMultiplier() {
    // What a pending delay would still show belongs to the earlier state.
    pendingShows_.Kill();
    HideAll();
    const std::string text = LootBonusPercentText(LootModifier());
    for (engine::Text* label :
         {multiplierText.Get(), adMultiplierText.Get(), buyMultiplierText.Get()}) {
        if (label != nullptr) {
            label->SetText(text);
        }
    }
    AnimatePanel();
}

// Chooses what the panel shows once kDelay has passed. With the bonus off, the buttons appear, for
// VIP players too. With it on, other players get the bonus text, while for VIP players the badge
// follows the panel's growth.
void ExpeditionCollectedResourcesMultiplier::AnimatePanel() {
    engine::RectTransform* rect = panel.Get();
    // An expanded panel keeps its height, so a rebuild after an ad changes the contents without
    // folding it first.
    if (rect != nullptr && !isExpanded_) {
        rect->SetSizeDelta({rect->SizeDelta().x, kHeightWithoutButtons});
    }
    pendingShows_.Add(engine::TweenManager::Current().DelayedCall(
        kDelay,
        [this, rect] {
            // This is checked when the delay ends, not when it is scheduled. Without gathered
            // resources there is nothing to multiply, so the panel stays low and shows no offer.
            if (resourceHandleService_->GetCollectedGatherableResources().empty()) {
                return;
            }
            const bool vip = premiumFacade_->IsVipActive();
            if (!isExpanded_ && rect != nullptr) {
                runningTweens_.Add(engine::DoSizeDelta(*rect,
                                                       {rect->SizeDelta().x, kHeightWithButtons},
                                                       kGrowDuration)
                                       .SetEase(engine::Ease::OutCubic)
                                       .SetUpdate(true)
                                       .SetLink(Watch())
                                       .OnComplete([this, vip] {
                                           // Set only when the growth completes; until then a
                                           // further rebuild starts again from the low height. The
                                           // badge waits for the same moment, when there is room
                                           // for it.
                                           isExpanded_ = true;
                                           if (vip) {
                                               ShowVipBadge();
                                           }
                                       }));
            }
            if (!resourceMultiplierService_->LootMultiplierActive()) {
                ShowButtons();
            } else if (!vip) {
                ShowBonusText();
            }
        },
        true));
}

// Each button gets its own delayed call. The delay counts from the end of kDelay, so a button
// appears kDelay plus buttonsAppearDelay after the rebuild.
void ExpeditionCollectedResourcesMultiplier::ShowButtons() {
    for (Button* button : {watchAdButton.Get(), buyButton.Get()}) {
        if (button == nullptr) {
            continue;
        }
        // The button may be gone when the delay ends, so the callback holds a reference and looks
        // it up again.
        const engine::Ref<Button> target(button);
        pendingShows_.Add(engine::TweenManager::Current().DelayedCall(
            buttonsAppearDelay,
            [this, target] {
                Button* shown = target.Get();
                if (shown == nullptr) {
                    return;
                }
                shown->gameObject()->SetActive(true);
                engine::Transform& transform = *shown->transform();
                // Set in the same call that activates the button, so it is not drawn at full size
                // before it grows.
                transform.SetLocalScale(engine::Vector3::zero);
                runningTweens_.Add(engine::DoScale(transform, 1.0F, buttonsAppearDuration)
                                       .SetEase(engine::Ease::OutBack)
                                       .SetUpdate(true)
                                       .SetLink(shown->Watch()));
            },
            true));
    }
}

void ExpeditionCollectedResourcesMultiplier::ShowBonusText() {
    engine::RectTransform* text = bonusActivatedText.Get();
    if (text == nullptr) {
        return;
    }
    text->SetLocalScale(engine::Vector3::zero);
    text->gameObject()->SetActive(true);
    // An earlier scale animation on this text would compete with the new one over the same value.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(text));
    runningTweens_.Add(engine::DoScale(*text, 1.0F, kBonusTextDuration)
                           .SetUpdate(true)
                           .SetLink(Watch())
                           .OnComplete([this] {
                               // The sticker is scheduled when the text has finished growing, so
                               // its wait is kBonusTextDuration plus stickerRegularAppearDelay.
                               // Being in pendingShows_, it is still cancelled by a rebuild or by
                               // OnDisable.
                               pendingShows_.Add(engine::TweenManager::Current().DelayedCall(
                                   stickerRegularAppearDelay,
                                   [this] {
                                       if (BonusStickerWidget* sticker = bonusStickerWidget.Get()) {
                                           sticker->PlayAppearAnimation();
                                       }
                                   },
                                   true));
                           }));
}

// The badge starts at once and the sticker follows after its own delay; either may be unset
// without holding back the other.
void ExpeditionCollectedResourcesMultiplier::ShowVipBadge() {
    if (VipBadgeWidget* badge = vipBadge.Get()) {
        badge->PlayAppearAnimation();
    }
    pendingShows_.Add(engine::TweenManager::Current().DelayedCall(
        stickerVipAppearDelay,
        [this] {
            if (BonusStickerWidget* sticker = bonusStickerWidget.Get()) {
                sticker->PlayAppearAnimation();
            }
        },
        true));
}

void ExpeditionCollectedResourcesMultiplier::WatchAd() {
    // The limit and the reset intervals are taken from the remote configuration at each click.
    const auto& balance = configsService_->RemoteGameConfig().advertismentBalance;
    const RewardAdData data{kAdIdentifier, balance.extraResourcesRewardAdLimit,
                            balance.extraResourcesResetIntervals};
    // The reward arrives through a callback that may outlast this widget, so it captures a
    // reference to check instead of a bare this.
    const engine::Ref<ExpeditionCollectedResourcesMultiplier> self(this);
    rewardedService_->TryGetRewardForWatchingAd(
        kAdKey,
        [self] {
            if (auto* panelWidget = self.Get()) {
                panelWidget->BonusReward();
            }
        },
        data);
}

void ExpeditionCollectedResourcesMultiplier::BonusReward() {
    // The flag has to be set first: MultiplyExistingWidgets reads it and would otherwise leave the
    // amounts unmultiplied.
    resourceMultiplierService_->SetLootMultiplierActive(true);
    MultiplyExistingWidgets();
    CheckForMultiplier();
}

// Updates the entries in place, so the list need not be emptied and popped in again when the bonus
// starts.
void ExpeditionCollectedResourcesMultiplier::MultiplyExistingWidgets() {
    const bool active = resourceMultiplierService_->LootMultiplierActive();
    for (const engine::Ref<SingleCollectedItemWidget>& entry : itemWidgets_) {
        SingleCollectedItemWidget* widget = entry.Get();
        // An entry may have been destroyed since the list handed it over.
        if (widget == nullptr) {
            continue;
        }
        // Only gathered resources carry the bonus, as the payment on leave does.
        const bool multiplied =
            active && IsGathered(CollectedItem{widget->ItemConfig(), widget->ID(), 0, {}});
        // Entries that are not gathered, such as coins, are set up again with their amount
        // unchanged and without the pop.
        const int amount =
            multiplied ? AmountWithLootBonus(widget->Amount(), LootModifier()) : widget->Amount();
        widget->Setup(widget->ItemConfig(), amount, multiplied, {});
        if (engine::RectTransform* rect = widget->RectTransform()) {
            rect->SetLocalScale(engine::Vector3::one);
        }
        if (multiplied) {
            runningTweens_.Add(widget->PlayTextPopAnimation());
        }
    }
}

}  // namespace game

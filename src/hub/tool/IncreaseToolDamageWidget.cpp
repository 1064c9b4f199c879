/*
 * Keeps one delayed check pending, shows the boost button when that check passes, and turns a
 * click into a running boost. ConstructBoost stores the services, subscribes and arms the first
 * check; TryShowActivateButton then shows the button or arms the next one. ActivateClicked takes
 * the free, debug or advertisement path, and a granted boost goes through Activate, which hides
 * the button. When the boost service reports a change and no boost runs, the wait starts over. The
 * free offers' state lives in the shop record, not in the widget.
 */
#include "hub/tool/IncreaseToolDamageWidget.h"

#include <memory>

#include "config/IConfigsService.h"
#include "config/records/WeaponConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Switches the component's whole object, not just the component; an empty reference is skipped.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

}  // namespace

void IncreaseToolDamageWidget::Describe(engine::Schema<IncreaseToolDamageWidget>& s) {
    s.Field("toolImage", &IncreaseToolDamageWidget::toolImage);
    s.Field("activateButton", &IncreaseToolDamageWidget::activateButton);
    s.Field("crownImage", &IncreaseToolDamageWidget::crownImage);
    s.Field("badge", &IncreaseToolDamageWidget::badge);
    s.Field("regularBadgeSprite", &IncreaseToolDamageWidget::regularBadgeSprite);
    s.Field("vipBadgeSprite", &IncreaseToolDamageWidget::vipBadgeSprite);
    s.Field("freeLabelText", &IncreaseToolDamageWidget::freeLabelText);
    s.Field("warningTextLifetime", &IncreaseToolDamageWidget::warningTextLifetime);
}

void IncreaseToolDamageWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &IncreaseToolDamageWidget::ConstructBoost);
}

void IncreaseToolDamageWidget::ConstructBoost(
    IRewardedService& rewardedService, IBoostsService& boostsService,
    IHarvestToolUpgrade& harvestToolUpgrade, IConfigsService& configsService,
    ISaveDataService& saveDataService, ISceneService& sceneService,
    MapTypeProvider& mapTypeProvider, ITimeService& timeService,
    IAnalyticsService& analyticsService, IStoreFacade& storeFacade, IPremiumFacade& premiumFacade) {
    rewardedService_ = &rewardedService;
    boostsService_ = &boostsService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    configsService_ = &configsService;
    saveDataService_ = &saveDataService;
    mapTypeProvider_ = &mapTypeProvider;
    timeService_ = &timeService;
    analyticsService_ = &analyticsService;
    premiumFacade_ = &premiumFacade;
    // Reads the shop record, so it must follow the pointer assignments above. An owner gets no
    // subscription and no pending check, and the object is switched off.
    if (EndlessBoostOwned()) {
        gameObject()->SetActive(false);
        return;
    }
    // Once a scene change starts, clicks, purchases and boost changes must no longer reach this
    // widget, and the waiting check must not fire.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] {
        subscriptions_.Clear();
        StopPendingCheck();
    });
    subscriptions_.Add(storeFacade.Purchaser().OnPurchased(),
                       [this](StoreProductTypeId product) { OnPurchased(product); });
    if (Button* button = activateButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { ActivateClicked(); });
    }
    subscriptions_.Add(harvestToolUpgrade.OnToolLevelUpdated(), [this] { RefreshVisuals(); });
    // A change that leaves a boost running is ignored; once none runs, the full interval passes
    // again before the button may return.
    subscriptions_.Add(boostsService.OnDamageBoostChange(), [this] {
        if (!BoostRunning()) {
            ShowActivateButtonWithDelay();
        }
    });
    subscriptions_.Add(premiumFacade.OnVipPurchased(), [this] { RefreshVisuals(); });
    SetShown(activateButton.Get(), false);
    RefreshVisuals();
    ShowActivateButtonWithDelay();
}

engine::Vector3 IncreaseToolDamageWidget::FloatingTextPosition() const {
    engine::Vector3 position = transform()->Position();
    position.x += 0.3F;
    return position;
}

// The record is loaded at each call, so ownership counts as soon as it is written there; no record
// means not owned.
bool IncreaseToolDamageWidget::EndlessBoostOwned() const {
    const auto shop = saveDataService_->LoadData<ShopSaveData>();
    return shop != nullptr && shop->tripleDamagePurchased;
}

bool IncreaseToolDamageWidget::BoostRunning() const {
    return boostsService_->DamageBoostCountdown().has_value();
}

// Forced debug rewards stand in for an available advertisement, but a running boost rules the
// button out either way.
bool IncreaseToolDamageWidget::CanDisplayActivateButton() const {
    return !BoostRunning() &&
           (DebugDialog::ForceRewards() || rewardedService_->RewardedAdAvailable(AD_KEY));
}

// More than a redraw: IsFreeOffer may mark the old offer as started and save the shop record.
// Without a configuration for the current level the tool image keeps its last sprite.
void IncreaseToolDamageWidget::RefreshVisuals() {
    const auto config = harvestToolUpgrade_->GetToolsConfig();
    const WeaponUpgradeConfig* level =
        config != nullptr ? config->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel()) : nullptr;
    if (level != nullptr) {
        ShowSprite(toolImage.Get(), level->weaponSprite);
    }
    if (engine::GameObject* label = freeLabelText.Get()) {
        label->SetActive(IsFreeOffer());
    }
    const bool vip = premiumFacade_->CanGetRewardForFree();
    ShowSprite(badge.Get(), vip ? vipBadgeSprite : regularBadgeSprite);
    SetShown(crownImage.Get(), vip);
}

void IncreaseToolDamageWidget::ShowActivateButtonWithDelay() {
    // The earlier wait is dropped first, so repeated calls leave a single check pending, timed
    // from the last call.
    StopPendingCheck();
    const double interval = configsService_->RemoteGameConfig().doubleRewardAppearInterval;
    // Bound to the widget's life, not its object's activity: the HUD may be closed meanwhile.
    pendingCheck_ = engine::RoutineRunner::Current().Start(
        [](IncreaseToolDamageWidget* self, double seconds) -> engine::Routine {
            // The widget and the interval come in as parameters, which the coroutine frame copies;
            // captures would live in the temporary lambda and be gone when the wait ends.
            co_yield engine::WaitForSecondsRealtime(seconds);
            self->TryShowActivateButton();
        }(this, interval),
        Watch());
}

void IncreaseToolDamageWidget::StopPendingCheck() {
    engine::RoutineRunner::Current().Stop(pendingCheck_);
    pendingCheck_ = {};
}

void IncreaseToolDamageWidget::TryShowActivateButton() {
    // Returning here arms no new wait; a later boost change with no boost running does.
    if (EndlessBoostOwned() || !timeService_->HasConnection()) {
        return;
    }
    const int fromLevel =
        configsService_->RemoteGameConfig().startShowingDoubleRewardAfterWeaponLevel;
    // If the configured level is 5, a tool at level 4 waits another interval and a tool at level 5
    // gets the button. The visuals come first, since the offer may have changed during the wait.
    if (CanDisplayActivateButton() && harvestToolUpgrade_->GetToolLevel() >= fromLevel) {
        RefreshVisuals();
        SetShown(activateButton.Get(), true);
        return;
    }
    ShowActivateButtonWithDelay();
}

// Two schemes decide for a player without premium. With the old offer disabled, the camp and the
// expedition have separate free boosts: using the camp's leaves the expedition's free. With it
// enabled, both share one: using it on either map ends it on both.
bool IncreaseToolDamageWidget::IsFreeOffer() {
    if (premiumFacade_->CanGetRewardForFree()) {
        return true;
    }
    const auto shop = saveDataService_->LoadData<ShopSaveData>();
    if (shop == nullptr) {
        return false;
    }
    const MapType map = mapTypeProvider_->MapType();
    if (!configsService_->RemoteGameConfig().advertismentBalance.enableOldTripleDamageOffer) {
        if (map == MapType::CampHub) {
            return !shop->hubTripleDamageOffer.freeTripleDamageTriggered;
        }
        if (map == MapType::Expedition) {
            return !shop->expeditionTripleDamageOffer.freeTripleDamageTriggered;
        }
        return false;
    }
    // The old offer begins at the first query made in an expedition, and the start is saved at
    // once, so it also holds in the camp afterwards.
    if (map == MapType::Expedition && !shop->tripleDamageStarted) {
        shop->tripleDamageStarted = true;
        SaveShop();
    }
    return shop->tripleDamageStarted && !shop->hubTripleDamageOffer.freeTripleDamageTriggered &&
           !shop->expeditionTripleDamageOffer.freeTripleDamageTriggered;
}

void IncreaseToolDamageWidget::ActivateClicked() {
    // A premium player's click passes here too and marks the current map's offer as used.
    if (IsFreeOffer()) {
        if (const auto shop = saveDataService_->LoadData<ShopSaveData>()) {
            const MapType map = mapTypeProvider_->MapType();
            if (map == MapType::Expedition) {
                shop->expeditionTripleDamageOffer.freeTripleDamageTriggered = true;
            } else if (map == MapType::CampHub) {
                shop->hubTripleDamageOffer.freeTripleDamageTriggered = true;
            }
            // SaveShop loads the record again, so the flag set above is saved only if LoadData
            // hands out the same object both times.
            SaveShop();
        }
        Activate();
        analyticsService_->SendToolDamageIncreased(ResourceType::Free);
        return;
    }
    // Forced debug rewards start the boost with no advertisement and no analytics event.
    if (DebugDialog::ForceRewards()) {
        Activate();
        return;
    }
    if (!rewardedService_->RewardedAdAvailable(AD_KEY)) {
        ShowNotReady();
        return;
    }
    const RewardAdData adData{AD_IDENTIFIER, -1, {-1}};
    // The reward may come after the widget went with its scene: it holds only a handle.
    const engine::Ref<IncreaseToolDamageWidget> self(this);
    const RewardedResult result = rewardedService_->TryGetRewardForWatchingAd(
        AD_KEY,
        [self] {
            if (IncreaseToolDamageWidget* widget = self.Get()) {
                widget->Activate();
            }
        },
        adData);
    // The event follows the result of the call, while the boost itself starts in the reward
    // callback. Any other result gets the same text as an unavailable advertisement.
    if (result == RewardedResult::Success) {
        analyticsService_->SendToolDamageIncreased(ResourceType::AD);
        return;
    }
    ShowNotReady();
}

// The button stays hidden until the boost change subscription arms a new check. The map gives the
// boost its source name, empty outside the hub and the expedition.
void IncreaseToolDamageWidget::Activate() {
    SetShown(activateButton.Get(), false);
    const MapType map = mapTypeProvider_->MapType();
    const char* name = MapTypeExtensions::IsHub(map) ? "hub"
                       : map == MapType::Expedition  ? "expedition"
                                                     : "";
    boostsService_->EnableTripleDamage(-1.0F, name);
}

void IncreaseToolDamageWidget::OnPurchased(StoreProductTypeId product) {
    // The product alone is not enough: the shop record must already show the purchase. The widget
    // then ends in the state ConstructBoost gives to an owner.
    if (product != StoreProductTypeId::TripleDamage || !EndlessBoostOwned()) {
        return;
    }
    subscriptions_.Clear();
    StopPendingCheck();
    gameObject()->SetActive(false);
}

void IncreaseToolDamageWidget::ShowNotReady() {
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Error("[IncreaseToolDamageWidget] No InformationalDialog for AD_NOT_READY");
        return;
    }
    info->ShowLocalized(FloatingTextPosition(), "AD_NOT_READY", warningTextLifetime);
}

// Without a shop record nothing is saved, and none is created.
void IncreaseToolDamageWidget::SaveShop() {
    if (const auto shop = saveDataService_->LoadData<ShopSaveData>()) {
        saveDataService_->SaveData(shop);
    }
}

}  // namespace game

/*
 * Feeds the damage boost's countdown into a timer widget and shows the tool's icon and the
 * multiplier beside it. SetupFromBoost builds the timer record and hands it to the base widget;
 * Process then refreshes that same record in place each time it runs. Boost changes, tool upgrades
 * and purchases come in as events through one subscription bag, which is emptied when a scene
 * change starts or the endless boost is bought.
 */
#include "hub/tool/DoubleDamageTimerWidget.h"

#include <cmath>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/WeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void DoubleDamageTimerWidget::Describe(engine::Schema<DoubleDamageTimerWidget>& s) {
    s.Base<TimerWidget>();
    s.Field("toolImage", &DoubleDamageTimerWidget::toolImage);
    s.Field("damageMultiplierText", &DoubleDamageTimerWidget::damageMultiplierText);
}

void DoubleDamageTimerWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base takes its own services first; ConstructBoost adds those of the boost.
    TimerWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DoubleDamageTimerWidget::ConstructBoost);
}

void DoubleDamageTimerWidget::ConstructBoost(IBoostsService& boostsService,
                                             ISceneService& sceneService,
                                             IHarvestToolUpgrade& harvestToolUpgrade,
                                             ISaveDataService& saveDataService,
                                             IConfigsService& configsService,
                                             IStoreFacade& storeFacade) {
    boostsService_ = &boostsService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    saveDataService_ = &saveDataService;
    configsService_ = &configsService;
    // The services are stored before this exit because OnInit still uses them. An owner of the
    // endless boost needs no events, as the timer stays empty.
    if (EndlessBoostOwned()) {
        return;
    }
    // Once a scene change starts, no later boost, level or purchase event reaches this widget.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    subscriptions_.Add(harvestToolUpgrade.OnToolLevelUpdated(), [this] { RefreshVisuals(); });
    subscriptions_.Add(boostsService.OnDamageBoostChange(), [this] { SetupFromBoost(); });
    subscriptions_.Add(storeFacade.Purchaser().OnPurchased(),
                       [this](StoreProductTypeId product) { OnPurchased(product); });
}

void DoubleDamageTimerWidget::OnPurchased(StoreProductTypeId product) {
    // The product alone is not enough: the save record must already show the purchase, since
    // SetupFromBoost reads the same flag to empty the timer.
    if (product != StoreProductTypeId::TripleDamage || !EndlessBoostOwned()) {
        return;
    }
    // Never shown again in this scene: nothing it listens to can bring it back.
    subscriptions_.Clear();
    SetupFromBoost();
}

bool DoubleDamageTimerWidget::EndlessBoostOwned() const {
    const auto shop =
        saveDataService_ != nullptr ? saveDataService_->LoadData<ShopSaveData>() : nullptr;
    return shop != nullptr && shop->tripleDamagePurchased;
}

// The base widget is initialised before it is handed a timer.
void DoubleDamageTimerWidget::OnInit() {
    TimerWidget::OnInit();
    SetupFromBoost();
}

void DoubleDamageTimerWidget::SetupFromBoost() {
    // Owning the endless boost counts as having no countdown, even if a timed boost is still
    // running.
    const auto countdown = boostsService_ != nullptr && !EndlessBoostOwned()
                               ? boostsService_->DamageBoostCountdown()
                               : std::nullopt;
    timer_ = countdown ? TimerData(true, countdown->secondsLeft, countdown->secondsOverall)
                       : TimerData();
    // The widget gets the address of the member, not of a local, so the record stays valid and the
    // writes in Process reach it.
    Setup(&timer_);
    RefreshVisuals();
}

void DoubleDamageTimerWidget::Process() {
    if (boostsService_ != nullptr) {
        // The record is updated before the base runs, so the base works with current seconds. When
        // the countdown is gone the last values stay.
        if (const auto countdown = boostsService_->DamageBoostCountdown()) {
            timer_.secondsLeft = countdown->secondsLeft;
            timer_.secondsOverall = countdown->secondsOverall;
        }
    }
    TimerWidget::Process();
}

void DoubleDamageTimerWidget::RefreshVisuals() {
    if (configsService_ == nullptr || harvestToolUpgrade_ == nullptr) {
        return;
    }
    if (engine::Text* text = damageMultiplierText.Get()) {
        const float multiplier = configsService_->RemoteGameConfig().damageBoostMultiplier;
        // Rounded to the nearest whole number, since a plain cast would cut 2.99 down to "x2"
        // instead of giving "x3".
        text->SetText("x" + std::to_string(static_cast<int>(std::nearbyint(multiplier))));
    }
    const auto config = harvestToolUpgrade_->GetToolsConfig();
    const WeaponUpgradeConfig* level =
        config != nullptr ? config->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel()) : nullptr;
    // A level without a config keeps the icon shown before.
    if (level != nullptr) {
        ShowSprite(toolImage.Get(), level->weaponSprite);
    }
}

}  // namespace game

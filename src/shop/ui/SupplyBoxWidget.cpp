/*
 * Runs a supply box from its services and its purchase configs, which may arrive in either order.
 * UpdateView is the common refresh and does nothing until both are there. It shows either the
 * free-crate button or the timer, then lets ChoosePrice put the key price or the normal price into
 * the crate request and pass it to the paid button. Button, crate, key and dialog events lead back
 * to this refresh, while Process only rewrites the timer text.
 */
#include "shop/ui/SupplyBoxWidget.h"

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/Resource.h"
#include "shop/buttons/ShopButton.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/ui/CrateInfoPopup.h"
#include "ui/core/Button.h"

namespace game {

void SupplyBoxWidget::Describe(engine::Schema<SupplyBoxWidget>& s) {
    s.Field("rewardShopButton", &SupplyBoxWidget::rewardShopButton);
    s.Field("purchaseShopButton", &SupplyBoxWidget::purchaseShopButton);
    s.Field("rewardTimerText", &SupplyBoxWidget::rewardTimerText);
    s.Field("infoButton", &SupplyBoxWidget::infoButton);
}

void SupplyBoxWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SupplyBoxWidget::ConstructBox);
}

void SupplyBoxWidget::ConstructBox(IInventory& inventory, IShopManager& shopManager,
                                   ISceneService& sceneService,
                                   ILocalizationService& localizationService,
                                   IStoreFacade& storeFacade) {
    inventory_ = &inventory;
    shopManager_ = &shopManager;
    sceneService_ = &sceneService;
    localizationService_ = &localizationService;
    storeFacade_ = &storeFacade;
    // Must follow the assignments above, because subscribing uses the shop manager, inventory and
    // scene service.
    Subscribe();
    // If the configs came first, their own refresh returned early, and this call is the one that
    // draws the box.
    UpdateView();
}

void SupplyBoxWidget::Subscribe() {
    // Clearing first keeps a repeated call from running each handler twice.
    subscriptions_.Clear();
    if (ShopButton* reward = rewardShopButton.Get()) {
        subscriptions_.Add(reward->OnPurchase, [this](PurchaseResult result) {
            if (result == PurchaseResult::Success) {
                ClaimFreeCrate();
            }
        });
        subscriptions_.Add(reward->OnUpdateView, [this] { UpdateView(); });
    }
    if (CrateOpenButton* paid = purchaseShopButton.Get()) {
        subscriptions_.Add(paid->OnUpdateView, [this] { UpdateView(); });
    }
    // The crate type is ignored, so a purchase from another box refreshes this one too.
    subscriptions_.Add(
        shopManager_->Crates().OnCratePurchased(),
        [this](const CratePurchaseData&, const IShopCrateManager::OpenedItems&) { UpdateView(); });
    if (Button* info = infoButton.Get()) {
        subscriptions_.Add(info->OnClick, [this] { ShowInformation(); });
    }
    subscriptions_.Add(inventory_->OnResourceAdded(), [this](Resource& resource, int) {
        // Only this box's key affects its price. A hidden box skips the refresh and catches up in
        // OnDialogOpen.
        if (resource.Key() == KeyString() && gameObject()->ActiveInHierarchy()) {
            UpdateView();
        }
    });
    subscriptions_.Add(sceneService_->OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void SupplyBoxWidget::SetPurchaseConfigs(const PurchaseData& rewardConfig,
                                         const PurchaseData& buttonData,
                                         const PurchaseData& keyConfig, int rewardResetDays) {
    rewardConfig_ = rewardConfig;
    buttonData_ = buttonData;
    keyConfig_ = keyConfig;
    resetDaysForReward_ = rewardResetDays;
    // Starts from an empty request so that nothing is left over from earlier configs. The fields
    // set below stay until the next call; shopData is filled by ChoosePrice.
    cratePurchaseData_ = {};
    // The crate type, challenge trigger and key come from virtual methods, so a derived box
    // changes the request by overriding them.
    cratePurchaseData_.crateType = CrateTypeOf();
    cratePurchaseData_.challengeTrigger = ChallengeTriggerOf();
    cratePurchaseData_.keyPrice = KeyString();
    cratePurchaseData_.resourceType = "AD";
    cratePurchaseData_.count = 1;
    if (ShopButton* reward = rewardShopButton.Get()) {
        reward->SetTargetPurchase(rewardConfig);
    }
    UpdateView();
}

void SupplyBoxWidget::OnDialogOpen() {
    UpdateView();
    Widget::OnDialogOpen();
}

void SupplyBoxWidget::UpdateView() {
    // Either half may still be missing: the configs before SetPurchaseConfigs, the services before
    // ConstructBox.
    if (!rewardConfig_ || !IsConstructed()) {
        return;
    }
    // The button and the timer panel get opposite states from this one value, so they are never
    // both switched on here.
    const bool waiting = storeFacade_->Time().PurchaseTimeIsNotReset(rewardConfig_->purchaseGuid,
                                                                     resetDaysForReward_);
    if (ShopButton* reward = rewardShopButton.Get()) {
        reward->gameObject()->SetActive(!waiting);
    }
    if (engine::GameObject* timer = TimerPanel()) {
        timer->SetActive(waiting);
    }
    // The paid button is refreshed during the wait as well, since its price doesn't depend on the
    // free crate.
    ChoosePrice();
}

void SupplyBoxWidget::ChoosePrice() {
    const Resource* keys = inventory_->GetResource(KeyString());
    // A missing key record counts as zero keys. With 0 keys the normal cost is used, with 1 or
    // more the key cost.
    const bool noKey = keys == nullptr || keys->Amount() < 1;
    cratePurchaseData_.shopData = noKey ? DisplayNormalCost() : DisplayKeyCost();
    if (CrateOpenButton* paid = purchaseShopButton.Get()) {
        paid->Setup(cratePurchaseData_);
    }
}

void SupplyBoxWidget::Process() {
    engine::Text* timer = rewardTimerText.Get();
    // Skips building the time string while the timer can't be seen or its data isn't there.
    if (timer == nullptr || !rewardConfig_ || !IsConstructed() ||
        !timer->gameObject()->ActiveInHierarchy()) {
        return;
    }
    // Uses the same guid and reset days as UpdateView, so the text counts down the wait that hid
    // the button.
    timer->SetText(storeFacade_->Time().GetRemainingTimeString(
        rewardConfig_->purchaseGuid, resetDaysForReward_, engine::Color(0.0F, 0.0F, 0.0F, 0.0F)));
}

void SupplyBoxWidget::ClaimFreeCrate() {
    // The ad, the claim's time and the button's refresh are the button's; the crate is ours.
    const CratePurchaseData request = cratePurchaseData_;
    // The handler gets a copy, so a refresh set off by the purchase can change the stored price
    // without altering the request being handled.
    shopManager_->Crates().HandleCratePurchasing(&request);
}

void SupplyBoxWidget::ShowInformation() {
    if (Button* info = infoButton.Get(); info != nullptr && GetUIManager() != nullptr) {
        ShowCrateDropChances(*GetUIManager(), *shopManager_, CrateTypeOf(), *info->transform());
    }
}

engine::GameObject* SupplyBoxWidget::TimerPanel() const {
    engine::Text* timer = rewardTimerText.Get();
    if (timer == nullptr) {
        return nullptr;
    }
    // A timer text without a parent has no panel, and UpdateView then switches nothing.
    engine::Transform* parent = timer->transform()->Parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

}  // namespace game

/*
 * Sells one target for in-game currency and reports how the purchase went. SetTargetPurchase()
 * stores the target and draws its price and icon; a click then sends it to the shop manager, and
 * the result comes back through Finish(). BuyThroughConfirmation() is the other route, where the
 * confirmation dialog delivers the result. Both routes end in PurchaseDone() followed by
 * UpdateView().
 */
#include "shop/buttons/ShopButton.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "shop/buttons/ButtonMessage.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ShopButton::Describe(engine::Schema<ShopButton>& s) {
    s.Base<Button>();
    s.Field("alwaysHasNotification", &ShopButton::alwaysHasNotification);
    s.Field("costText", &ShopButton::costText);
    s.Field("costIcon", &ShopButton::costIcon);
}

void ShopButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopButton::Construct);
}

void ShopButton::Construct(IShopManager& shopManager, IConfigsService& configsService,
                           IUIManager& uiManager) {
    shopManager_ = &shopManager;
    configsService_ = &configsService;
    uiManager_ = &uiManager;
}

void ShopButton::ClickPerformed() {
    // The purchase attempt comes before the base click handling, which runs even when the attempt
    // was refused.
    TryPurchase();
    Button::ClickPerformed();
}

void ShopButton::SetTargetPurchase(const PurchaseData& data) {
    previousTarget_ = target_;
    // The target has to be stored before the icon is drawn, because GetIcon() picks the sprite
    // from target_ and not from data.
    target_ = data;
    if (engine::Text* cost = costText.Get()) {
        cost->SetText(Extensions::ToSeparated(data.costAmount));
    }
    ShowSprite(costIcon.Get(), GetIcon());
}

bool ShopButton::NotificationIsActive() {
    // The flag alone is not enough: a button under an inactive parent reports no notification.
    return alwaysHasNotification && gameObject()->ActiveInHierarchy();
}

void ShopButton::UpdateView() {
    OnUpdateView.Raise();
}

void ShopButton::PurchaseDone(PurchaseResult result) {
    // Listeners of the event hear the result before the button's own OnPurchaseDone() hook does.
    OnPurchase.Raise(result);
    OnPurchaseDone(result);
}

ShopPurchase ShopButton::GetPurchaseData() {
    // Without a target this is a default ShopPurchase, so callers that need a real one check
    // HasSellableTarget() first, as TryPurchase() does.
    return target_ ? target_->GetShopPurchase() : ShopPurchase{};
}

bool ShopButton::HasSellableTarget() const {
    if (!target_) {
        engine::log::Error("[Shop] The shop button " + gameObject()->Name() +
                           " has nothing to sell");
        return false;
    }
    // Cash targets are refused here, so this path handles in-game payment only.
    if (target_->paymentTypeId == PaymentTypeId::Cash) {
        engine::log::Error("[Shop] " + target_->purchaseGuid +
                           " is paid with money: buy it through the store facade");
        return false;
    }
    return true;
}

void ShopButton::TryPurchase() {
    if (!HasSellableTarget()) {
        return;
    }
    if (shopManager_ == nullptr) {
        engine::log::Error("[Shop] The shop button " + gameObject()->Name() + " has no shop");
        return;
    }
    const ShopPurchase request = GetPurchaseData();
    // The callback holds a Ref and not a raw this, since the button may be gone when the result
    // arrives; Get() then gives null and the callback does nothing.
    const engine::Ref<ShopButton> self(this);
    shopManager_->Purchasing().TryPurchase(&request, target_->purchaseGuid,
                                           [self](PurchaseResult result) {
                                               if (ShopButton* button = self.Get()) {
                                                   button->Finish(result);
                                               }
                                           });
}

void ShopButton::Finish(PurchaseResult result) {
    if (result == PurchaseResult::Success) {
        if (target_ && shopManager_ != nullptr) {
            // Recorded before PurchaseDone() and UpdateView(), so listeners and the redrawn view
            // already find the purchase counted. Failed purchases are not recorded.
            shopManager_->Purchasing().RecordPurchase(
                target_->purchaseGuid, target_->purchaseRegisterCount, target_->singlePurchase);
        }
        PlaySound(true);
    } else {
        PlaySound(false);
        // Each result other than Success is turned into a localization key and shown at the
        // button.
        ShowMessage(OfferPurchaseButton::FailureKey(result));
    }
    PurchaseDone(result);
    UpdateView();
}

// Skips TryPurchase() and Finish(): this button checks no target, records nothing and plays no
// sound here, and only passes the dialog's result on.
void ShopButton::BuyThroughConfirmation(const ShopConfirmationData& data) {
    auto* confirmation =
        uiManager_ != nullptr ? uiManager_->GetDialog<PurchaseConfirmationDialog>() : nullptr;
    if (confirmation == nullptr) {
        engine::log::Error("[Shop] No purchase confirmation for " + gameObject()->Name());
        return;
    }
    const engine::Ref<ShopButton> self(this);
    confirmation->Setup(data, [self](PurchaseResult result) {
        if (ShopButton* button = self.Get()) {
            button->PurchaseDone(result);
            button->UpdateView();
        }
    });
}

std::string ShopButton::CurrentPurchaseGuid() const {
    return target_ ? target_->purchaseGuid : std::string();
}

// An empty address means there is no icon to show. That covers a missing target, a button not yet
// injected, a missing config record and payment types without a case below, such as Cash.
SpriteAddress ShopButton::GetIcon() const {
    if (!target_ || configsService_ == nullptr) {
        return {};
    }
    const auto resourceSprite = [this](const char* key) {
        const auto config = configsService_->GetResourceBaseConfig(key);
        return config != nullptr ? config->sprite : SpriteAddress{};
    };
    // Soft and hard currency sprites come from the decoration config, key sprites from each key's
    // own resource config. A missing database therefore blanks the first two but not the keys.
    const auto database = configsService_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    switch (target_->paymentTypeId) {
        case PaymentTypeId::SoftCurrency:
            return decoration != nullptr ? decoration->softCurrencySprite : SpriteAddress{};
        case PaymentTypeId::HardCurrency:
            return decoration != nullptr ? decoration->hardCurrencySprite : SpriteAddress{};
        case PaymentTypeId::SilverKey:
            return resourceSprite("currency_key_silver");
        case PaymentTypeId::GoldKey:
            return resourceSprite("currency_key_gold");
        case PaymentTypeId::PlatinumKey:
            return resourceSprite("currency_key_platinum");
        default:
            return {};
    }
}

void ShopButton::ShowMessage(const std::string& key) {
    ShowButtonMessage(uiManager_, *this, key);
}

void ShopButton::PlaySound(bool success) {
    // A missing sound service just leaves the purchase silent.
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(success ? sounds->Events().purchaseSuccess : sounds->Events().purchaseFail);
    }
}

}  // namespace game

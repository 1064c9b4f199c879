/*
 * Shows one generated merchant offer as a card and takes it from tap to delivered goods. Setup
 * stores the offer, builds the purchase data the base ShopButton works with and draws the card
 * through Refresh. TryPurchase sends gem offers through a confirmation and other payment types
 * straight to the base class; PurchaseDone then marks the offer bought, reports it to the merchant
 * info and dialog, and calls Grant. The methods share offer_, whose isPurchased flag decides both
 * what is drawn and whether goods are still due.
 */
#include "shop/merchant/ShopButtonMerchant.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "economy/merchant/IMerchantInfo.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/Resource.h"
#include "shop/merchant/MerchantCellAnimation.h"
#include "shop/merchant/MerchantDialog.h"
#include "shop/ui/ShopConfirmationData.h"
#include "ui/controls/FlexibleText.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

constexpr const char* kAlreadyPurchased = "ALREADY_PURCHASED";
constexpr float kGemFlightShare = 0.1F;

// Accepts null, so a card whose scene object lacks some of these parts still works; the overload
// below does the same for plain objects.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

std::string LowerCase(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

// Each string is the name a field is bound under, so renaming a member here does not rename it in
// the data.
void ShopButtonMerchant::Describe(engine::Schema<ShopButtonMerchant>& s) {
    s.Base<ShopButton>();
    s.Field("background", &ShopButtonMerchant::background);
    s.Field("icon", &ShopButtonMerchant::icon);
    s.Field("priceIcon", &ShopButtonMerchant::priceIcon);
    s.Field("itemPreview", &ShopButtonMerchant::itemPreview);
    s.Field("boughtState", &ShopButtonMerchant::boughtState);
    s.Field("footerObject", &ShopButtonMerchant::footerObject);
    s.Field("defaultPrice", &ShopButtonMerchant::defaultPrice);
    s.Field("discountedPrice", &ShopButtonMerchant::discountedPrice);
    s.Field("oldPrice", &ShopButtonMerchant::oldPrice);
    s.Field("discountText", &ShopButtonMerchant::discountText);
    s.Field("amountText", &ShopButtonMerchant::amountText);
    s.Field("buyButtonObject", &ShopButtonMerchant::buyButtonObject);
    s.Field("premiumAdSwitcher", &ShopButtonMerchant::premiumAdSwitcher);
    s.Field("qualityBackgrounds", &ShopButtonMerchant::qualityBackgrounds);
}

void ShopButtonMerchant::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class injects its own services; this override adds to them and must not replace
    // that step.
    ShopButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopButtonMerchant::Construct);
}

void ShopButtonMerchant::Construct(IInventory& inventoryService, IMerchantInfo& merchantInfo,
                                   ILocalizationService& localizationService,
                                   ICurrencyFlight& currencyFlight) {
    inventory_ = &inventoryService;
    merchantInfo_ = &merchantInfo;
    localization_ = &localizationService;
    currencyFlight_ = &currencyFlight;
}

void ShopButtonMerchant::OnDisable() {
    // Ends an open animation still running from PlayOpenAnimation, so it does not go on scaling a
    // card that is switched off.
    tweens_.Kill();
}

std::string ShopButtonMerchant::PriceText(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    std::string shown(text);
    if (shown.ends_with(".00")) {
        shown.resize(shown.size() - 3);
    } else if (shown.back() == '0') {
        shown.pop_back();
    }
    return shown;
}

// Works back from the discounted price: 45 at 30 percent off is 45 / 0.7 = 64.2857, shown as
// 64.29. At 100 percent or more the divisor would be zero or negative, so there is no earlier
// price to give.
std::optional<double> ShopButtonMerchant::PriceBeforeDiscount(float price, float discountPercent) {
    if (discountPercent >= 100.0F) {
        return std::nullopt;
    }
    const double before = static_cast<double>(price) / (1.0 - discountPercent / 100.0);
    // Half to even at two decimals, as the price shows.
    return std::nearbyint(before * 100.0) / 100.0;
}

void ShopButtonMerchant::Setup(const MerchantGeneratedOffer& offer) {
    offer_ = offer;
    PurchaseData purchase;
    purchase.purchaseGuid = offer.identifier;
    purchase.purchaseRegisterCount = 1;
    purchase.paymentTypeId = offer.paymentTypeId;
    purchase.costAmount = static_cast<int>(offer.price);
    purchase.rewardAmount = offer.amount;
    purchase.iapBundle = offer.identifier;
    purchase.source =
        offer.paymentTypeId == PaymentTypeId::RewardAd ? "merchant_ad" : "merchant_gems";
    purchase.singlePurchase = true;
    // TryPurchase reads this back through TargetPurchase, so it has to be set before a gem offer
    // can be bought.
    SetTargetPurchase(purchase);
    Refresh();
    IUIManager* ui = UIManager();
    merchantDialog_ = ui != nullptr ? ui->GetDialog<MerchantDialog>() : nullptr;
}

// The three Show methods read offer_ without testing it, so call them only behind this check.
// Before Setup it does nothing.
void ShopButtonMerchant::Refresh() {
    if (!offer_) {
        return;
    }
    ShowQualityBackground();
    ShowPrice();
    ShowGoods();
}

void ShopButtonMerchant::ShowQualityBackground() {
    // Any quality other than Great or Powerful uses the first sprite. If the list is too short for
    // the index, the background stays as it is.
    std::size_t index = 0;
    if (offer_->widgetQuality == ItemQuality::Great) {
        index = 1;
    } else if (offer_->widgetQuality == ItemQuality::Powerful) {
        index = 2;
    }
    if (index < qualityBackgrounds.size()) {
        ShowSprite(background.Get(), qualityBackgrounds[index]);
    }
}

void ShopButtonMerchant::ShowPrice() {
    const bool ad = offer_->paymentTypeId == PaymentTypeId::RewardAd;
    const bool cash = offer_->paymentTypeId == PaymentTypeId::Cash;
    SetShown(premiumAdSwitcher.Get(), ad);
    SetShown(buyButtonObject.Get(), !ad);
    // An ad offer has no price to write, so only the switcher is left showing and the price texts
    // are not updated.
    if (ad) {
        SetShown(discountText.Get(), false);
        return;
    }
    const float discount = offer_->discount;
    SetShown(defaultPrice.Get(), discount <= 0.0F && !cash);
    SetShown(discountedPrice.Get(), discount > 0.0F);
    SetShown(discountText.Get(), discount > 0.0F);
    if (discount <= 0.0F) {
        if (FlexibleText* plain = defaultPrice.Get()) {
            plain->SetText(PriceText(offer_->price));
        }
        return;
    }
    if (cash) {
        return;
    }
    if (FlexibleText* discounted = discountedPrice.Get()) {
        discounted->SetText(PriceText(offer_->price));
    }
    // A price of 80 with a 20 percent discount shows 80, an old price of 100 and the tag -20%.
    // With a 100 percent discount there is no old price, so that text is hidden while the tag
    // still reads -100%.
    const std::optional<double> before = PriceBeforeDiscount(offer_->price, discount);
    SetShown(oldPrice.Get(), before.has_value());
    if (engine::Text* old = oldPrice.Get(); old != nullptr && before) {
        old->SetText(PriceText(*before));
    }
    if (engine::Text* text = discountText.Get()) {
        text->SetText("-" + PriceText(discount) + "%");
    }
}

// The parts go in opposite pairs: bought mark or footer, item preview or icon. Setting both sides
// on each call lets the card be set up again for a different kind of offer.
void ShopButtonMerchant::ShowGoods() {
    SetShown(boughtState.Get(), offer_->isPurchased);
    SetShown(footerObject.Get(), !offer_->isPurchased);
    const bool equipment = offer_->equipment.has_value();
    SetShown(itemPreview.Get(), equipment);
    SetShown(icon.Get(), !equipment);
    SetShown(priceIcon.Get(), offer_->paymentTypeId == PaymentTypeId::HardCurrency);
    if (engine::Text* amount = amountText.Get()) {
        amount->SetText(std::to_string(offer_->amount));
    }
    if (equipment) {
        const EquipmentConfig* config = offer_->equipment->cachedConfig.get();
        // Without a cached config the preview is not filled in again.
        if (ItemPreview* preview = itemPreview.Get(); preview != nullptr && config != nullptr) {
            preview->Setup(*config, offer_->quality, 1, 1, true, false);
        }
    } else if (offer_->resourceConfig != nullptr) {
        ShowSprite(icon.Get(), offer_->resourceConfig->sprite);
    }
}

bool ShopButtonMerchant::ActiveInScene() const {
    return gameObject()->ActiveInHierarchy();
}

void ShopButtonMerchant::PlayOpenAnimation(float delay, float startScale, float openDuration,
                                           const engine::AnimationCurve& curve) {
    PlayMerchantCellOpen(*transform(), tweens_, delay, startScale, openDuration, curve);
}

// Nothing is handed over here: goods are granted only from PurchaseDone. An offer already bought
// gets a message and goes no further.
void ShopButtonMerchant::TryPurchase() {
    if (!offer_) {
        return;
    }
    if (offer_->isPurchased) {
        ShowMessage(kAlreadyPurchased);
        return;
    }
    if (offer_->paymentTypeId != PaymentTypeId::HardCurrency) {
        ShopButton::TryPurchase();
        RefreshDialogNotification();
        return;
    }
    const std::optional<PurchaseData>& purchase = TargetPurchase();
    if (!purchase) {
        engine::log::Error("[Merchant] no purchase set up for " + offer_->guid);
        return;
    }
    // The confirmation describes the goods and charges the gems; the grant follows its success.
    if (offer_->equipment) {
        BuyThroughConfirmation(ShopConfirmationEquipmentData(*offer_->equipment->configId,
                                                             offer_->quality.quality, *purchase));
    } else if (offer_->resourceConfig != nullptr) {
        BuyThroughConfirmation(
            ShopConfirmationMaterialData(offer_->resourceConfig->Key(), *purchase));
    }
}

// Goods are granted once per offer. The flag is set before Grant, so a further Success, even one
// arriving while Grant runs, stops at the check above it.
void ShopButtonMerchant::PurchaseDone(PurchaseResult result) {
    ShopButton::PurchaseDone(result);
    if (result != PurchaseResult::Success || !offer_ || offer_->isPurchased) {
        return;
    }
    offer_->isPurchased = true;
    SetShown(boughtState.Get(), true);
    SetShown(footerObject.Get(), false);
    if (merchantInfo_ != nullptr) {
        merchantInfo_->SetOfferPurchased(*offer_);
    }
    RefreshDialogNotification();
    Grant();
}

void ShopButtonMerchant::Grant() {
    if (inventory_ == nullptr) {
        return;
    }
    if (offer_->equipment) {
        const EquipmentConfig* config = offer_->equipment->cachedConfig.get();
        // The label uses the config's name when it is cached and the config id otherwise; a name
        // of Iron Sword gives merchant_buy_equipment:iron sword.
        const std::string name = config != nullptr ? config->name : *offer_->equipment->configId;
        inventory_->AddItem(*offer_->equipment, "merchant_buy_equipment:" + LowerCase(name));
        return;
    }
    if (offer_->resourceConfig == nullptr) {
        return;
    }
    // Gems are credited through the purchasing service instead of Resource::Add, and the early
    // return keeps them from being added a second time below. The flight effect starts at the
    // card's own position and is skipped when there is no flight service.
    if (offer_->resourceConfig->key == Constants::HARD_CURRENCY_KEY) {
        if (ShopManager() != nullptr) {
            ShopManager()->Purchasing().GainHardCurrency(offer_->amount, "merchant_buy_gems");
        }
        if (currencyFlight_ != nullptr) {
            currencyFlight_->Show(transform()->Position(), CurrencyType::HardCurrency,
                                  kGemFlightShare, {}, {}, "", "");
        }
        return;
    }
    if (Resource* resource = inventory_->GetResource(offer_->resourceConfig->key)) {
        resource->Add(offer_->amount, "merchant_buy_resource");
    }
}

void ShopButtonMerchant::RefreshDialogNotification() {
    // The dialog is looked up in Setup and may be absent, in which case there is no notification
    // to update.
    if (MerchantDialog* dialog = merchantDialog_.Get()) {
        dialog->RefreshNotification();
    }
}

}  // namespace game

/*
 * Holds what the daily offers have in common: whether the offer is bought, how it is sold, and how
 * its name, discount and cost are shown. The bought state is not kept in the button but read from
 * the shop record by the current purchase identifier, so a refresh follows the record. Derived
 * buttons set a target purchase, fill in their own view, and call this UpdateView for the shared
 * part.
 */
#include "shop/ui/daily/ShopButtonDaily.h"

#include <cmath>
#include <string>

#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ShopButtonDaily::Describe(engine::Schema<ShopButtonDaily>& s) {
    s.Base<ShopButton>();
    s.Field("checkmarkObject", &ShopButtonDaily::checkmarkObject);
    s.Field("overridePurchaseDialog", &ShopButtonDaily::overridePurchaseDialog);
}

void ShopButtonDaily::InjectFrom(engine::IInstantiator& instantiator) {
    ShopButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopButtonDaily::ConstructDaily);
}

void ShopButtonDaily::ConstructDaily(IChallengesFacade& challenges, IConfigsService& configsService,
                                     ILocalizationService& localizationService) {
    challenges_ = &challenges;
    configsService_ = &configsService;
    localizationService_ = &localizationService;
}

// With overridePurchaseDialog set, the base class handles the purchase directly. Otherwise a
// target that cannot be sold makes the click do nothing.
void ShopButtonDaily::TryPurchase() {
    if (overridePurchaseDialog) {
        ShopButton::TryPurchase();
    } else if (HasSellableTarget()) {
        // GetConfirmationData is virtual, so a derived button can describe its item. The object
        // lives only until this call ends; whatever is needed longer has to be copied.
        BuyThroughConfirmation(*GetConfirmationData());
    }
}

void ShopButtonDaily::UpdateView() {
    const bool bought = IsOfferPurchased();
    SetInteractable(!bought, true);
    SetShown(checkmarkObject, bought);
    ShopButton::UpdateView();
}

// Only a success counts for the challenges, but the base class receives every result, failures
// included.
void ShopButtonDaily::PurchaseDone(PurchaseResult result) {
    if (result == PurchaseResult::Success && challenges_ != nullptr) {
        challenges_->IncreaseTrigger(ChallengeTrigger::Buy_Daily_Shop, 1);
    }
    ShopButton::PurchaseDone(result);
}

// No record, an empty identifier and a count of 0 all mean not bought.
bool ShopButtonDaily::IsOfferPurchased() {
    const std::optional<ShopPurchaseInfo> record = Record(CurrentPurchaseGuid());
    return record && record->purchaseCount > 0;
}

std::unique_ptr<ShopConfirmationData> ShopButtonDaily::GetConfirmationData() {
    return std::make_unique<ShopConfirmationData>(TargetPurchase().value_or(PurchaseData{}));
}

std::optional<ShopPurchaseInfo> ShopButtonDaily::Record(const std::string& identifier) const {
    if (identifier.empty() || ShopManager() == nullptr) {
        return std::nullopt;
    }
    // The found entry belongs to the shop data, so a copy is returned that stays valid when the
    // record changes later.
    const std::shared_ptr<ShopSaveData> shop = ShopManager()->GetShopData();
    const ShopPurchaseInfo* record = shop != nullptr ? shop->FindPurchase(identifier) : nullptr;
    return record != nullptr ? std::optional<ShopPurchaseInfo>(*record) : std::nullopt;
}

void ShopButtonDaily::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void ShopButtonDaily::ShowDiscount(const DiscountView& view, const std::string& name, int discount,
                                   const SpriteAddress& flagSprite) const {
    const bool discounted = discount >= 1;
    // Both labels get the name and only their visibility differs: a discount of 0 shows the plain
    // one, 20 the discounted one. Each part of the view may be null and is then skipped.
    for (engine::Text* text : {view.name, view.discountedName}) {
        if (text != nullptr) {
            text->SetText(name);
        }
    }
    if (view.name != nullptr) {
        view.name->gameObject()->SetActive(!discounted);
    }
    if (view.discountedName != nullptr) {
        view.discountedName->gameObject()->SetActive(discounted);
    }
    if (view.flag != nullptr) {
        view.flag->gameObject()->SetActive(discounted);
        if (discounted) {
            ShowSprite(view.flag, flagSprite);
        }
    }
    if (discounted && view.text != nullptr && localizationService_ != nullptr) {
        view.text->SetText(
            localizationService_->GetLocalizedString("DISCOUNT_LABEL", {std::to_string(discount)}));
    }
}

void ShopButtonDaily::ShowCost(const engine::Ref<engine::GameObject>& costButton) {
    SetShown(costButton, !IsOfferPurchased());
}

// Without the localization service the key itself is returned, so the label still has a text.
std::string ShopButtonDaily::Localized(const std::string& key) const {
    return localizationService_ != nullptr ? localizationService_->GetLocalizedString(key) : key;
}

// For example, 25 % of 50 is 12.5 and gives 12, while 25 % of 150 is 37.5 and gives 38. nearbyint
// follows the current rounding mode, whose default sends ties to the even number.
int DailyDiscountAmount(int discount, int price) {
    const float amount = static_cast<float>(discount) / 100.0F * static_cast<float>(price);
    return static_cast<int>(std::nearbyint(amount));
}

}  // namespace game

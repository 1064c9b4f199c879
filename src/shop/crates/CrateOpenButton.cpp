/*
 * Prepares a repeat crate purchase and hands a paid one on to the crate manager. Setup stores the
 * crate data that the price label, the confirmation check and the result handling all read. A
 * click goes straight to the base purchase, or first through the confirmation when gems would pay.
 * PurchaseDone then opens the crates and reports them to analytics, on success only.
 */
#include "shop/crates/CrateOpenButton.h"

#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/Resource.h"
#include "shop/crates/CrateConfirmationWidget.h"

namespace game {

void CrateOpenButton::Describe(engine::Schema<CrateOpenButton>& s) {
    s.Base<ShopButton>();
    s.Field("confirmationWidget", &CrateOpenButton::confirmationWidget);
    s.Field("showConfirmation", &CrateOpenButton::showConfirmation);
    s.Field("headerText", &CrateOpenButton::headerText);
    s.Field("priceText", &CrateOpenButton::priceText);
}

void CrateOpenButton::InjectFrom(engine::IInstantiator& instantiator) {
    ShopButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CrateOpenButton::ConstructCrateButton);
}

void CrateOpenButton::ConstructCrateButton(IInventory& inventory,
                                           IAnalyticsService& analyticsService,
                                           ILocalizationService& localizationService) {
    inventory_ = &inventory;
    analyticsService_ = &analyticsService;
    localizationService_ = &localizationService;
    // The header's first text is a localization key. It is saved here because Setup overwrites the
    // header with the translated text, so this has to run before the first Setup.
    if (engine::Text* header = headerText.Get()) {
        cachedText_ = header->GetText();
    }
}

void CrateOpenButton::Setup(const CratePurchaseData& data) {
    // Stored first: OwnedKeys and PaysWithGems below read it.
    cratePurchaseData_ = data;
    if (data.shopData) {
        SetTargetPurchase(*data.shopData);
    }
    const int cost = data.shopData ? data.shopData->costAmount : 0;
    if (engine::Text* price = priceText.Get()) {
        // Gems show the cost alone, keys show owned over cost: 3 keys and a cost of 10 read
        // "3/10".
        price->SetText(PaysWithGems() ? std::to_string(cost)
                                      : std::to_string(OwnedKeys()) + "/" + std::to_string(cost));
    }
    if (engine::Text* header = headerText.Get();
        header != nullptr && localizationService_ != nullptr && !cachedText_.empty()) {
        const int registered = data.shopData ? data.shopData->purchaseRegisterCount : 0;
        header->SetText(
            localizationService_->GetLocalizedString(cachedText_, {std::to_string(registered)}));
    }
}

void CrateOpenButton::ClickPerformed() {
    CrateConfirmationWidget* confirmation = confirmationWidget.Get();
    // PaysWithGems is true only with shop data present, which is what allows the dereference
    // below.
    if (showConfirmation && confirmation != nullptr && PaysWithGems()) {
        // The answer may come after this button is gone, so the callback holds a reference it can
        // test and not a bare pointer.
        const engine::Ref<CrateOpenButton> self(this);
        confirmation->Setup(cratePurchaseData_.shopData->costAmount, [self] {
            if (CrateOpenButton* button = self.Get()) {
                // Names the base version on purpose: the override would open the confirmation
                // again.
                button->ShopButton::ClickPerformed();
            }
        });
        return;
    }
    ShopButton::ClickPerformed();
}

void CrateOpenButton::PurchaseDone(PurchaseResult result) {
    ShopButton::PurchaseDone(result);
    if (result != PurchaseResult::Success) {
        return;
    }
    // A copy: opening the crates sets this button up again.
    const CratePurchaseData paid = cratePurchaseData_;
    if (IShopManager* shop = ShopManager()) {
        // The pointer is to the local copy and holds only for the duration of this call.
        shop->Crates().HandleCratePurchasing(&paid);
    }
    if (analyticsService_ != nullptr) {
        // A crate without shop data is reported with 0 for both payment type and cost.
        analyticsService_->SendCrateOpen(
            {static_cast<int>(paid.crateType),
             paid.shopData ? static_cast<int>(paid.shopData->paymentTypeId) : 0, paid.count,
             paid.shopData ? paid.shopData->costAmount : 0});
    }
}

// A missing inventory or key resource counts as 0 keys.
int CrateOpenButton::OwnedKeys() const {
    const Resource* keys =
        inventory_ != nullptr ? inventory_->GetResource(cratePurchaseData_.keyPrice) : nullptr;
    return keys != nullptr ? keys->Amount() : 0;
}

// Keys are compared with the number of crates, not with the cost. For 10 crates paid in hard
// currency, 7 keys give true and 10 keys give false.
bool CrateOpenButton::PaysWithGems() const {
    return cratePurchaseData_.shopData &&
           cratePurchaseData_.shopData->paymentTypeId == PaymentTypeId::HardCurrency &&
           OwnedKeys() < cratePurchaseData_.count;
}

}  // namespace game

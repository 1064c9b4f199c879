/*
 * Sells missing perk boosters for gems and then retries the purchase that lacked them. The
 * dialog's opening connects the buttons and hides the panel; Setup later shows it with the missing
 * count, which sets both the price and the number of boosters granted. Buy ends either in the gem
 * shortage dialog or in the retried purchase.
 */
#include "economy/ui/GetPerkBoostersWidget.h"

#include "config/IConfigsService.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {

void GetPerkBoostersWidget::Describe(engine::Schema<GetPerkBoostersWidget>& s) {
    s.Field("buyPriceText", &GetPerkBoostersWidget::buyPriceText);
    s.Field("neededBoostsText", &GetPerkBoostersWidget::neededBoostsText);
    s.Field("buyButton", &GetPerkBoostersWidget::buyButton);
    s.Field("closeButton", &GetPerkBoostersWidget::closeButton);
    s.Field("secondaryCloseButton", &GetPerkBoostersWidget::secondaryCloseButton);
    s.Field("boosterPurchaseButton", &GetPerkBoostersWidget::boosterPurchaseButton);
    s.Field("boosterTooltip", &GetPerkBoostersWidget::boosterTooltip);
}

void GetPerkBoostersWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GetPerkBoostersWidget::Construct);
}

void GetPerkBoostersWidget::Construct(IConfigsService& configsService, IInventory& inventory,
                                      ILocalizationService& localizationService) {
    configsService_ = &configsService;
    inventory_ = &inventory;
    localizationService_ = &localizationService;
}

// For example, 3 missing boosters at a configured price of 20 cost 60 gems. Needs Construct to
// have run.
int GetPerkBoostersWidget::GemsPrice() const {
    return missingPerkBoosts_ * configsService_->RemoteGameConfig().bonusBalance.majorGemPrice;
}

void GetPerkBoostersWidget::Setup(int missingPerkBoosts) {
    gameObject()->SetActive(true);
    // Stored before the texts are filled, because GemsPrice multiplies this member.
    missingPerkBoosts_ = missingPerkBoosts;
    if (engine::Text* needed = neededBoostsText.Get()) {
        needed->SetText(localizationService_->GetLocalizedString("YOU_NEED") + " " +
                        std::to_string(missingPerkBoosts));
    }
    if (engine::Text* price = buyPriceText.Get()) {
        price->SetText(std::to_string(GemsPrice()));
    }
}

// Connects the buttons for as long as the dialog is open; OnDialogClose releases them.
void GetPerkBoostersWidget::OnDialogOpen() {
    if (Button* buy = buyButton.Get()) {
        buy_ = engine::ScopedSubscription(buy->OnClick, [this] { Buy(); });
    }
    if (Button* close = closeButton.Get()) {
        close_ = engine::ScopedSubscription(close->OnClick, [this] { Hide(); });
    }
    if (Button* close = secondaryCloseButton.Get()) {
        secondaryClose_ = engine::ScopedSubscription(close->OnClick, [this] { Hide(); });
    }
    // The panel starts hidden on every opening and waits for Setup to show it.
    Hide();
}

void GetPerkBoostersWidget::OnDialogClose() {
    buy_ = {};
    close_ = {};
    secondaryClose_ = {};
}

void GetPerkBoostersWidget::Hide() {
    gameObject()->SetActive(false);
}

// The price is computed anew here, so the charge follows the current configuration and not the
// text on the button.
void GetPerkBoostersWidget::Buy() {
    const int price = GemsPrice();
    Resource* gems = inventory_->GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    Resource* boosters = inventory_->GetResource(std::string(Constants::PERK_BOOSTER_KEY));
    if (gems == nullptr || boosters == nullptr) {
        return;
    }
    // Holding exactly the price is enough. With 45 gems and a price of 60, the shortage dialog
    // opens for the missing 15, and the panel stays up for another try.
    if (gems->Amount() < price) {
        IUIManager* uiManager = GetUIManager();
        if (auto* shortage =
                uiManager != nullptr ? uiManager->GetDialog<NotEnoughGemsDialog>() : nullptr) {
            shortage->Open(price - gems->Amount(), nullptr);
        }
        return;
    }
    gems->TrySpend(price, SOURCE);
    boosters->Add(missingPerkBoosts_, SOURCE);
    Hide();
    // The retry comes after the boosters are added, since the purchase it repeats is the one that
    // lacked them.
    if (Button* purchase = boosterPurchaseButton.Get()) {
        purchase->ForceClick();
    }
    if (engine::GameObject* tooltip = boosterTooltip.Get()) {
        tooltip->SetActive(false);
    }
}

}  // namespace game

/*
 * Lets the player choose how much of one resource to sell and carries out the sale. Setup stores
 * the key, puts the slider at full and opens the dialog; from then on each slider change goes
 * through UpdateSellValues, which works out sellAmount_ and rewardAmount_ and writes the texts.
 * Sell passes that stored sellAmount_ to the shop, so the amount sold is the one last worked out
 * there. Stock and price are looked up by key_ on each call, not cached.
 */
#include "shop/merchant/MerchantSellResourceDialog.h"

#include <algorithm>
#include <cmath>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/merchant/IMerchantInfo.h"
#include "economy/merchant/IMerchantShop.h"
#include "economy/merchant/MerchantShop.h"
#include "economy/ui/RewardDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void MerchantSellResourceDialog::Describe(engine::Schema<MerchantSellResourceDialog>& s) {
    s.Field("closeButtonSecondary", &MerchantSellResourceDialog::closeButtonSecondary);
    s.Field("resourceIcon", &MerchantSellResourceDialog::resourceIcon);
    s.Field("conversionText", &MerchantSellResourceDialog::conversionText);
    s.Field("rewardAmountText", &MerchantSellResourceDialog::rewardAmountText);
    s.Field("button", &MerchantSellResourceDialog::button);
    s.Field("sellAmountSlider", &MerchantSellResourceDialog::sellAmountSlider);
    s.Field("soldRectTransform", &MerchantSellResourceDialog::soldRectTransform);
}

void MerchantSellResourceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class has its own injection, which this override would otherwise replace.
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MerchantSellResourceDialog::Construct);
}

void MerchantSellResourceDialog::Construct(IInventory& inventory, IConfigsService& configsService,
                                           IMerchantInfo& merchantInfo,
                                           IMerchantShop& merchantShop) {
    inventory_ = &inventory;
    configsService_ = &configsService;
    merchantInfo_ = &merchantInfo;
    merchantShop_ = &merchantShop;
}

void MerchantSellResourceDialog::OnEnable() {
    // Starting from an empty bag keeps each control at one handler, even if OnEnable runs twice
    // without an OnDisable between.
    subscriptions_.Clear();
    if (Button* close = closeButtonSecondary.Get()) {
        subscriptions_.Add(close->OnClick, [this] { Close(); });
    }
    if (Button* sell = button.Get()) {
        subscriptions_.Add(sell->OnClick, [this] { Sell(); });
    }
    if (engine::Slider* slider = sellAmountSlider.Get()) {
        subscriptions_.Add(slider->OnValueChanged,
                           [this](float value) { UpdateSellValues(value); });
    }
}

void MerchantSellResourceDialog::OnDisable() {
    subscriptions_.Clear();
    tweens_.Kill();
}

int MerchantSellResourceDialog::SellCost() const {
    return merchantInfo_ != nullptr ? merchantInfo_->GetSellCost(key_) : 0;
}

int MerchantSellResourceDialog::Stock() const {
    const Resource* resource = inventory_ != nullptr ? inventory_->GetResource(key_) : nullptr;
    return resource != nullptr ? resource->Amount() : 0;
}

// The key must be set first, since Stock and SellCost read it. Open comes last, so the dialog
// appears with its icon, amounts and texts already filled in.
void MerchantSellResourceDialog::Setup(const std::string& key) {
    key_ = key;
    const auto config =
        configsService_ != nullptr ? configsService_->GetResourceBaseConfig(key) : nullptr;
    ShowSprite(resourceIcon.Get(), config != nullptr ? config->sprite : SpriteAddress{});
    if (engine::Slider* slider = sellAmountSlider.Get()) {
        // The silent setter leaves the one update to the direct call below; a notifying one could
        // run UpdateSellValues, and its sound, a second time.
        slider->SetValueWithoutNotify(1.0F);
    }
    UpdateSellValues(1.0F);
    Open();
}

// Undoes what a finished sale leaves behind, the sold mark showing and the button off, and keeps
// the button off when there is no stock.
void MerchantSellResourceDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (engine::RectTransform* sold = soldRectTransform.Get()) {
        sold->gameObject()->SetActive(false);
    }
    if (Button* sell = button.Get()) {
        sell->SetInteractable(Stock() > 0, false);
    }
}

// Turns the slider position into whole units, rounding down but never below 1: with a stock of 7,
// 0.5 gives 3.5 and so 3 units, while 0.1 gives 0.7 and is raised to 1. A stock of 0 also yields
// 1, which is why Sell checks the stock for itself.
void MerchantSellResourceDialog::UpdateSellValues(float value) {
    const int stock = Stock();
    // A NaN would pass through clamp, and casting it to int is undefined, so a non-finite value
    // counts as the whole stock. The product is taken in double because float cannot hold every
    // int above 16777216.
    const double share = std::isfinite(value) ? std::clamp(value, 0.0F, 1.0F) : 1.0;
    const double wanted = std::floor(static_cast<double>(stock) * share);
    sellAmount_ =
        static_cast<int>(std::clamp(wanted, 1.0, std::max(1.0, static_cast<double>(stock))));
    rewardAmount_ = MerchantShop::Reward(sellAmount_, SellCost());
    if (MerchantShop::Reward(stock, SellCost()) == 1) {
        if (engine::Slider* slider = sellAmountSlider.Get()) {
            // Set silently, so this handler is not called again from inside itself.
            slider->SetValueWithoutNotify(1.0F);
        }
    }
    if (engine::Text* conversion = conversionText.Get()) {
        conversion->SetText(std::to_string(sellAmount_) + "/" + std::to_string(stock));
    }
    if (engine::Text* reward = rewardAmountText.Get()) {
        reward->SetText(Extensions::ToPrettyNumber(rewardAmount_, 10000));
    }
    if (ISounds* sounds = GetSounds()) {
        const std::string& event = sounds->Events().resourceConverterValueUpdate;
        if (!event.empty()) {
            sounds->PlayAt(event, transform()->Position());
        }
    }
}

void MerchantSellResourceDialog::Sell() {
    // With no stock left the sale is refused (the button is off): nothing to sell, nothing paid.
    if (merchantShop_ == nullptr || Stock() < 1) {
        return;
    }
    const std::optional<int> paid = merchantShop_->Sell(key_, sellAmount_);
    // An empty result means no sale took place: the dialog stays open with its button still on.
    if (!paid) {
        return;
    }
    // Off at once, so another tap before the dialog is gone cannot sell again.
    if (Button* sell = button.Get()) {
        sell->SetInteractable(false, false);
    }
    if (engine::RectTransform* sold = soldRectTransform.Get()) {
        sold->gameObject()->SetActive(true);
    }
    IUIManager* ui = GetUIManager();
    if (auto* rewards = ui != nullptr ? ui->GetDialog<RewardDialog>() : nullptr) {
        const auto coins =
            configsService_->GetResourceBaseConfig(std::string(Constants::SOFT_CURRENCY_KEY));
        // Shows the sum the shop returned, not rewardAmount_, which is only the preview beside the
        // slider.
        rewards->ShowRewards(
            std::vector<RewardDialogItem>{
                {*paid, coins != nullptr ? coins->sprite : SpriteAddress{}, "", ""}},
            false, {});
    }
    Close();
}

}  // namespace game

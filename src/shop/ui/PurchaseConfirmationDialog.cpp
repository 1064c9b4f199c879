/*
 * Describes goods about to be bought, opens a dialog around a shop button and reacts to that
 * button's result. Setup picks a Describe method by the runtime type of the data, passes the
 * resulting Goods to the second Setup, which fills the widgets and opens, and then records what a
 * success should reveal. PurchaseClicked later consumes that record and the stored callback. The
 * dialog object is reused between purchases, so each Setup from data has to reset what an earlier
 * one left behind: alpha, panel, frame, cached equipment and reward item.
 */
#include "shop/ui/PurchaseConfirmationDialog.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "economy/ui/RewardDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "items/equipment/EquipmentPreview.h"
#include "shop/buttons/ShopButton.h"
#include "shop/ui/ShopEquipmentLookup.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Returns null when the service, the database or the decoration record is absent, so callers check
// one pointer instead of three.
const DecorationConfig* Decoration(const IConfigsService* configs) {
    if (configs == nullptr) {
        return nullptr;
    }
    const auto database = configs->Database();
    return database != nullptr ? database->decorationConfig.Get() : nullptr;
}

// Null when there is no decoration or it has no visuals for the grade; callers then fall back to
// plain text or an empty sprite.
const GradeVisuals* VisualsOf(const IConfigsService* configs, const QualityGrade& grade) {
    const DecorationConfig* decoration = Decoration(configs);
    return decoration != nullptr ? decoration->GetGradeVisuals(grade) : nullptr;
}

// Works byte by byte, which suits plain ASCII names. The lambda takes unsigned char because
// std::toupper is undefined for negative values, which a plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->gameObject()->SetActive(shown);
    }
}

}  // namespace

void PurchaseConfirmationDialog::Describe(engine::Schema<PurchaseConfirmationDialog>& s) {
    s.Field("inspectButton", &PurchaseConfirmationDialog::inspectButton);
    s.Field("canvasGroup", &PurchaseConfirmationDialog::canvasGroup);
    s.Field("panel", &PurchaseConfirmationDialog::panel);
    s.Field("labelText", &PurchaseConfirmationDialog::labelText);
    s.Field("offerInfo", &PurchaseConfirmationDialog::offerInfo);
    s.Field("purchaseButton", &PurchaseConfirmationDialog::purchaseButton);
    s.Field("backgroundClose", &PurchaseConfirmationDialog::backgroundClose);
    s.Field("itemIcon", &PurchaseConfirmationDialog::itemIcon);
    s.Field("costImage", &PurchaseConfirmationDialog::costImage);
    s.Field("frameImage", &PurchaseConfirmationDialog::frameImage);
    s.Field("equipmentTypeBackground", &PurchaseConfirmationDialog::equipmentTypeBackground);
    s.Field("equipmentTypeImage", &PurchaseConfirmationDialog::equipmentTypeImage);
    s.Field("shopBackpack", &PurchaseConfirmationDialog::shopBackpack);
    // The field is inherited, so its plain member pointer has the base class's type; the cast
    // makes it a pointer to member of this class, matching the schema's type.
    s.Field("closeButton", static_cast<engine::Ref<Button> PurchaseConfirmationDialog::*>(
                               &PurchaseConfirmationDialog::closeButton));
}

void PurchaseConfirmationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PurchaseConfirmationDialog::Construct);
}

void PurchaseConfirmationDialog::Construct(IConfigsService& configsService,
                                           ILocalizationService& localizationService) {
    configsService_ = &configsService;
    localizationService_ = &localizationService;
}

// Wires whichever buttons the template has. The subscriptions are kept in members, so they last
// beyond this call and serve every later Setup.
void PurchaseConfirmationDialog::OnInit() {
    if (ShopButton* button = purchaseButton.Get()) {
        purchased_ = engine::ScopedSubscription(
            button->OnPurchase, [this](PurchaseResult result) { PurchaseClicked(result); });
    }
    if (Button* inspect = inspectButton.Get()) {
        inspect_ = engine::ScopedSubscription(inspect->OnClick, [this] { InspectEquipment(); });
    }
    if (Button* background = backgroundClose.Get()) {
        background_ = engine::ScopedSubscription(background->OnClick, [this] { Close(); });
    }
}

void PurchaseConfirmationDialog::Setup(const ShopConfirmationData& data, Done onDone) {
    // Undoes what an earlier showing may have left: PurchaseClicked hides the panel when it brings
    // up the reward dialog.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0F);
    }
    if (engine::GameObject* shownPanel = panel.Get()) {
        shownPanel->SetActive(true);
    }
    // Back to the default frame with no type background, since equipment described earlier may
    // have changed both. DescribeEquipment runs later and can override them again.
    const GradeVisuals* defaultVisuals = VisualsOf(configsService_, QualityGrade::Default());
    ShowSprite(frameImage.Get(),
               defaultVisuals != nullptr ? defaultVisuals->itemBackground : SpriteAddress{});
    SetShown(equipmentTypeBackground.Get(), false);

    const int amount = data.ButtonData.rewardAmount;
    Goods goods;
    // A pointer dynamic_cast gives null for a different type, so at most the matching branch fills
    // the goods. Data of an unrecognised type leaves them empty, and the dialog still opens.
    if (const auto* material = dynamic_cast<const ShopConfirmationMaterialData*>(&data)) {
        goods = DescribeMaterial(material->materialKey, amount);
    } else if (const auto* currency = dynamic_cast<const ShopConfirmationCurrencyData*>(&data)) {
        goods = DescribeCurrency(currency->currencyType, amount);
    }
    const auto* equipment = dynamic_cast<const ShopConfirmationEquipmentData*>(&data);
    if (equipment != nullptr) {
        goods = DescribeEquipment(*equipment);
    } else {
        // Material and currency both come through here, so the inspect button can't open a preview
        // of equipment from an earlier purchase.
        cachedEquipment_ = nullptr;
        EnableInspect(false);
    }
    Setup(goods.icon, goods.label, goods.info, data.ButtonData, std::move(onDone));
    // Decides what PurchaseClicked reveals. Buying a material with amount 5 stores an item with
    // amount 5; buying coins leaves this empty, so a success just closes the dialog.
    customItemData_.reset();
    if (goods.showBackpack) {
        customItemData_ = CustomItemData{{}, amount, goods.icon, goods.background};
    }
}

PurchaseConfirmationDialog::Goods PurchaseConfirmationDialog::DescribeMaterial(
    const std::string& key, int amount) {
    Goods goods;
    const auto config =
        configsService_ != nullptr ? configsService_->GetResourceBaseConfig(key) : nullptr;
    // The empty goods returned here keep showBackpack false, so even a successful purchase won't
    // bring up a reward without a sprite or name.
    if (config == nullptr) {
        engine::log::Error("[Shop] The purchase confirmation has no resource " + key);
        return goods;
    }
    goods.icon = config->sprite;
    goods.label = Localized(config->displayName);
    // The label is already localized at this point and goes into the sentence as its second value,
    // after the formatted amount.
    goods.info = Localized("GET_SHOP_REWARD_INFO", {Extensions::ToSeparated(amount), goods.label});
    goods.background = configsService_->GetBackground(QualityGrade::Default(), config.get());
    goods.showBackpack = true;
    return goods;
}

PurchaseConfirmationDialog::Goods PurchaseConfirmationDialog::DescribeCurrency(CurrencyType type,
                                                                               int amount) {
    // Two-way choice: any type other than SoftCurrency is described as gems.
    const bool coins = type == CurrencyType::SoftCurrency;
    const DecorationConfig* decoration = Decoration(configsService_);
    Goods goods;
    if (decoration != nullptr) {
        goods.icon = coins ? decoration->softCurrencySprite : decoration->hardCurrencySprite;
    }
    goods.label = Localized(coins ? "COINS" : "GEMS");
    goods.info = Localized("GET_SHOP_REWARD_INFO", {Extensions::ToSeparated(amount), goods.label});
    const auto config =
        configsService_ != nullptr
            ? configsService_->GetResourceBaseConfig(coins ? "currency_coins" : "currency_gems")
            : nullptr;
    if (config != nullptr) {
        goods.background = configsService_->GetBackground(QualityGrade::Default(), config.get());
    }
    // showBackpack is left false, which is why bought currency doesn't appear in the reward
    // dialog.
    return goods;
}

PurchaseConfirmationDialog::Goods PurchaseConfirmationDialog::DescribeEquipment(
    const ShopConfirmationEquipmentData& data) {
    Goods goods;
    EnableInspect(true);
    const EquipmentConfig* config = FindShopEquipment(configsService_, data.equipmentConfigId);
    // Stored before the null check, so a failed lookup also clears the previous item; the inspect
    // button is enabled by then, but InspectEquipment does nothing on null.
    cachedEquipment_ = config;
    // The data carries only a quality, so the grade is fixed at GradeI for both the visuals here
    // and the preview later.
    cachedEquipmentQuality_ = QualityGrade{data.itemQuality, Grade::GradeI};
    if (config == nullptr) {
        engine::log::Error("[Shop] The purchase confirmation has no equipment " +
                           data.equipmentConfigId);
        return goods;
    }
    const GradeVisuals* visuals = VisualsOf(configsService_, cachedEquipmentQuality_);
    goods.icon = config->icon;
    const std::string name = Localized(config->Name());
    // The grade's name in capitals serves as a localization key: a grade named Rare looks up RARE,
    // and its text precedes the item's name. Without visuals the label is the name alone.
    goods.label = visuals != nullptr ? Localized(Upper(visuals->GetName())) + " " + name : name;
    goods.info = Localized("GET") + " " + goods.label;
    if (visuals != nullptr) {
        goods.background = visuals->itemBackground;
        // Replaces the default frame that Setup applied just before, and shows the type background
        // it had hidden.
        ShowSprite(frameImage.Get(), visuals->itemBackground);
        SetShown(equipmentTypeBackground.Get(), true);
        ShowSprite(equipmentTypeBackground.Get(), visuals->typeBackground);
    }
    if (const DecorationConfig* decoration = Decoration(configsService_)) {
        ShowSprite(equipmentTypeImage.Get(), decoration->GetEquipmentTypeIcon(config->GetType()));
    }
    goods.showBackpack = true;
    return goods;
}

void PurchaseConfirmationDialog::Setup(const SpriteAddress& icon, const std::string& label,
                                       const std::string& info, const PurchaseData& targetPurchase,
                                       Done onDone) {
    if (engine::Text* text = labelText.Get()) {
        text->SetText(label);
    }
    ShowSprite(itemIcon.Get(), icon);
    if (engine::Text* text = offerInfo.Get()) {
        text->SetText(info);
    }
    if (const DecorationConfig* decoration = Decoration(configsService_)) {
        // Any payment type other than SoftCurrency gets the hard currency icon.
        ShowSprite(costImage.Get(), targetPurchase.paymentTypeId == PaymentTypeId::SoftCurrency
                                        ? decoration->softCurrencySprite
                                        : decoration->hardCurrencySprite);
    }
    if (ShopButton* button = purchaseButton.Get()) {
        // The button gets its purchase before Open, so a click can't sell the target of an earlier
        // Setup. Without a button the error is logged and the dialog opens all the same.
        button->SetTargetPurchase(targetPurchase);
    } else {
        engine::log::Error("[Shop] The purchase confirmation " + Name() +
                           " has no purchase button");
    }
    onDone_ = std::move(onDone);
    Open();
}

void PurchaseConfirmationDialog::PurchaseClicked(PurchaseResult result) {
    // Listeners are told first, while the dialog is still open and before the callback is taken
    // out.
    OnPurchase.Raise(result);
    // Taken out and closed first, so a callback that sets up the next purchase keeps its own
    // callback and its dialog open.
    Done done = std::exchange(onDone_, nullptr);
    // Both conditions matter: a failed purchase reveals nothing, and neither do goods without a
    // stored item.
    if (result == PurchaseResult::Success && customItemData_) {
        if (engine::GameObject* shownPanel = panel.Get()) {
            // Hidden so the confirmation doesn't stay visible along with the reward; the next
            // Setup from data turns it on again.
            shownPanel->SetActive(false);
        }
        IUIManager* ui = GetUIManager();
        if (auto* rewards = ui != nullptr ? ui->GetDialog<RewardDialog>() : nullptr) {
            rewards->ShowRewards(*customItemData_, nullptr);
        } else {
            engine::log::Error("[Shop] No reward dialog to show the purchase in");
        }
    }
    Close();
    // The callback may be empty, and calling an empty std::function would throw. After the
    // exchange above, a second result without a new Setup finds none and skips this.
    if (done) {
        done(result);
    }
}

void PurchaseConfirmationDialog::InspectEquipment() {
    // Null for material, currency and equipment whose configuration wasn't found.
    if (cachedEquipment_ == nullptr) {
        return;
    }
    IUIManager* ui = GetUIManager();
    if (auto* preview = ui != nullptr ? ui->GetDialog<EquipmentPreview>() : nullptr) {
        preview->Setup(*cachedEquipment_, cachedEquipmentQuality_);
    }
}

void PurchaseConfirmationDialog::EnableInspect(bool enabled) {
    if (Button* inspect = inspectButton.Get()) {
        inspect->SetInteractable(enabled, false);
    }
}

std::string PurchaseConfirmationDialog::Localized(const std::string& key,
                                                  const TextValues& values) const {
    // Without the service the key itself is shown and the values are dropped, so a text is still
    // readable as a key rather than blank.
    return localizationService_ != nullptr ? localizationService_->GetLocalizedString(key, values)
                                           : key;
}

void PurchaseConfirmationDialog::CloseOver() {
    // The backpack is hidden before the base class finishes its own closing step.
    if (engine::GameObject* backpack = shopBackpack.Get()) {
        backpack->SetActive(false);
    }
    Dialog::CloseOver();
}

}  // namespace game

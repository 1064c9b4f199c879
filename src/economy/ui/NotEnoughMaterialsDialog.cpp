/*
 * Shows the coins and scrap an upgrade needs and decides where the player goes next. Setup stores
 * the piece and the slot it came from, and BeforeClose uses them to fill the equipment preview
 * again. See offers sets a flag first, so the same close skips the preview and the shop is opened
 * instead.
 */
#include "economy/ui/NotEnoughMaterialsDialog.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TextConversions.h"
#include "items/equipment/EquipmentPreview.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/core/Button.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {

void NotEnoughMaterialsDialog::Describe(engine::Schema<NotEnoughMaterialsDialog>& s) {
    s.Field("coinsText", &NotEnoughMaterialsDialog::coinsText);
    s.Field("scrapText", &NotEnoughMaterialsDialog::scrapText);
    s.Field("scrapImage", &NotEnoughMaterialsDialog::scrapImage);
    s.Field("seeOffersButton", &NotEnoughMaterialsDialog::seeOffersButton);
    // closeButton is inherited, so its member pointer has the base class's type; the cast turns it
    // into a pointer to a member of this class.
    s.Field("closeButton", static_cast<engine::Ref<Button> NotEnoughMaterialsDialog::*>(
                               &NotEnoughMaterialsDialog::closeButton));
}

void NotEnoughMaterialsDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NotEnoughMaterialsDialog::Construct);
}

void NotEnoughMaterialsDialog::Construct(ISaveDataService& saveDataService,
                                         IConfigsService& configsService,
                                         ISceneService& sceneService,
                                         const CounterTapDialogs& screens) {
    saveDataService_ = &saveDataService;
    configsService_ = &configsService;
    screens_ = &screens;
    // Without this, a second injection would make one click run OnSeeOffers twice.
    subscriptions_.Clear();
    if (Button* seeOffers = seeOffersButton.Get()) {
        subscriptions_.Add(seeOffers->OnClick, [this] { OnSeeOffers(); });
    }
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

// An exact match is enough: 5 of 5 stays plain, while 3 of 5 puts only the 3 in red.
std::string NotEnoughMaterialsDialog::RequirementText(int current, int required) {
    const std::string held = std::to_string(current);
    return (current >= required ? held : Extensions::SetColor(held, "red")) + "/" +
           std::to_string(required);
}

void NotEnoughMaterialsDialog::Setup(int currentCoins, int requiredCoins,
                                     std::shared_ptr<const engine::Sprite> scrapIcon,
                                     int currentScrap, int requiredScrap,
                                     std::optional<Equipment> equipment,
                                     EquipmentSlot* targetEquipmentSlot,
                                     InventoryGridSlot* targetInventorySlot) {
    // All three are replaced on every call, so nothing remains from an earlier piece. The slots
    // are plain pointers that are used again at close and must stay valid until then.
    equipment_ = std::move(equipment);
    targetEquipmentSlot_ = targetEquipmentSlot;
    targetInventorySlot_ = targetInventorySlot;
    if (engine::Text* coins = coinsText.Get()) {
        coins->SetText(RequirementText(currentCoins, requiredCoins));
    }
    if (engine::Text* scrap = scrapText.Get()) {
        scrap->SetText(RequirementText(currentScrap, requiredScrap));
    }
    if (engine::Image* image = scrapImage.Get()) {
        image->SetSprite(std::move(scrapIcon));
    }
}

void NotEnoughMaterialsDialog::BeforeOpen() {
    // The flag outlives a close. Left set from an earlier visit, it would keep the next ordinary
    // close from returning to the preview.
    seeOffersClicked_ = false;
    Dialog::BeforeOpen();
}

void NotEnoughMaterialsDialog::BeforeClose() {
    Dialog::BeforeClose();
    IUIManager* ui = GetUIManager();
    // A Setup without equipment, or with a piece whose config is not cached, has no preview to
    // return to.
    if (seeOffersClicked_ || ui == nullptr || !equipment_ || !equipment_->cachedConfig) {
        return;
    }
    auto* preview = ui->GetDialog<EquipmentPreview>();
    if (preview == nullptr) {
        return;
    }
    // The equipment slot wins if both targets are set; with neither, the preview gets the piece
    // alone.
    if (targetEquipmentSlot_ != nullptr) {
        preview->Setup(*equipment_, *targetEquipmentSlot_);
    } else if (targetInventorySlot_ != nullptr) {
        preview->Setup(*equipment_, *targetInventorySlot_);
    } else {
        preview->Setup(*equipment_);
    }
}

void NotEnoughMaterialsDialog::Setup(int currentCoins, int requiredCoins,
                                     std::shared_ptr<const engine::Sprite> scrapIcon,
                                     int currentScrap, int requiredScrap,
                                     const Equipment& equipment, EquipmentSlot* targetEquipmentSlot,
                                     InventoryGridSlot* targetInventorySlot) {
    // Wrapping the piece in an optional selects the other overload; passing it on as it is would
    // call this one again without end.
    Setup(currentCoins, requiredCoins, std::move(scrapIcon), currentScrap, requiredScrap,
          std::optional<Equipment>(equipment), targetEquipmentSlot, targetInventorySlot);
}

bool NotEnoughMaterialsDialog::WeeklyScrapLeft() const {
    const auto shop = saveDataService_->LoadData<ShopSaveData>();
    const auto purchase =
        std::find_if(shop->purchases.begin(), shop->purchases.end(),
                     [](const ShopPurchaseInfo& info) { return info.guid == kWeeklyScrapProduct; });
    // No record means the pack has not been bought. With a weekly limit of 3, a count of 2 still
    // leaves one and a count of 3 leaves none.
    return purchase == shop->purchases.end() ||
           purchase->purchaseCount <
               configsService_->RemoteGameConfig().shopBalance.weeklyPurchaseCount;
}

void NotEnoughMaterialsDialog::OnSeeOffers() {
    // Must be set before Close, because BeforeClose reads it.
    seeOffersClicked_ = true;
    const bool weeklyScrapLeft = WeeklyScrapLeft();
    Close();
    IUIManager* ui = GetUIManager();
    if (ui == nullptr || screens_ == nullptr) {
        return;
    }
    // The inventory screen is closed as well, before the shop is looked up.
    ui->CloseDialog(screens_->inventory.type, {});
    Dialog* shop = ui->FindDialog(screens_->shop.type);
    // The cast gives null both when no shop was found and when the dialog found lacks the shop
    // interface, so past the check below shop is not null either.
    auto* page = dynamic_cast<IShopDialog*>(shop);
    if (page == nullptr) {
        engine::log::Error("[" + Name() + "] the scene has no shop to open for its offers");
        return;
    }
    if (weeklyScrapLeft) {
        page->OpenTo(ShopGroupType::WeeklyOffers);
    } else {
        // With the weekly scrap used up, the shop opens without being directed to a group.
        ui->OpenDialog(*shop, {});
    }
}

}  // namespace game

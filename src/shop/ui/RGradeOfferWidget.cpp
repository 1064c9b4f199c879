/*
 * Offers the best crate singly or by ten and decides at each refresh whether platinum keys or gems
 * pay for it. Two inputs must arrive before anything is shown: the services through ConstructOffer
 * and the four price records through SetPurchaseConfigs. Both end in UpdateView, so they may come
 * in either order and the later one fills the view. From then on each crate purchase refreshes it
 * again, until a scene change starts.
 */
#include "shop/ui/RGradeOfferWidget.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/ui/CrateInfoPopup.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// Leaves shopData for UpdateView to fill, since the payment depends on the keys held at that
// moment.
CratePurchaseData BestCrateRequest(int count) {
    CratePurchaseData request;
    request.crateType = CrateType::Best;
    request.challengeTrigger = ChallengeTrigger::None;
    request.resourceType = "Keys";
    request.keyPrice = RGradeOfferWidget::kKeyResource;
    request.count = count;
    return request;
}

}  // namespace

void RGradeOfferWidget::Describe(engine::Schema<RGradeOfferWidget>& s) {
    s.Field("buyOneButton", &RGradeOfferWidget::buyOneButton);
    s.Field("buyTenButton", &RGradeOfferWidget::buyTenButton);
    s.Field("openTimesTextPowerful", &RGradeOfferWidget::openTimesTextPowerful);
    s.Field("openTimesTextRGrade", &RGradeOfferWidget::openTimesTextRGrade);
    s.Field("infoButton", &RGradeOfferWidget::infoButton);
}

void RGradeOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RGradeOfferWidget::ConstructOffer);
}

void RGradeOfferWidget::ConstructOffer(IShopManager& shopManager, IInventory& inventory,
                                       ISceneService& sceneService,
                                       ILocalizationService& localizationService) {
    shopManager_ = &shopManager;
    inventory_ = &inventory;
    sceneService_ = &sceneService;
    localizationService_ = &localizationService;
    // Subscribe uses the shop manager and the scene service directly, so it must follow the
    // assignments above.
    Subscribe();
    UpdateView();
}

void RGradeOfferWidget::Subscribe() {
    // Emptying the bag first keeps a repeated injection from refreshing twice per purchase.
    subscriptions_.Clear();
    subscriptions_.Add(
        shopManager_->Crates().OnCratePurchased(),
        [this](const CratePurchaseData&, const IShopCrateManager::OpenedItems&) { UpdateView(); });
    if (Button* info = infoButton.Get()) {
        subscriptions_.Add(info->OnClick, [this] { ShowInformation(); });
    }
    // Once the scene starts to change, neither a purchase nor the info button calls back into this
    // widget.
    subscriptions_.Add(sceneService_->OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void RGradeOfferWidget::SetPurchaseConfigs(const PurchaseData& single, const PurchaseData& ten,
                                           const PurchaseData& singleKey,
                                           const PurchaseData& tenKey) {
    oneButtonData_ = single;
    tenButtonData_ = ten;
    onePurchaseKeyConfig_ = singleKey;
    tenPurchaseKeyConfig_ = tenKey;
    crateOnePurchaseData_ = BestCrateRequest(1);
    crateTenPurchaseData_ = BestCrateRequest(10);
    UpdateView();
}

void RGradeOfferWidget::UpdateView() {
    // The four records are set together, so testing the first covers the other three, which are
    // dereferenced below without a check.
    if (!oneButtonData_ || shopManager_ == nullptr) {
        return;
    }
    const Resource* keys = inventory_->GetResource(kKeyResource);
    const int owned = keys != nullptr ? keys->Amount() : 0;
    // Each size is judged on its own, and keys are never mixed with gems. With 7 keys the single
    // crate costs a key while the ten go for gems; with 10 both take keys. No key resource counts
    // as 0.
    crateOnePurchaseData_.shopData = owned >= 1 ? *onePurchaseKeyConfig_ : *oneButtonData_;
    crateTenPurchaseData_.shopData = owned >= 10 ? *tenPurchaseKeyConfig_ : *tenButtonData_;
    if (CrateOpenButton* one = buyOneButton.Get()) {
        one->Setup(crateOnePurchaseData_);
    }
    if (CrateOpenButton* ten = buyTenButton.Get()) {
        ten->Setup(crateTenPurchaseData_);
    }
    const auto shop = shopManager_->GetShopData();
    // Without shop data the buttons are already set up; only the two counters keep their former
    // text.
    if (shop == nullptr) {
        return;
    }
    const auto show = [this](engine::Text* text, const char* key, int left) {
        if (text != nullptr) {
            text->SetText(localizationService_->GetLocalizedString(key, {std::to_string(left)}));
        }
    };
    show(openTimesTextPowerful.Get(), "CRATE_HEAVY_INFO_1", shop->opensLeftUntilPowerfulBestCrate);
    show(openTimesTextRGrade.Get(), "CRATE_HEAVY_INFO_2", shop->opensLeftUntilRPowerfulBestCrate);
}

void RGradeOfferWidget::ShowInformation() {
    // The popup is given the info button's transform, so without that button there is nothing to
    // show it by.
    if (Button* info = infoButton.Get(); info != nullptr && GetUIManager() != nullptr) {
        ShowCrateDropChances(*GetUIManager(), *shopManager_, CrateType::Best, *info->transform());
    }
}

}  // namespace game

/*
 * Fills the buy page with one pooled cell per offer and keeps the countdown text current. Open
 * takes cells from the pool one at a time and may be suspended at each, so it checks after every
 * wait whether the page still lives and whether its opening is still the latest. Close and a newer
 * Open both raise opening_, which makes an older one stop. A daily reset runs Open again through
 * Refresh, with the content remembered from the last opening.
 */
#include "shop/merchant/MerchantBuyPage.h"

#include "assets/pools/IUiPool.h"
#include "economy/merchant/IMerchantInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/merchant/MerchantBuyCashWidget.h"
#include "shop/merchant/ShopButtonMerchant.h"

namespace game {

namespace {

constexpr const char* kResetsIn = "RESETS_IN";

}  // namespace

MerchantBuyPage::MerchantBuyPage(IMerchantInfo& merchantInfo, engine::Text* timer,
                                 ISaveDataService& saveDataService,
                                 ILocalizationService& localizationService, IUiPool& uiPool)
    : merchantInfo_(merchantInfo),
      timer_(timer),
      saveDataService_(saveDataService),
      localization_(localizationService),
      uiPool_(uiPool) {
    dailyReset_ = engine::ScopedSubscription(merchantInfo.OnDailyReset(), [this] { Refresh(); });
}

// Ending the lifetime tells a suspended Open that the page is gone, so it returns without touching
// members.
void MerchantBuyPage::OnDestroy() {
    dailyReset_ = {};
    lifetime_.End();
}

// The timer's parent is switched, not the timer itself, so the whole panel around the text appears
// or disappears.
void MerchantBuyPage::ShowCountdown(bool shown) {
    if (timer_ != nullptr && timer_->transform()->Parent() != nullptr) {
        timer_->transform()->Parent()->gameObject()->SetActive(shown);
    }
}

// cells_ and widgets_ list the same objects through two base types, so they are filled and cleared
// together.
void MerchantBuyPage::CleanUp() {
    for (engine::Component* cell : cells_) {
        uiPool_.PutComponent(cell);
    }
    cells_.clear();
    widgets_.clear();
}

engine::Task<std::vector<IMerchantWidget*>> MerchantBuyPage::Open(engine::Transform& content) {
    const engine::LifetimeWatch alive = lifetime_.Watch();
    const int opening = ++opening_;
    content_ = &content;
    CleanUp();
    ShowCountdown(true);
    // A local copy, so the loop is not disturbed if the merchant's offers change while it waits
    // for a cell.
    const std::vector<MerchantGeneratedOffer> offers = merchantInfo_.GetOffers();
    for (const MerchantGeneratedOffer& offer : offers) {
        engine::Component* cell = nullptr;
        IMerchantWidget* widget = nullptr;
        if (offer.paymentTypeId == PaymentTypeId::Cash) {
            MerchantBuyCashWidget* cash = co_await uiPool_.TakeMerchantBuyCashButton();
            if (cash != nullptr && !alive.Expired()) {
                cash->Setup(offer.productTypeId, offer);
            }
            cell = cash;
            widget = cash;
        } else {
            ShopButtonMerchant* soft = co_await uiPool_.TakeMerchantBuySoftButton();
            if (soft != nullptr && !alive.Expired()) {
                soft->Setup(offer);
            }
            cell = soft;
            widget = soft;
        }
        // Checked before opening_, because that member may only be read while the page lives.
        if (alive.Expired()) {
            co_return {};
        }
        if (opening != opening_) {
            // A newer opening took over: this one's cell goes back and it ends here.
            if (cell != nullptr) {
                uiPool_.PutComponent(cell);
            }
            co_return {};
        }
        if (cell == nullptr) {
            continue;
        }
        engine::Transform* placed = cell->transform();
        // A reused cell can still carry the placement of its last use, so its position, rotation
        // and scale are reset under the new parent.
        placed->SetParent(content_, false);
        placed->SetLocalPosition(engine::Vector3::zero);
        placed->SetLocalRotation(engine::Quaternion::identity);
        placed->SetLocalScale(engine::Vector3::one);
        cell->gameObject()->SetActive(true);
        cells_.push_back(cell);
        widgets_.push_back(widget);
    }
    // Reached only by an opening that was not replaced: the merchant stops being new once all
    // offers have been gone through.
    const auto shop = saveDataService_.LoadData<ShopSaveData>();
    shop->merchantIsNew = false;
    saveDataService_.SaveData(shop);
    co_return widgets_;
}

void MerchantBuyPage::Close() {
    ShowCountdown(false);
    // Makes an Open that is still waiting for a cell give that cell back and stop. Without this it
    // would go on filling a closed page.
    ++opening_;
    CleanUp();
}

void MerchantBuyPage::Refresh() {
    if (content_ != nullptr) {
        Open(*content_).Forget();
    }
}

void MerchantBuyPage::Process(float& deltaTime) {
    (void)deltaTime;
    if (timer_ != nullptr) {
        timer_->SetText(localization_.GetLocalizedString(kResetsIn, {merchantInfo_.GetTimeLeft()}));
    }
}

// True only while the merchant is marked new and no listed cell is bought. With an empty list the
// saved mark alone decides.
bool MerchantBuyPage::IsNotificationActive() {
    if (!saveDataService_.LoadData<ShopSaveData>()->merchantIsNew) {
        return false;
    }
    for (IMerchantWidget* widget : widgets_) {
        if (widget->Purchased()) {
            return false;
        }
    }
    return true;
}

}  // namespace game

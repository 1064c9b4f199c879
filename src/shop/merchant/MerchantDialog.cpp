/*
 * Runs the merchant's screen by switching between two page objects and animating the cells they
 * return. Construct builds the pages, BeforeOpen starts the buy page, and the tabs lead through
 * OpenOther to OpenPage. OpenPage closes the page being left, waits for the new one to fill and
 * takes over its cells only if no later opening has started. From then on Refresh,
 * RefreshNotification and Process work on the current page. OnDestroy passes the end on to both
 * pages.
 */
#include "shop/merchant/MerchantDialog.h"

#include "assets/pools/GameObjectPool.h"
#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "economy/merchant/IMerchantInfo.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/merchant/MerchantBuyPage.h"
#include "shop/merchant/MerchantPageButton.h"
#include "shop/merchant/MerchantSellPage.h"
#include "shop/merchant/MerchantSellResourceDialog.h"
#include "ui/core/Button.h"

namespace game {

void MerchantDialog::Describe(engine::Schema<MerchantDialog>& s) {
    s.Field("pool", &MerchantDialog::pool);
    s.Field("content", &MerchantDialog::content);
    s.Field("noResourcesInfo", &MerchantDialog::noResourcesInfo);
    s.Field("notificationIcon", &MerchantDialog::notificationIcon);
    s.Field("animationPlayer", &MerchantDialog::animationPlayer);
    s.Field("openClip", &MerchantDialog::openClip);
    s.Field("timer", &MerchantDialog::timer);
    s.Field("closeButtonSecondary", &MerchantDialog::closeButtonSecondary);
    s.Field("sellButton", &MerchantDialog::sellButton);
    s.Field("buyButton", &MerchantDialog::buyButton);
    s.Field("itemOpenDuration", &MerchantDialog::itemOpenDuration);
    s.Field("itemOpenStartScale", &MerchantDialog::itemOpenStartScale);
    s.Field("itemOpenStartDelay", &MerchantDialog::itemOpenStartDelay);
    s.Field("itemOpenInterval", &MerchantDialog::itemOpenInterval);
    s.Field("itemOpenAnimationCurve", &MerchantDialog::itemOpenAnimationCurve);
}

void MerchantDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MerchantDialog::Construct);
}

// The pages receive the raw pointers behind pool and timer, so those two fields have to be filled
// in before injection.
void MerchantDialog::Construct(IMerchantInfo& merchantInfo, ISaveDataService& saveDataService,
                               ILocalizationService& localizationService, IUiPool& uiPool,
                               IConfigsService& configsService, IInventory& inventory) {
    pages_.clear();
    pages_[MerchantPageType::Sell] =
        std::make_unique<MerchantSellPage>(configsService, inventory, pool.Get());
    pages_[MerchantPageType::Buy] = std::make_unique<MerchantBuyPage>(
        merchantInfo, timer.Get(), saveDataService, localizationService, uiPool);
}

// These listeners last until OnDestroy, unlike the close button's, which is tied to enable and
// disable. Clearing first keeps a second call from doubling them.
void MerchantDialog::OnInit() {
    wakeSubscriptions_.Clear();
    IUIManager* ui = GetUIManager();
    if (auto* sell = ui != nullptr ? ui->GetDialog<MerchantSellResourceDialog>() : nullptr) {
        // A sale made in that dialog can change what is left to sell, so the cells are redrawn
        // when it closes.
        wakeSubscriptions_.Add(sell->OnClosed, [this] { Refresh(); });
    }
    if (MerchantPageButton* tab = sellButton.Get()) {
        wakeSubscriptions_.Add(tab->OnClick, [this] { OpenSellPage(); });
    }
    if (MerchantPageButton* tab = buyButton.Get()) {
        wakeSubscriptions_.Add(tab->OnClick, [this] { OpenBuyPage(); });
    }
}

void MerchantDialog::OnEnable() {
    if (Button* close = closeButtonSecondary.Get()) {
        closeClick_ = engine::ScopedSubscription(close->OnClick, [this] { Close(); });
    }
}

void MerchantDialog::OnDisable() {
    closeClick_ = {};
    tweens_.Kill();
}

// Each page ends its own lifetime here, which lets an Open that is still waiting notice that its
// page is gone.
void MerchantDialog::OnDestroy() {
    wakeSubscriptions_.Clear();
    for (auto& [type, page] : pages_) {
        page->OnDestroy();
    }
}

void MerchantDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (animationPlayer && openClip.clip.Get() != nullptr) {
        animationPlayer->Play(openClip);
    }
    OpenPage(MerchantPageType::Buy).Forget();
    PlayItemsOpenAnimation();
}

void MerchantDialog::SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

engine::Task<void> MerchantDialog::OpenPage(MerchantPageType type) {
    // Taken before the wait, because afterwards the dialog itself may no longer exist and even
    // reading a member would be wrong.
    const engine::LifetimeWatch alive = Watch();
    if (MerchantPageButton* tab = sellButton.Get()) {
        tab->Enable(type == MerchantPageType::Sell);
    }
    if (MerchantPageButton* tab = buyButton.Get()) {
        tab->Enable(type == MerchantPageType::Buy);
    }
    // Only a page of another type is closed. Opening the current page again relies on its own Open
    // to replace the earlier cells.
    if (currentPage_ != nullptr && currentPage_->Type() != type) {
        currentPage_->Close();
    }
    const auto found = pages_.find(type);
    if (found == pages_.end() || content.Get() == nullptr) {
        co_return;
    }
    IMerchantPage* page = found->second.get();
    currentPage_ = page;
    // Numbers this opening. If the buy page is opening as 1 and the player taps the sell tab, that
    // one becomes 2; when the first resumes, 1 no longer equals 2 and its result is dropped.
    const int opening = ++opening_;
    // Asked before the page opens, because the buy page clears its "new" mark at the end of Open
    // and would then answer false.
    SetShown(notificationIcon.Get(), page->IsNotificationActive());
    std::vector<IMerchantWidget*> items = co_await page->Open(*content->transform());
    // A newer opening (or the dialog's end) owns the list now.
    if (alive.Expired() || opening != opening_) {
        co_return;
    }
    merchantItems_ = std::move(items);
    PlayItemsOpenAnimation();
    // Decided after the wait, when the page has finished filling.
    SetShown(noResourcesInfo.Get(), !page->HaveAnyAvailableItems());
}

// A tap on the tab already shown does nothing, so its cells are not rebuilt. The same goes for a
// tap before any page was opened.
void MerchantDialog::OpenOther(MerchantPageType type) {
    if (currentPage_ != nullptr && currentPage_->Type() != type) {
        OpenPage(type).Forget();
    }
}

void MerchantDialog::OpenSellPage() {
    OpenOther(MerchantPageType::Sell);
}

void MerchantDialog::OpenBuyPage() {
    OpenOther(MerchantPageType::Buy);
}

void MerchantDialog::PlayItemsOpenAnimation() {
    float delay = itemOpenStartDelay;
    for (IMerchantWidget* item : merchantItems_) {
        // An inactive cell is passed over without using up an interval, so the active ones still
        // follow each other evenly.
        if (!item->ActiveInScene()) {
            continue;
        }
        item->PlayOpenAnimation(delay, itemOpenStartScale, itemOpenDuration,
                                itemOpenAnimationCurve);
        delay += itemOpenInterval;
    }
}

// Updates the existing cells in place; the page is not reopened, so no cells are taken or given
// back by this method.
void MerchantDialog::Refresh() {
    for (IMerchantWidget* item : merchantItems_) {
        item->Refresh();
    }
    // A sale of the last units leaves the page empty.
    if (currentPage_ != nullptr) {
        SetShown(noResourcesInfo.Get(), !currentPage_->HaveAnyAvailableItems());
    }
}

void MerchantDialog::RefreshNotification() {
    if (currentPage_ != nullptr) {
        SetShown(notificationIcon.Get(), currentPage_->IsNotificationActive());
    }
}

// Only the current page gets the frame time, so the buy page's countdown text isn't rewritten
// while the sell page is shown.
void MerchantDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (currentPage_ != nullptr) {
        currentPage_->Process(deltaTime);
    }
}

// Empty until an opening has got as far as choosing its page.
std::optional<MerchantPageType> MerchantDialog::CurrentPage() const {
    if (currentPage_ == nullptr) {
        return std::nullopt;
    }
    return currentPage_->Type();
}

}  // namespace game

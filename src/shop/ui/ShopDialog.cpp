/*
 * Runs the shop window: it gathers the pages below it, opens one page type at a time, pauses the
 * game while open and closes when the connection drops. A tab click travels from the navigation
 * through the callback registered in OnInit to OpenPage, while OpenTo goes to the pages directly
 * and only marks the tab. OnInit has to run before any page can open, because the page list is
 * empty until then.
 */
#include "shop/ui/ShopDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/ui/ShopNavigation.h"
#include "shop/ui/ShopPage.h"
#include "ui/core/Button.h"

namespace game {

void ShopDialog::Describe(engine::Schema<ShopDialog>& s) {
    s.Field("shopNavigation", &ShopDialog::shopNavigation);
    s.Field("closeButton",
            static_cast<engine::Ref<Button> ShopDialog::*>(&ShopDialog::closeButton));
}

void ShopDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopDialog::Construct);
}

void ShopDialog::Construct(IShopManager& shopManager, ITimeService& timeService) {
    shopManager_ = &shopManager;
    timeService_ = &timeService;
}

// Pages register their groups here, inactive ones too, so that notifications and group lookups
// work before a page has ever been shown.
void ShopDialog::OnInit() {
    if (ShopNavigation* navigation = shopNavigation.Get()) {
        navigation->RegisterPages([this](ShopPageType type) { OpenPage(type); });
    }
    pages_ = gameObject()->GetComponentsInChildren<ShopPage>(true);
    for (ShopPage* page : pages_) {
        page->RegisterGroups();
    }
}

void ShopDialog::OnEnable() {
    Dialog::OnEnable();
    if (shopManager_ != nullptr) {
        notificationViewed_ = engine::ScopedSubscription(shopManager_->OnShopNotificationViewed(),
                                                         [this] { RefreshTabs(); });
    }
    if (timeService_ != nullptr) {
        connectionRefresh_ = engine::ScopedSubscription(timeService_->OnConnectionStateRefresh(),
                                                        [this] { OnConnectionChanged(); });
    }
    UpdateView();
}

// The subscriptions last only while the dialog is enabled; OnEnable makes them anew and refreshes
// the pages for what was missed meanwhile.
void ShopDialog::OnDisable() {
    notificationViewed_.Reset();
    connectionRefresh_.Reset();
    Dialog::OnDisable();
}

void ShopDialog::BeforeOpen() {
    // A second call while the pause is held must not read GameIsPaused again: it would see this
    // dialog's own pause, and closing would then leave the game paused. For the same reason the
    // state is read before PauseGame.
    if (!holdsPause_ && timeService_ != nullptr) {
        // A game already paused by someone else stays paused when the shop closes.
        resumeOnClose_ = !timeService_->GameIsPaused();
        holdsPause_ = true;
        timeService_->PauseGame(0.0F);
    }
    Dialog::BeforeOpen();
    UpdateView();
    if (ShopNavigation* navigation = shopNavigation.Get()) {
        navigation->OnDialogOpened();
    }
}

void ShopDialog::CloseOver() {
    if (holdsPause_ && timeService_ != nullptr) {
        // Given up before resuming, so a repeated close cannot resume a game that someone else has
        // paused since.
        holdsPause_ = false;
        if (resumeOnClose_) {
            timeService_->ResumeGame(0.0F);
        }
    }
    Dialog::CloseOver();
}

void ShopDialog::OpenTo(ShopGroupType group) {
    if (timeService_ == nullptr || !timeService_->ServerTimeReceived()) {
        engine::log::Info("[Shop] the shop opens at " + EnumText(group) +
                          " once the server time is known");
        return;
    }
    // Opening comes before the choice of page, because BeforeOpen leads to the Store page and
    // would otherwise replace the group's page.
    if (!IsActive()) {
        Open();
    }
    ShopNavigation* navigation = shopNavigation.Get();
    for (ShopPage* page : pages_) {
        if (!page->ContainsGroup(group)) {
            continue;
        }
        if (navigation != nullptr) {
            // SetState only marks the tab. The navigation's OpenPage would call back into this
            // dialog and open the page with animation.
            navigation->SetState(page->pageType);
        }
        OpenPage(page->pageType, false);
        // Scrolling comes after opening, as a newly opened page first jumps back to its top.
        page->ScrollToGroup(group);
    }
}

void ShopDialog::OpenPage(ShopPageType type, bool withAnimation) {
    for (ShopPage* page : pages_) {
        if (page->pageType == type) {
            page->Open(withAnimation);
        } else {
            page->Close();
        }
    }
    // The tab sound is skipped when there is no sound service or no event is set for it.
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !sounds->Events().tabSwitch.empty()) {
        sounds->Play2D(sounds->Events().tabSwitch);
    }
}

ShopPage* ShopDialog::GetPageByType(ShopPageType type) const {
    const auto found = std::find_if(pages_.begin(), pages_.end(), [type](const ShopPage* page) {
        return page->pageType == type;
    });
    if (found == pages_.end()) {
        engine::log::Error("Not supported page type: " + EnumText(type));
        return nullptr;
    }
    return *found;
}

void ShopDialog::UpdateView() {
    for (ShopPage* page : pages_) {
        page->UpdateView();
    }
}

void ShopDialog::RefreshTabs() {
    if (ShopNavigation* navigation = shopNavigation.Get()) {
        navigation->UpdateView();
    }
}

bool ShopDialog::IsNotificationActive() const {
    return std::any_of(pages_.begin(), pages_.end(),
                       [](const ShopPage* page) { return page->IsNotificationActive(); });
}

void ShopDialog::OnConnectionChanged() {
    // The event tells of a refresh, not of a loss, so the connection is asked for here.
    if (IsActive() && timeService_ != nullptr && !timeService_->HasConnection()) {
        Close();
    }
}

}  // namespace game

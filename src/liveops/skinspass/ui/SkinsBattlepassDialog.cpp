/*
 * Shows one page of the pass at a time and keeps the page index that the arrows and refreshes work
 * from. Both ways of opening go through Setup, which picks a page and hands it to GoToPage; that
 * checks the index, stores it and calls UpdateView, which reads the page afresh and fills the two
 * reward buttons and the level list. Event subscriptions and the turned light last from OnEnable
 * to OnDisable. Without an injected pass, opening fills in nothing.
 */
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageRewardButton.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "ui/core/Button.h"

namespace game {

void SkinsBattlepassDialog::Describe(engine::Schema<SkinsBattlepassDialog>& s) {
    using D = SkinsBattlepassDialog;
    // closeButton is inherited, so its member pointer has the base class's type; the cast makes it
    // a pointer to a member of this class, like the other fields.
    s.Field("closeButton", static_cast<engine::Ref<Button> D::*>(&D::closeButton));
    s.Field("pageWidget", &D::pageWidget);
    s.Field("freeClaimButton", &D::freeClaimButton);
    s.Field("premiumClaimButton", &D::premiumClaimButton);
    s.Field("claimWidget", &D::claimWidget);
    s.Field("paginationWidget", &D::paginationWidget);
    s.Field("previousPageButton", &D::previousPageButton);
    s.Field("nextPageButton", &D::nextPageButton);
    s.Field("zombieNestsButton", &D::zombieNestsButton);
}

void SkinsBattlepassDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassDialog::Construct);
}

void SkinsBattlepassDialog::Construct(ISkinsBattlepass& skinsBattlepass, IStoreFacade& storeFacade,
                                      std::vector<Scene*> scenes) {
    pass_ = &skinsBattlepass;
    store_ = &storeFacade;
    scene_ = engine::Ref<Scene>(scenes.empty() ? nullptr : scenes.front());
    // If the dialog was enabled before injection, its first OnEnable had no store to subscribe to
    // and no scene to light, so it runs again here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void SkinsBattlepassDialog::OnEnable() {
    Dialog::OnEnable();
    // Clearing first keeps a second OnEnable, such as the one Construct makes, from leaving two
    // handlers on an arrow: one tap would then turn two pages.
    whileEnabled_.clear();
    if (store_ != nullptr) {
        whileEnabled_.emplace_back(
            store_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { OnProductPurchased(product); });
    }
    if (Button* nests = zombieNestsButton.Get()) {
        whileEnabled_.emplace_back(nests->OnClick, [this] { OpenZombieNests(); });
    }
    if (Button* previous = previousPageButton.Get()) {
        whileEnabled_.emplace_back(previous->OnClick, [this] { GoToPage(currentPageIndex_ - 1); });
    }
    if (Button* next = nextPageButton.Get()) {
        whileEnabled_.emplace_back(next->OnClick, [this] { GoToPage(currentPageIndex_ + 1); });
    }
    TurnLight(Constants::Lighting::SkinsBattlepassLightingRotation);
}

void SkinsBattlepassDialog::OnDisable() {
    whileEnabled_.clear();
    TurnLight(Constants::Lighting::DefaultLightingRotation);
    Dialog::OnDisable();
}

void SkinsBattlepassDialog::TurnLight(const engine::Vector3& rotation) {
    if (engine::Light* light = scene_ ? scene_->DirectionalLight() : nullptr) {
        light->transform()->SetLocalEulerAngles(rotation);
    }
}

void SkinsBattlepassDialog::Open(Callback onOpen, Callback onClose) {
    Dialog::Open(std::move(onOpen), std::move(onClose));
    Setup(-1);
}

void SkinsBattlepassDialog::OpenOnPage(int pageIndex) {
    Dialog::Open(nullptr, nullptr);
    Setup(pageIndex);
}

void SkinsBattlepassDialog::Setup(int pageIndex) {
    if (pass_ == nullptr) {
        return;
    }
    ISkinsBattlepassPageService& pages = pass_->Page();
    const int shown = pages.GetTotalPageCount();
    // With three pages shown, 0 to 2 name a page and -1 asks for the default; 3 or -2 is logged
    // and treated as -1.
    if (pageIndex >= shown || pageIndex < -1) {
        engine::log::Error("[SkinsBattlepassDialog] Page " + std::to_string(pageIndex) +
                           " is not among the " + std::to_string(shown) +
                           " shown: opening the default page");
        pageIndex = -1;
    }
    GoToPage(pageIndex == -1 ? pages.GetLastNotClaimedPageIndex() : pageIndex);
    if (engine::GameObject* dots = paginationWidget.Get()) {
        dots->SetActive(shown > 1);
    }
    if (SkinsBattlepassPageWidget* page = pageWidget.Get()) {
        page->ScrollToLevel();
    }
}

void SkinsBattlepassDialog::GoToPage(int pageIndex) {
    if (pass_ == nullptr) {
        return;
    }
    const int shown = pass_->Page().GetTotalPageCount();
    // Requests out of range are dropped without a log, which is what stops the arrows at the ends:
    // previous on page 0 asks for -1 and nothing changes.
    if (shown <= 0 || pageIndex < 0 || pageIndex >= shown) {
        return;
    }
    currentPageIndex_ = pageIndex;
    UpdateView();
    if (SkinsBattlepassPageWidget* page = pageWidget.Get()) {
        page->SnapToLevel();
    }
}

void SkinsBattlepassDialog::UpdateView() {
    if (pass_ == nullptr) {
        return;
    }
    SkinsBattlepassPageInfo info = pass_->Page().GetPageInfo(currentPageIndex_);
    if (SkinsBattlepassPageRewardButton* free = freeClaimButton.Get()) {
        free->Setup(info.GetPageReward(SkinsBattlepassRewardTypeId::Free));
    }
    if (SkinsBattlepassPageRewardButton* premium = premiumClaimButton.Get()) {
        premium->Setup(info.GetPageReward(SkinsBattlepassRewardTypeId::Premium));
    }
    // The page takes the info by move, so it comes last, after both buttons have read their
    // rewards from it.
    if (SkinsBattlepassPageWidget* page = pageWidget.Get()) {
        page->Setup(std::move(info)).Forget();
    }
}

void SkinsBattlepassDialog::OnProductPurchased(StoreProductTypeId product) {
    // Matches on the product's name, so any product whose name contains this text refreshes the
    // page; renaming such a product could stop the refresh.
    if (EnumText(product).find("SkinsBattlepass") != std::string::npos) {
        UpdateView();
    }
}

void SkinsBattlepassDialog::OpenZombieNests() {
    if (IUIManager* uiManager = GetUIManager()) {
        uiManager->OpenDialogAsync<ZombieNestsMapDialog>().Forget();
    }
    // Closes even when there is no UI manager to open the map, and doesn't wait for the map to
    // finish opening.
    Close();
}

}  // namespace game

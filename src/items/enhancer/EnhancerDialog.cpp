/*
 * Hosts the trinket page and the charm page, forwards selections and upgrades to the current one,
 * and looks after the tab dots and the game pause. page_ decides which page a call reaches. The
 * selected trinket lives here, and the pages read it back in Open, which carries it from one tab
 * to the other.
 */
#include "items/enhancer/EnhancerDialog.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/scenes/ISceneService.h"
#include "items/enhancer/TrinketsAnimations.h"
#include "items/trinkets/ITrinketsServices.h"
#include "ui/controls/AnimatedTabs.h"
#include "ui/core/Button.h"

namespace game {

void EnhancerDialog::Describe(engine::Schema<EnhancerDialog>& s) {
    // closeButton is inherited, so its member pointer has the base class's type; the cast turns it
    // into a member pointer of EnhancerDialog.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> EnhancerDialog::*>(&EnhancerDialog::closeButton));
    s.Field("animatedTabs", &EnhancerDialog::animatedTabs);
    s.Field("charmPage", &EnhancerDialog::charmPage);
    s.Field("enhancementPage", &EnhancerDialog::enhancementPage);
    s.Field("guideButton", &EnhancerDialog::guideButton);
    s.Field("animations", &EnhancerDialog::animations);
}

void EnhancerDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnhancerDialog::Construct);
}

void EnhancerDialog::Construct(ISceneService& sceneService, ITimeService& timeService,
                               ITrinketsServices& trinkets, IFeatureUnlocks& featureUnlocks) {
    timeService_ = &timeService;
    trinkets_ = &trinkets;
    featureUnlocks_ = &featureUnlocks;
    if (Button* guide = guideButton.Get()) {
        // openGuide_ is looked up at the tap, so SetGuideOpener may be called after injection;
        // without an opener the tap does nothing.
        guideTap_ = engine::ScopedSubscription(guide->OnClick, [this] {
            if (openGuide_) {
                openGuide_();
            }
        });
    }
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    trinketUpgraded_ =
        engine::ScopedSubscription(trinkets.OnTrinketUpgraded(), [this] { UpdateNotifications(); });
    charmUpgraded_ =
        engine::ScopedSubscription(trinkets.OnCharmUpgraded(), [this] { UpdateNotifications(); });
}

// Runs when a scene change starts. From then on an upgrade no longer refreshes the dots by itself,
// as only Construct subscribes.
void EnhancerDialog::Unsubscribe() {
    guideTap_.Reset();
    trinketUpgraded_.Reset();
    charmUpgraded_.Reset();
    sceneChange_.Reset();
}

void EnhancerDialog::Awake() {
    Dialog::Awake();
    if (AnimatedTabs* tabs = animatedTabs.Get()) {
        tabs->Setup([this] { OpenCharmsPage(); }, [this] { OpenEnhancementPage(); });
    }
    UpdateNotifications();
}

// Before injection charms count as unlocked here, the opposite of CharmWidget::OnSelect, which
// ignores taps until it has the service.
bool EnhancerDialog::CharmsUnlocked() const {
    return featureUnlocks_ == nullptr || featureUnlocks_->IsUnlocked(FeatureTypeId::Charms);
}

void EnhancerDialog::UpdateNotifications() {
    AnimatedTabs* tabs = animatedTabs.Get();
    if (tabs == nullptr || trinkets_ == nullptr) {
        return;
    }
    tabs->ShowNotification(TabType::Left, trinkets_->TrinketsUpgrade().IsAnyTrinketCanBeUpgraded());
    tabs->ShowNotification(TabType::Right, trinkets_->CharmsUpgrade().IsAnyCharmCanBeUpgraded());
}

void EnhancerDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // Paired with ResumeGame in CloseOver.
    if (timeService_ != nullptr) {
        timeService_->PauseGame(0.0f);
    }
    if (AnimatedTabs* tabs = animatedTabs.Get()) {
        // Read at each opening, so charms unlocked since the last one free the tab now.
        const bool locked = !CharmsUnlocked();
        tabs->SetLocked(TabType::Right, locked, locked ? "CHARM_LOCKED" : "");
    }
    ShowView();
}

void EnhancerDialog::CloseOver() {
    Dialog::CloseOver();
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(0.0f);
    }
}

void EnhancerDialog::UpdateView() {
    ++viewUpdates_;
    ShowView();
}

// Opens the page without closing it first, so a page's Open has to cope with a page that is
// already open.
void EnhancerDialog::ShowView() {
    UpdateNotifications();
    if (TrinketBasePage* page = PageOf(page_)) {
        page->Open();
    }
}

TrinketBasePage* EnhancerDialog::PageOf(Page page) const {
    return page == Page::Charms ? charmPage.Get() : enhancementPage.Get();
}

// The old page closes while page_ still names it, and page_ changes before the next one opens.
// Asking for the current page closes and reopens it.
void EnhancerDialog::SwitchTo(Page page) {
    if (TrinketBasePage* current = PageOf(page_)) {
        current->Close();
    }
    UpdateNotifications();
    if (AnimatedTabs* tabs = animatedTabs.Get()) {
        page == Page::Charms ? tabs->SwitchToRight() : tabs->SwitchToLeft();
    }
    page_ = page;
    if (TrinketBasePage* next = PageOf(page_)) {
        next->Open();
    }
}

void EnhancerDialog::OpenEnhancementPage() {
    SwitchTo(Page::Enhancement);
}

void EnhancerDialog::OpenCharmsPage() {
    SwitchTo(Page::Charms);
}

void EnhancerDialog::SelectTrinket(TrinketType type) {
    // Stored before the page is told, so a page that reads SelectedTrinket sees the new one. A
    // page must not call this from its own SelectTrinket, or the two would call each other without
    // end.
    selectedTrinket_ = type;
    if (TrinketBasePage* page = PageOf(page_)) {
        page->SelectTrinket(type);
    }
    if (TrinketsAnimations* played = animations.Get()) {
        played->OnTrinketSelected(type);
    }
}

// The slot is kept by the charm page, not here. While the trinket page is current, that page
// switches tabs and calls this again, and the second call reaches the charm page.
void EnhancerDialog::SelectCharm(TrinketType type, int charmIndex) {
    if (TrinketBasePage* page = PageOf(page_)) {
        page->SelectCharm(type, charmIndex);
    }
}

void EnhancerDialog::OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result) {
    if (TrinketBasePage* page = PageOf(page_)) {
        page->OnUpgrade(type, result);
    }
}

void EnhancerDialog::ShowGuideButton() {
    if (Button* guide = guideButton.Get()) {
        guide->gameObject()->SetActive(true);
    }
}

void EnhancerDialog::HideGuideButton() {
    if (Button* guide = guideButton.Get()) {
        guide->gameObject()->SetActive(false);
    }
}

}  // namespace game

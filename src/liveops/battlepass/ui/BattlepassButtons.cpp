/*
 * Drives three buttons of the battle pass: one that offers a tier for purchase, one that opens the
 * pass dialog from the map screen, and one that opens it in place of the daily challenges. Each
 * receives its services through Construct and keeps them as pointers, which are null until
 * injection, so the refresh paths that start in OnEnable test them first. They hold no pass state
 * of their own beyond the tier on offer: text, progress and the notification mark are read from
 * the service at each refresh.
 */
#include "liveops/battlepass/ui/BattlepassButtons.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassPurchaseWidget.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "liveops/challenges/IChallenges.h"
#include "ui/controls/ProgressBar.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

// Passed to SetOrder by BattlepassButton: 0 while a reward waits, 100 otherwise.
constexpr int kPassFirstOrder = 0;
constexpr int kPassLastOrder = 100;

// The pass earns its experience from challenges, so its buttons are hidden when challenges are
// unavailable, even if the pass itself is enabled.
bool PassShown(IBattlepassService& pass, IChallenges& challenges) {
    return pass.IsBattlePassEnabled() && challenges.AreChallengesAvailable();
}

}  // namespace

// Without a connection nothing is marked, and the walk through the levels' rewards is skipped.
bool BattlepassNeedsAttention(IBattlepassService& pass, ITimeService& time) {
    return time.HasConnection() && pass.CheckRewardAvailability();
}

void BattlepassPurchaseButton::Describe(engine::Schema<BattlepassPurchaseButton>& s) {
    s.Base<Button>();
    s.Field("buySeasonText", &BattlepassPurchaseButton::buySeasonText);
    s.Field("idleClip", &BattlepassPurchaseButton::idleClip);
    s.Field("idleAnimation", &BattlepassPurchaseButton::idleAnimation);
    s.Field("battlepassPurchaseWidget", &BattlepassPurchaseButton::battlepassPurchaseWidget);
}

// The base class is injected first, then Construct is called with this button's own services.
void BattlepassPurchaseButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassPurchaseButton::Construct);
}

// Uses Purchasing, so the pass service must have been initialized before this button is injected.
void BattlepassPurchaseButton::Construct(IBattlepassService& pass,
                                         ILocalizationService& localization, IUIManager& uiManager,
                                         ISceneService& scenes) {
    pass_ = &pass;
    localization_ = &localization;
    uiManager_ = &uiManager;
    subscriptions_.emplace_back(pass.OnSeasonEnded(), [this] {
        UpdateView();
        // The open sheet was filled from the season that was current at the click, so it is hidden
        // when that season ends.
        if (BattlepassPurchaseWidget* sheet = battlepassPurchaseWidget.Get()) {
            sheet->gameObject()->SetActive(false);
        }
    });
    subscriptions_.emplace_back(pass.Purchasing().OnPremiumpassPurchased(),
                                [this] { UpdateView(); });
    subscriptions_.emplace_back(scenes.OnSceneChangeStarted(), [this] { subscriptions_.clear(); });
}

// The tier decides both the label and the ownership check, so a change of tier redraws the button
// at once.
void BattlepassPurchaseButton::Setup(BattlepassType type) {
    type_ = type;
    UpdateView();
}

void BattlepassPurchaseButton::OnEnable() {
    Button::OnEnable();
    UpdateView();
}

// Does nothing before injection or while there is no season. An owned tier shows just its name;
// one not owned shows the purchase word with the name below it. For Elite the name itself has two
// lines, the tier word above the season name, so an Elite tier on offer takes three lines.
void BattlepassPurchaseButton::UpdateView() {
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    const bool owned = pass_->Purchasing().IsBattlepassBought(type_);
    std::string name = pass_->SeasonName();
    if (type_ == BattlepassType::Elite) {
        name = "<size=150%><color=yellow>" + localization_->GetLocalizedString("ELITE") +
               "</color></size>\n " + name;
    }
    const std::string text =
        owned ? "<size=150%>" + name + "</size>"
              : "<size=150%>" + localization_->GetLocalizedString("PURCHASE") + "</size>\n" + name;
    if (engine::Text* label = buySeasonText.Get()) {
        label->SetText(text);
    }
    if (engine::AnimationPlayer* player = idleAnimation.Get()) {
        // The idle animation runs only while the tier can still be bought. It is not started again
        // if already playing, because this method runs on each enable, purchase and season end and
        // would otherwise make it jump back.
        if (owned) {
            player->StopAll();
        } else if (idleClip.clip.Get() != nullptr && !player->IsPlayingClip(idleClip.clip.Get())) {
            player->Play(idleClip);
        }
    }
}

void BattlepassPurchaseButton::ClickPerformed() {
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    // An owned tier gets a short message at the button's position, and the base click handling is
    // left out along with the sheet.
    if (pass_->Purchasing().IsBattlepassBought(type_)) {
        if (auto* info = uiManager_->GetDialog<InformationalDialog>()) {
            info->ShowLocalized(transform()->Position(), "BATTLEPASS_BOUGHT", 1.0F);
        }
        return;
    }
    Button::ClickPerformed();
    if (BattlepassPurchaseWidget* sheet = battlepassPurchaseWidget.Get()) {
        sheet->Open(*pass_->Season(), type_, {});
    }
}

void BattlepassButton::Describe(engine::Schema<BattlepassButton>& s) {
    s.Base<ExpandableInternetButton>();
    s.Field("seasonText", &BattlepassButton::seasonText);
    s.Field("notificationObject", &BattlepassButton::notificationObject);
    s.Field("progress", &BattlepassButton::progress);
}

void BattlepassButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableInternetButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassButton::Construct);
}

void BattlepassButton::Construct(MapTypeProvider& mapType, IBattlepassService& pass,
                                 IChallenges& challenges, ITimeService& time,
                                 IUIManager& uiManager) {
    mapType_ = &mapType;
    pass_ = &pass;
    challenges_ = &challenges;
    time_ = &time;
    uiManager_ = &uiManager;
}

void BattlepassButton::OnEnable() {
    ExpandableInternetButton::OnEnable();
    Setup();
    if (uiManager_ != nullptr) {
        // Made anew on each enable and dropped in OnDisable, so a disabled button does not react
        // to dialogs.
        dialogClosed_ = engine::ScopedSubscription(uiManager_->OnDialogClosed(), [this](Dialog& d) {
            // These two dialogs are where the pass and its challenges are handled, so closing
            // either one refreshes the button; other dialogs are ignored.
            if (dynamic_cast<BattlepassDialog*>(&d) != nullptr ||
                dynamic_cast<DailyChallengeDialog*>(&d) != nullptr) {
                UpdateView();
            }
        });
    }
}

void BattlepassButton::OnDisable() {
    ExpandableInternetButton::OnDisable();
    dialogClosed_.Reset();
}

void BattlepassButton::Setup() {
    if (pass_ == nullptr) {
        return;
    }
    if (engine::Text* text = seasonText.Get()) {
        text->SetText(pass_->SeasonName());
    }
    CheckShowState();
}

// Shown only in a hub or the tutorial zone, and only while PassShown holds. Progress and mark are
// brought up to date only when the button is visible, since they would be recomputed on the next
// showing anyway.
void BattlepassButton::CheckShowState() {
    if (mapType_ == nullptr || pass_ == nullptr) {
        return;
    }
    const MapType map = mapType_->MapType();
    const bool shown = (MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone) &&
                       PassShown(*pass_, *challenges_);
    SetIsActive(shown);
    if (shown) {
        UpdateProgress();
        UpdateNotification();
    }
}

// Runs the visibility check again too, so a pass that has been switched off since the last refresh
// hides the button here.
void BattlepassButton::UpdateView() {
    ExpandableInternetButton::UpdateView();
    CheckShowState();
}

void BattlepassButton::UpdateProgress() {
    ProgressBar* bar = progress.Get();
    if (bar == nullptr || pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    // The value is set even without a connection; only the bar's visibility depends on it, so it
    // is already right when the bar returns.
    bar->DirectValue(ProgressViewOf(*pass_).fill);
    bar->gameObject()->SetActive(time_->HasConnection());
}

// The dot and the order come from the same answer, so a marked button also moves to the order
// reserved for it.
void BattlepassButton::UpdateNotification() {
    if (pass_ == nullptr || time_ == nullptr) {
        return;
    }
    const bool marked = BattlepassNeedsAttention(*pass_, *time_);
    if (engine::GameObject* dot = notificationObject.Get()) {
        dot->SetActive(marked);
    }
    SetOrder(marked ? kPassFirstOrder : kPassLastOrder);
}

void BattlepassButton::ClickPerformed() {
    ExpandableInternetButton::ClickPerformed();
    // Without a connection the click goes no further than the base class, and the dialog stays
    // closed.
    if (time_ != nullptr && time_->HasConnection() && uiManager_ != nullptr) {
        uiManager_->OpenDialog<BattlepassDialog>();
    }
}

void BattlepassChallengeButton::Describe(engine::Schema<BattlepassChallengeButton>& s) {
    s.Base<Button>();
    s.Field("seasonText", &BattlepassChallengeButton::seasonText);
    s.Field("notificationObject", &BattlepassChallengeButton::notificationObject);
}

void BattlepassChallengeButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassChallengeButton::Construct);
}

void BattlepassChallengeButton::Construct(MapTypeProvider& mapType, IBattlepassService& pass,
                                          IChallenges& challenges, ITimeService& time,
                                          IUIManager& uiManager) {
    mapType_ = &mapType;
    pass_ = &pass;
    challenges_ = &challenges;
    time_ = &time;
    uiManager_ = &uiManager;
}

void BattlepassChallengeButton::OnEnable() {
    Button::OnEnable();
    Setup();
}

// Hidden outright on an expedition; on other maps PassShown alone decides, unlike
// BattlepassButton, which names the maps it appears on.
void BattlepassChallengeButton::Setup() {
    if (mapType_ == nullptr || pass_ == nullptr) {
        return;
    }
    if (mapType_->MapType() == MapType::Expedition) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* text = seasonText.Get()) {
        text->SetText(pass_->SeasonName());
    }
    CheckShowState();
}

// Uses the services without testing them: Setup has checked two of them, and Construct sets all
// five together.
void BattlepassChallengeButton::CheckShowState() {
    const bool shown = PassShown(*pass_, *challenges_);
    gameObject()->SetActive(shown);
    if (shown) {
        UpdateNotification();
    }
}

void BattlepassChallengeButton::UpdateNotification() {
    if (engine::GameObject* dot = notificationObject.Get()) {
        dot->SetActive(BattlepassNeedsAttention(*pass_, *time_));
    }
}

// Opens the pass dialog first and then closes the daily challenge dialog, if the manager returns
// one.
void BattlepassChallengeButton::ClickPerformed() {
    Button::ClickPerformed();
    if (uiManager_ == nullptr) {
        return;
    }
    uiManager_->OpenDialog<BattlepassDialog>();
    if (auto* challenges = uiManager_->GetDialog<DailyChallengeDialog>()) {
        challenges->Close();
    }
}

}  // namespace game

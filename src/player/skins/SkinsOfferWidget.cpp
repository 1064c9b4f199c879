/*
 * Shows one offered skin at a time in the shop and, if there are several, keeps changing to the
 * next. OnDialogOpen starts Setup, which takes a preview per skin from the pool, picks a skin at
 * random and starts Cycle; OnDialogClose returns the previews. The offer service owns the current
 * skin, and this widget only moves it on and draws it. skinPreviews_ and previewSkins_ are
 * parallel lists, so entries are added and cleared together. Setup is guarded by a run number, and
 * Cycle by the cancellation source that OnEnable recreates and OnDisable cancels.
 */
#include "player/skins/SkinsOfferWidget.h"

#include <cstddef>
#include <exception>

#include "assets/pools/IUiPool.h"
#include "config/records/SkinConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/skins/ISkinsFacade.h"
#include "player/skins/SkinPreview.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {
namespace {

// Null for an unassigned reference as well as for a widget that is no curtain, so callers need one
// test.
ISkinsBattlepassCurtain* CurtainOf(const engine::Ref<Widget>& widget) {
    return dynamic_cast<ISkinsBattlepassCurtain*>(widget.Get());
}

}  // namespace

void SkinsOfferWidget::Describe(engine::Schema<SkinsOfferWidget>& s) {
    s.Field("nameText", &SkinsOfferWidget::nameText);
    s.Field("descriptionText", &SkinsOfferWidget::descriptionText);
    s.Field("backgroundImage", &SkinsOfferWidget::backgroundImage);
    s.Field("openBattlePassDialogButton", &SkinsOfferWidget::openBattlePassDialogButton);
    s.Field("previewParent", &SkinsOfferWidget::previewParent);
    s.Field("animancer", &SkinsOfferWidget::animancer);
    s.Field("openWidget", &SkinsOfferWidget::openWidget);
    s.Field("closeWidget", &SkinsOfferWidget::closeWidget);
    s.Field("leftCurtain", &SkinsOfferWidget::leftCurtain);
    s.Field("rightCurtain", &SkinsOfferWidget::rightCurtain);
    s.Field("transitionDelay", &SkinsOfferWidget::transitionDelay);
    s.Field("curtainTransitionDuration", &SkinsOfferWidget::curtainTransitionDuration);
}

void SkinsOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsOfferWidget::Construct);
}

void SkinsOfferWidget::Construct(ISkinsBattlepassFacade& skinsBattlepassFacade,
                                 ILocalizationService& localizationService,
                                 ISkinsFacade& skinsFacade, IAnalyticsService& analyticsService,
                                 IUIManager& uiManager, IUiPool& uiPool) {
    skinsBattlepassFacade_ = &skinsBattlepassFacade;
    localizationService_ = &localizationService;
    skinsFacade_ = &skinsFacade;
    analyticsService_ = &analyticsService;
    uiManager_ = &uiManager;
    uiPool_ = &uiPool;
}

void SkinsOfferWidget::OnEnable() {
    Widget::OnEnable();
    // Each enabled period gets its own source, because the one before was cancelled and disposed
    // in OnDisable.
    skinOfferCts_.Recreate();
    if (Button* button = openBattlePassDialogButton.Get()) {
        subscribedButton_ = openBattlePassDialogButton;
        buttonSubscription_ = button->OnClick.Subscribe([this] { OpenBattlepass().Forget(); });
    }
}

void SkinsOfferWidget::OnDisable() {
    // Cancelling ends the wait Cycle is in, so no loop goes on behind a hidden widget.
    skinOfferCts_.Cancel();
    skinOfferCts_.Dispose();
    if (Button* button = subscribedButton_.Get()) {
        button->OnClick.Unsubscribe(buttonSubscription_);
    }
    subscribedButton_ = {};
    Widget::OnDisable();
}

void SkinsOfferWidget::OnDialogOpen() {
    // Construct sets all its pointers together, so uiPool_ stands for the rest of them.
    if (uiPool_ == nullptr) {
        engine::log::Error("[SkinsOfferWidget] " + Name() + " opened before injection");
        return;
    }
    Setup().Forget();
}

void SkinsOfferWidget::OnDialogClose() {
    if (uiPool_ == nullptr) {
        return;
    }
    for (const engine::Ref<SkinPreview>& preview : skinPreviews_) {
        if (preview.Get() != nullptr) {
            uiPool_->PutComponent(preview.Get());
        }
    }
    for (const engine::Ref<Widget>* curtain : {&leftCurtain, &rightCurtain}) {
        if (ISkinsBattlepassCurtain* shown = CurtainOf(*curtain)) {
            shown->ResetWidth();
        }
    }
}

engine::Task<void> SkinsOfferWidget::Setup() {
    const int run = ++setupRun_;
    const engine::Ref<SkinsOfferWidget> self(this);
    // Hidden before the first wait: returning early for an empty list, a closed offer or a lack of
    // previews then leaves nothing on screen.
    gameObject()->SetActive(false);
    ISkinsOfferService& offer = skinsFacade_->Offer();
    // The previews of the last opening went back to the pool when the shop closed.
    skinPreviews_.clear();
    previewSkins_.clear();
    offer.RefreshLockedSkins();
    if (offer.IsNoAvailableSkins()) {
        co_return;
    }
    // A copy: while a take waits, another Setup may call RefreshLockedSkins, which clears the
    // service's list.
    const auto offered = offer.SkinConfigs();
    for (const auto& skin : offered) {
        SkinPreview* preview = co_await uiPool_->TakeSkinPreview(skin->typeId);
        if (self.Get() == nullptr || run != setupRun_) {
            // A superseded run hands its preview back. With the widget gone, uiPool_ can no longer
            // be read, so nothing is returned.
            if (preview != nullptr && self.Get() != nullptr) {
                uiPool_->PutComponent(preview);
            }
            co_return;
        }
        if (preview == nullptr) {
            engine::log::Error("[SkinsOfferWidget] No preview of skin " + EnumText(skin->typeId) +
                               "; it is left out of the offer");
            continue;
        }
        engine::Transform* transform = preview->transform();
        transform->SetParent(
            previewParent.Get() != nullptr ? previewParent.Get() : this->transform(), false);
        transform->ResetLocal();
        // Inactive until ShowCurrentSkin picks it, and listed with its skin at the same index, as
        // PreviewOf and ShownSkin expect.
        preview->gameObject()->SetActive(false);
        skinPreviews_.emplace_back(preview);
        previewSkins_.push_back(skin->typeId);
    }
    // The count is of previews obtained, not of skins offered: if three skins are offered and no
    // preview loads, 0 is passed and the widget stays hidden.
    if (!offer.CanBeDisplayed(static_cast<int>(skinPreviews_.size())) ||
        !MoveToSkinWithPreview(true)) {
        co_return;
    }
    // Shown before the token is taken, since enabling the widget recreates the source; a token
    // read earlier would belong to a cancelled one.
    ShowCurrentSkin(0.0F);
    if (skinPreviews_.size() > 1) {
        Cycle(skinOfferCts_.Token()).Forget();
    }
}

// Moves the service to a skin that has a preview, by a random pick or one step on, then past those
// without. With A, B, C and a preview only for C, a roll of A goes on to B and C and succeeds on
// the third try. The tries are limited to the list size, so having no previews at all gives false
// rather than an endless loop.
bool SkinsOfferWidget::MoveToSkinWithPreview(bool roll) {
    ISkinsOfferService& offer = skinsFacade_->Offer();
    if (roll) {
        offer.RollCurrentSkinConfig();
    } else {
        offer.RefreshCurrentSkinConfig();
    }
    for (std::size_t tried = 0; tried < offer.SkinConfigs().size(); ++tried) {
        const auto current = offer.CurrentSkinConfig();
        if (current == nullptr) {
            return false;
        }
        if (PreviewOf(current->typeId) != nullptr) {
            return true;
        }
        offer.RefreshCurrentSkinConfig();
    }
    return false;
}

SkinPreview* SkinsOfferWidget::PreviewOf(SkinTypeId skin) const {
    for (std::size_t i = 0; i < previewSkins_.size(); ++i) {
        if (previewSkins_[i] == skin) {
            return skinPreviews_[i].Get();
        }
    }
    return nullptr;
}

// Unknown if no preview is active, as before the first ShowCurrentSkin.
SkinTypeId SkinsOfferWidget::ShownSkin() const {
    for (std::size_t i = 0; i < skinPreviews_.size(); ++i) {
        if (skinPreviews_[i].Get() != nullptr &&
            skinPreviews_[i].Get()->gameObject()->ActiveSelf()) {
            return previewSkins_[i];
        }
    }
    return SkinTypeId::Unknown;
}

void SkinsOfferWidget::ShowCurrentSkin(float curtainDuration) {
    const auto current = skinsFacade_->Offer().CurrentSkinConfig();
    if (current == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < skinPreviews_.size(); ++i) {
        if (SkinPreview* preview = skinPreviews_[i].Get()) {
            preview->gameObject()->SetActive(previewSkins_[i] == current->typeId);
        }
    }
    if (engine::Text* name = nameText.Get()) {
        name->SetText(localizationService_->GetLocalizedString(current->displayName));
    }
    if (engine::Text* description = descriptionText.Get()) {
        description->SetText(localizationService_->GetLocalizedString(current->descriptionText));
    }
    if (engine::Image* background = backgroundImage.Get()) {
        background->SetColor(current->skinHueData.skinNameBackgroundColor);
    }
    for (const engine::Ref<Widget>* curtain : {&leftCurtain, &rightCurtain}) {
        if (ISkinsBattlepassCurtain* shown = CurtainOf(*curtain)) {
            shown->Setup(current->typeId, curtainDuration);
        }
    }
}

engine::Task<void> SkinsOfferWidget::Cycle(engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            co_await engine::DelayRealtime(transitionDelay, token);
            // Chosen before the closing clip but drawn after it, so the skin changes between the
            // two clips. Without a playable clip PlayAndWait returns at once and only
            // transitionDelay paces the loop.
            MoveToSkinWithPreview(false);
            co_await PlayAndWait(closeWidget, token);
            ShowCurrentSkin(curtainTransitionDuration);
            co_await PlayAndWait(openWidget, token);
        }
    } catch (const engine::OperationCanceledError&) {
        // The widget was disabled: the cycling ends quietly.
    }
}

engine::Task<void> SkinsOfferWidget::PlayAndWait(const engine::ClipTransition& clip,
                                                 engine::CancellationToken token) {
    engine::AnimationPlayer* player = animancer.Get();
    if (player == nullptr || clip.clip.Get() == nullptr) {
        co_return;
    }
    player->Play(clip);
    // Waits out the clip's time by a delay; a cancellation passes up to Cycle, which catches it.
    co_await engine::DelayRealtime(clip.MaximumDuration(), token);
}

engine::Task<void> SkinsOfferWidget::OpenBattlepass() {
    const auto current = skinsFacade_->Offer().CurrentSkinConfig();
    if (current == nullptr) {
        co_return;
    }
    // Worked out before the shop closes, from the skin current at the tap; with no current skin
    // nothing is sent or opened.
    const int page = skinsBattlepassFacade_->Page().GetPageIndexWithSkin(current->typeId);
    analyticsService_->SendSkinsOfferClicked();
    if (Dialog* shop = OwnerDialog()) {
        uiManager_->CloseDialog(*shop);
    }
    co_await skinsBattlepassFacade_->Screens().OpenOnPageFromShop(*uiManager_, page);
}

}  // namespace game

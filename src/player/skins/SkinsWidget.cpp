/*
 * Draws one skin cell from three sources: the battle pass tells whether the skin's page is open,
 * the unlock service whether the skin can be worn, and the player core whether it is worn now.
 * Construct has to come before Setup, which draws nothing without the services. Between OnEnable
 * and OnDisable the cell listens for taps and for skin changes; a change redraws the state but not
 * the progress, which is as fresh as the last Setup. A tap asks the sources again instead of
 * relying on what is drawn.
 */
#include "player/skins/SkinsWidget.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "config/records/SkinConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/skins/ISkinsFacade.h"
#include "player/skins/SkinsDialog.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Takes a game object or a component, whose own game object is then switched; an empty reference
// is skipped.
template <typename T>
void SetShown(const engine::Ref<T>& object, bool shown) {
    if (T* target = object.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            target->SetActive(shown);
        } else {
            target->gameObject()->SetActive(shown);
        }
    }
}

}  // namespace

void SkinsWidget::Describe(engine::Schema<SkinsWidget>& s) {
    s.Field("avatarImage", &SkinsWidget::avatarImage);
    s.Field("resourceImage", &SkinsWidget::resourceImage);
    s.Field("button", &SkinsWidget::button);
    s.Field("lockedGameObject", &SkinsWidget::lockedGameObject);
    s.Field("equippedGameObject", &SkinsWidget::equippedGameObject);
    s.Field("unlockedGameObject", &SkinsWidget::unlockedGameObject);
    s.Field("progressBar", &SkinsWidget::progressBar);
    s.Field("progressText", &SkinsWidget::progressText);
    s.Field("displayNameText", &SkinsWidget::displayNameText);
}

void SkinsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsWidget::Construct);
}

void SkinsWidget::Construct(ISkinsFacade& skinsFacade, IPlayerCoreFacade& playerCore,
                            IUIManager& uiManager, ILocalizationService& localizationService,
                            ISkinsBattlepassFacade& skinsBattlepass) {
    skinsFacade_ = &skinsFacade;
    playerCore_ = &playerCore;
    uiManager_ = &uiManager;
    localizationService_ = &localizationService;
    skinsBattlepass_ = &skinsBattlepass;
    // A cell enabled before injection found no services in OnEnable and subscribed to nothing, so
    // it catches up here.
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

// A null configuration is stored too: taps and skin changes then do nothing, and what was drawn
// before stays.
void SkinsWidget::Setup(ConfigPtr<SkinConfig> skinConfig) {
    skinConfig_ = std::move(skinConfig);
    if (skinConfig_ == nullptr || playerCore_ == nullptr) {
        return;
    }
    ShowSprite(avatarImage.Get(), skinConfig_->avatarIcon);
    UpdateState();
    UpdateProgress();
}

void SkinsWidget::OnEnable() {
    Listen();
}

void SkinsWidget::OnDisable() {
    subscriptions_.Clear();
}

void SkinsWidget::Listen() {
    // Listen can run more than once, from Construct and from OnEnable; without clearing, one tap
    // would start Clicked twice.
    subscriptions_.Clear();
    if (playerCore_ == nullptr) {
        return;
    }
    if (Button* tap = button.Get()) {
        subscriptions_.Add(tap->OnClick, [this] { Clicked().Forget(); });
    }
    // The event's skin is ignored: the cell reads its own state again whichever skin was put on.
    subscriptions_.Add(playerCore_->Skins().OnSkinEquipped(), [this](SkinTypeId) {
        if (skinConfig_ != nullptr) {
            UpdateState();
        }
    });
}

void SkinsWidget::UpdateState() {
    const SkinTypeId skin = skinConfig_->typeId;
    const bool open = skinsBattlepass_->Page().IsPageWithSkinUnlocked(skin);
    const bool ready = skinsFacade_->Unlock().CanBeEquipped(skin);
    // Exactly one of the next three is shown: a closed page gives the lock even if the skin is
    // ready, an open one the bar or the ready mark. The worn mark is independent of them.
    SetShown(progressBar, open && !ready);
    SetShown(lockedGameObject, !open);
    SetShown(unlockedGameObject, open && ready);
    SetShown(equippedGameObject, playerCore_->Skins().IsEquipped(skin));
}

void SkinsWidget::UpdateProgress() {
    const SkinTypeId skin = skinConfig_->typeId;
    if (!skinsBattlepass_->Page().IsPageWithSkinUnlocked(skin)) {
        return;
    }
    ISkinsBattlepassPageRewards& rewards = skinsBattlepass_->PageReward();
    const int required = rewards.GetRequiredShardAmount(skin);
    // Capped so that a surplus reads as complete: 70 shards of 50 show "50/50" and a full bar, 20
    // of 50 show "20/50" and 0.4. A requirement of 0 gives "0/0" and a full bar, without dividing
    // by zero.
    const int acquired = std::min(rewards.GetAcquiredShardAmount(skin), required);
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(required > 0 ? static_cast<float>(acquired) / static_cast<float>(required)
                                   : 1.0F);
    }
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(acquired) + "/" + std::to_string(required));
    }
    if (const ResourceBaseConfig* shard = skinConfig_->requiredResource.Get()) {
        ShowSprite(resourceImage.Get(), shard->sprite);
    }
    if (engine::Text* name = displayNameText.Get()) {
        name->SetText(localizationService_->GetLocalizedString(skinConfig_->displayName));
    }
}

engine::Task<void> SkinsWidget::Clicked() {
    if (skinConfig_ == nullptr) {
        co_return;
    }
    const SkinTypeId skin = skinConfig_->typeId;
    // The page is checked first, so a skin on a closed page gets the message even if it could be
    // worn.
    if (!skinsBattlepass_->Page().IsPageWithSkinUnlocked(skin)) {
        SkinsDialog::ShowMessage(uiManager_, *transform(), "PROGRESS_FURTHER_ZOMBIE_NESTS");
        co_return;
    }
    if (skinsFacade_->Unlock().CanBeEquipped(skin)) {
        if (playerCore_->Skins().IsEquipped(skin)) {
            SkinsDialog::ShowMessage(uiManager_, *transform(), "ALREADY_EQUIPPED");
            co_return;
        }
        playerCore_->Skins().Equip(skin);
        uiManager_->CloseDialog<SkinsDialog>();
        co_return;
    }
    const int page = skinsBattlepass_->Page().GetPageIndexWithSkin(skin);
    // The UI manager outlives the cells of its scene; this cell may be returned meanwhile.
    IUIManager& uiManager = *uiManager_;
    // The dialog closes only if the pass reports success; otherwise the player stays in the grid.
    // After the wait just the local reference is used, no member of the cell.
    if (co_await skinsBattlepass_->Screens().OpenOnPage(uiManager, page)) {
        uiManager.CloseDialog<SkinsDialog>();
    }
}

}  // namespace game

/*
 * Builds a horizontal strip of boss avatars from the pool and scrolls it to a boss that is not yet
 * completed. OnEnable starts CheckAvailability, which keeps the strip invisible while Setup fills
 * it, then reveals it, plays the opening clip and scrolls. These steps are coroutines that can
 * outlast an enabling, so each tests its cancellation token after a wait before touching the
 * strip. OnDisable cancels that token and returns the avatars, which makes avatars_ the record of
 * what the widget currently has on loan.
 */
#include "expeditions/bosses/BossSelectorWidget.h"

#include <algorithm>

#include "assets/pools/IUiPool.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossRewardsService.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/EnemyConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/bosses/BossAvatarWidget.h"
#include "expeditions/bosses/ExpeditionBossDifficultyDialog.h"
#include "expeditions/bosses/ExpeditionBossTokensAnimation.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void BossSelectorWidget::Describe(engine::Schema<BossSelectorWidget>& s) {
    s.Field("scrollOffset", &BossSelectorWidget::scrollOffset);
    s.Field("avatarSpacing", &BossSelectorWidget::avatarSpacing);
    s.Field("scrollView", &BossSelectorWidget::scrollView);
    s.Field("content", &BossSelectorWidget::content);
    s.Field("selectorOpenClip", &BossSelectorWidget::selectorOpenClip);
}

void BossSelectorWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossSelectorWidget::Construct);
}

void BossSelectorWidget::Construct(IBossFacade& bossFacade, IConfigsService& configs,
                                   IUiPool& uiPool, IZonesFacade& zonesFacade) {
    bossFacade_ = &bossFacade;
    configs_ = &configs;
    uiPool_ = &uiPool;
    zonesFacade_ = &zonesFacade;
}

std::vector<std::shared_ptr<const BossLevelConfig>> BossSelectorWidget::OrderedByZone(
    std::vector<std::shared_ptr<const BossLevelConfig>> configs) {
    // Null entries go first because the comparison below dereferences both of its arguments.
    std::erase(configs, nullptr);
    std::stable_sort(configs.begin(), configs.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->zoneName) < static_cast<int>(b->zoneName);
    });
    return configs;
}

float BossSelectorWidget::ScrollXFor(bool lastAvatar, float selectorWidth, float offset,
                                     float avatarX) {
    // With an offset of 605, an avatar at 240 puts the content at 365. For the last avatar only
    // the width counts: a selector 1000 wide gives -500.
    return lastAvatar ? -0.5F * selectorWidth : offset - avatarX;
}

void BossSelectorWidget::Awake() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
}

void BossSelectorWidget::Hide() {
    gameObject()->SetActive(false);
}

void BossSelectorWidget::OnEnable() {
    if (bossFacade_ == nullptr) {
        return;
    }
    // A fresh source for each enabling, created before the coroutine starts because that takes its
    // token. The task is not awaited, so the token is what stops it.
    setupCts_.emplace();
    CheckAvailability(setupCts_->Token()).Forget();
    IUIManager* ui = GetUIManager();
    // Once a level starts loading the strip hides itself, and being deactivated takes it through
    // OnDisable.
    if (auto* map = ui != nullptr ? ui->GetDialog<ExpeditionMapDialog>() : nullptr) {
        levelLoadingStarted_ =
            engine::ScopedSubscription(map->OnLevelLoadingStarted, [this] { Hide(); });
    }
}

// Everything an enabling acquired is undone here: avatars go back to the pool, the map
// subscription and the tweens end, and the running setup is cancelled. The list is cleared after
// the return so that no avatar is handed back twice.
void BossSelectorWidget::OnDisable() {
    if (uiPool_ != nullptr) {
        for (const engine::Ref<BossAvatarWidget>& avatar : avatars_) {
            uiPool_->Put(avatar.Get());
        }
    }
    avatars_.clear();
    levelLoadingStarted_ = {};
    for (engine::Tween& tween : tweens_) {
        tween.Kill();
    }
    tweens_.clear();
    if (setupCts_.has_value()) {
        setupCts_->Cancel();
        setupCts_.reset();
    }
}

engine::Task<void> BossSelectorWidget::CheckAvailability(engine::CancellationToken token) {
    // Invisible from the start, so avatars are not seen while they are still being taken and
    // placed one by one.
    if (canvasGroup_ != nullptr) {
        canvasGroup_->SetAlpha(0.0F);
    }
    if (!zonesFacade_->IsZoneAllLevelsCompleted(ExpeditionZoneName::ShoppingMall)) {
        if (canvasGroup_ != nullptr) {
            // Alpha alone would leave an invisible strip that still catches touches, so input is
            // switched off as well.
            canvasGroup_->SetInteractable(false);
            canvasGroup_->SetBlocksRaycasts(false);
        }
        co_return;
    }
    co_await Setup(token);
    // Setup also returns early when cancelled, so its return does not prove that the strip is
    // complete.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (canvasGroup_ != nullptr) {
        canvasGroup_->SetAlpha(1.0F);
        canvasGroup_->SetInteractable(true);
        canvasGroup_->SetBlocksRaycasts(true);
    }
    ExpeditionBossTokensAnimation::PlayClip(gameObject(), selectorOpenClip, {});
    co_await engine::WaitForLateUpdate();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    co_await ScrollToFirstNotFinishedBoss(token);
}

engine::Task<void> BossSelectorWidget::Setup(engine::CancellationToken token) {
    // Works through the bosses one at a time, in zone order, so the order in which avatars are
    // taken is also their order on the strip.
    const auto all = OrderedByZone(co_await bossFacade_->Configs().GetBossLevelsConfigs({}));
    for (const std::shared_ptr<const BossLevelConfig>& boss : all) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (!zonesFacade_->IsZoneAllLevelsCompleted(boss->zoneName)) {
            continue;
        }
        BossAvatarWidget* avatar = co_await uiPool_->TakeBossAvatarWidget({});
        if (token.IsCancellationRequested()) {
            uiPool_->Put(avatar);  // the strip was handed back meanwhile
            co_return;
        }
        if (avatar == nullptr) {
            continue;
        }
        // From here on OnDisable returns this avatar. That is why the cancellation checks further
        // down simply leave, while the one above had to put the avatar back itself.
        avatars_.emplace_back(avatar);
        const auto enemy = co_await configs_->GetEnemyConfigByType(boss->enemyType);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        engine::Transform* parent = content.Get() != nullptr ? content.Get() : transform();
        // A pooled avatar may come with another parent, position or scale, so all three are set
        // anew.
        avatar->transform()->SetParent(parent, false);
        avatar->transform()->SetLocalPosition(engine::Vector3::zero);
        avatar->transform()->SetLocalScale(engine::Vector3::one);
        if (auto* rect = avatar->GetRectTransform()) {
            // The slot follows from the avatars taken so far, not from the boss's index, so
            // skipped bosses leave no gap. A spacing of 240 gives 0, 240, 480.
            rect->SetAnchoredPosition(
                {avatarSpacing * static_cast<float>(avatars_.size() - 1), 0.0F});
        }
        // Copied for the tap handler, which runs after this coroutine and its list of configs may
        // be gone.
        const ExpeditionZoneName zone = boss->zoneName;
        if (enemy != nullptr) {
            avatar->Setup(*enemy, [this, zone] { OpenBoss(zone); });
        }
        const bool completed =
            co_await bossFacade_->Rewards().IsAllLimitedRewardsGranted(boss->enemyType, {});
        if (token.IsCancellationRequested()) {
            co_return;
        }
        avatar->SetCompleted(completed);
    }
}

void BossSelectorWidget::OpenBoss(ExpeditionZoneName zoneName) {
    IUIManager* ui = GetUIManager();
    auto* map = ui != nullptr ? ui->GetDialog<ExpeditionMapDialog>() : nullptr;
    auto* bossDialog = ui != nullptr ? ui->GetDialog<ExpeditionBossDifficultyDialog>() : nullptr;
    if (bossDialog != nullptr) {
        // The dialog is opened without waiting for it, so the map starts scrolling at once.
        bossDialog->Open(zoneName).Forget();
    }
    if (map != nullptr) {
        map->ScrollTo(zoneName, [](ExpeditionMapZoneWidget*) {});
    }
}

// Relies on the avatars placed by Setup. When no unfinished boss is reported, or the reported one
// has no avatar on the strip, the content stays where it is.
engine::Task<void> BossSelectorWidget::ScrollToFirstNotFinishedBoss(
    engine::CancellationToken token) {
    const auto boss = co_await bossFacade_->Rewards().GetLastNotCompletedBoss({});
    if (token.IsCancellationRequested() || boss == nullptr) {
        co_return;
    }
    const auto found = std::find_if(avatars_.begin(), avatars_.end(), [&](const auto& avatar) {
        return avatar && avatar->GetEnemyType() == boss->enemyType;
    });
    if (found == avatars_.end()) {
        co_return;
    }
    BossAvatarWidget& avatar = *found->Get();
    // The last avatar takes the width-based position in ScrollXFor, even when it is the only one.
    const bool last = std::next(found) == avatars_.end();
    const engine::RectTransform* own = GetRectTransform();
    const engine::RectTransform* avatarRect = avatar.GetRectTransform();
    const float x = ScrollXFor(last, own != nullptr ? own->Size().x : 0.0F, scrollOffset,
                               avatarRect != nullptr ? avatarRect->AnchoredPosition().x : 0.0F);
    if (engine::RectTransform* strip = content.Get()) {
        strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
    }
    // Stops any scrolling still under way, which could otherwise carry the content off the
    // position just set.
    if (engine::ScrollRect* scroll = scrollView.Get()) {
        scroll->StopMovement();
    }
    engine::Transform* punched = avatar.transform();
    // Kept in tweens_ so OnDisable can kill it. The link ties it to the avatar, whose transform
    // the completion handler holds as a raw pointer.
    tweens_.push_back(engine::DoPunchScale(*punched, {0.05F, 0.05F, 0.05F}, 0.4F, 2, 1.0F)
                          .SetDelay(0.5F)
                          .SetUpdate(true)
                          .SetLink(avatar.Watch())
                          .OnComplete([punched] { punched->SetLocalScale(engine::Vector3::one); }));
}

}  // namespace game

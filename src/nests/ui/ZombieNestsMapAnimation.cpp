/*
 * Runs the visual steps of the nests map, leaving their order to the caller. The enter panel and
 * the scroll are reached through the map dialog, looked up anew on each call, while area and level
 * widgets are passed in. Slides and dissolves are tweens collected in one group, so a new slide or
 * Dispose can end them together. Steps whose widgets or clips are absent finish quietly instead of
 * failing, so a sequence awaiting them goes on.
 */
#include "nests/ui/ZombieNestsMapAnimation.h"

#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/ScrollExtensions.h"
#include "foundation/utils/TweenWaits.h"
#include "nests/ui/ZombieNestsAreaWidget.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsLevelWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"

namespace game {
namespace {

// The scroll keeps within this share of half the content's overhang.
constexpr float kScrollLimitShare = 0.68F;

// A curve left empty in the scene would hold every tween at its start.
engine::Tween Eased(engine::Tween tween, const engine::AnimationCurve& curve) {
    // With an empty curve the tween still runs its full duration, eased by OutQuad.
    if (curve.Length() == 0) {
        tween.SetEase(engine::Ease::OutQuad);
    } else {
        tween.SetEase(curve);
    }
    return tween;
}

}  // namespace

// The sounds may be null, in which case dissolves run silently. The property ids are resolved once
// here and reused by each dissolve.
ZombieNestsMapAnimation::ZombieNestsMapAnimation(UIManagerProvider& uiManagerProvider,
                                                 ISounds* sounds)
    : uiManagerProvider_(uiManagerProvider),
      sounds_(sounds),
      dissolve_(engine::ShaderProperty::PropertyToId(kDissolveProperty)),
      flash_(engine::ShaderProperty::PropertyToId(kFlashProperty)) {}

// Null while there is no UI manager or it has no map dialog to give, so callers must check the
// result.
ZombieNestsMapDialog* ZombieNestsMapAnimation::MapDialog() const {
    IUIManager* ui = uiManagerProvider_.UIManager;
    return ui != nullptr ? ui->GetDialog<ZombieNestsMapDialog>() : nullptr;
}

void ZombieNestsMapAnimation::ShowEnterWidget() {
    ZombieNestsMapDialog* map = MapDialog();
    if (ZombieNestsEnterLevelWidget* enter = map != nullptr ? map->EnterLevelWidget() : nullptr) {
        // Set up before it is activated, so the panel does not appear with the previous level's
        // content.
        enter->Setup();
        enter->gameObject()->SetActive(true);
    }
}

// The token is ignored, since the clip is only started and the returned task is already complete.
engine::Task<void> ZombieNestsMapAnimation::PlayWidgetIdleAnimation(engine::CancellationToken) {
    ZombieNestsMapDialog* map = MapDialog();
    if (ZombieNestsEnterLevelWidget* enter = map != nullptr ? map->EnterLevelWidget() : nullptr) {
        enter->PlayIdleAnimation();
    }
    return engine::CompletedTask();
}

engine::Task<void> ZombieNestsMapAnimation::PlayWidgetUnlockAnimation(
    engine::CancellationToken token) {
    ZombieNestsMapDialog* map = MapDialog();
    if (ZombieNestsEnterLevelWidget* enter = map != nullptr ? map->EnterLevelWidget() : nullptr) {
        // Hands back the panel's own task, so awaiting it covers the unlock clip and the change to
        // idle.
        return enter->PlayUnlockAnimation(std::move(token));
    }
    return engine::CompletedTask();
}

engine::Task<void> ZombieNestsMapAnimation::PlayLockedHoldersAppearing(
    ZombieNestsAreaWidget& areaWidget, float showLockedHolderDelay,
    engine::CancellationToken token) {
    // The area card can be destroyed during a delay, so its lifetime is checked before each slot
    // is touched.
    const engine::LifetimeWatch alive = areaWidget.Watch();
    for (int slot = areaWidget.LevelCount() - 1; slot >= 1; --slot) {
        if (alive.Expired()) {
            co_return;
        }
        ZombieNestsLevelWidget* level = areaWidget.LevelWidget(slot);
        if (level == nullptr) {
            continue;
        }
        // Without a delay there is no suspension, so all the locks appear in one go and no clip
        // plays.
        level->SetLockShown(true);
        if (showLockedHolderDelay > 0.0F) {
            level->PlayLockedHolderClip();
            // Waits grow toward slot 1: with a delay of 0.6 and four levels, slots 3, 2 and 1 wait
            // 0.2, 0.3 and 0.6 seconds. The loop ends at 1, so the division never meets 0. The
            // token is copied because later slots need it too.
            co_await engine::DelayRealtime(showLockedHolderDelay / static_cast<float>(slot), token);
        }
    }
}

// The list is taken by value, so it belongs to the task while it waits. An empty list or a null
// first card ends the step, as the first card gives the distance.
engine::Task<void> ZombieNestsMapAnimation::SwitchToNextArea(
    std::vector<ZombieNestsAreaWidget*> zombieNestsAreaWidgets, float areaMoveDuration,
    const engine::AnimationCurve& contentFocusCurve, engine::CancellationToken token) {
    if (zombieNestsAreaWidgets.empty() || zombieNestsAreaWidgets.front() == nullptr) {
        co_return;
    }
    const engine::RectTransform* first = zombieNestsAreaWidgets.front()->GetRectTransform();
    const float width = first != nullptr ? first->Size().x : 0.0F;
    // Must come before the positions are read below. A card at x 300 on its way to 0 is first put
    // at 0, so with a width of 1080 it ends at -1080; read mid-slide, it would end at -780 and the
    // cards would drift.
    group_.Kill(true);
    std::vector<engine::Task<void>> moves;
    for (ZombieNestsAreaWidget* widget : zombieNestsAreaWidgets) {
        if (widget == nullptr) {
            continue;
        }
        engine::Transform& moved = *widget->transform();
        engine::Vector3 end = moved.LocalPosition();
        end.x -= width;
        engine::Tween move =
            Eased(engine::DoLocalMove(moved, end, areaMoveDuration), contentFocusCurve)
                .SetUpdate(true)
                .SetLink(moved.Watch());
        group_.Add(move);
        moves.push_back(UntilTweenEnds(move, token));
    }
    // The slides start together and share one duration; the step ends when all of them have.
    co_await engine::WhenAll(std::move(moves));
}

engine::Task<void> ZombieNestsMapAnimation::PlayAreaTextTransition(
    engine::AnimationPlayer* player, const engine::ClipTransition& transitionTextClip,
    engine::CancellationToken token) {
    if (player == nullptr || transitionTextClip.clip.Get() == nullptr) {
        co_return;
    }
    player->Play(transitionTextClip);
    // Waits for the clip's length rather than for the player, so stopping the player early does
    // not shorten the step.
    co_await engine::DelayRealtime(transitionTextClip.MaximumDuration(), std::move(token));
}

engine::Task<void> ZombieNestsMapAnimation::PlayWaterDissolve(
    ZombieNestsLevelWidget& zombieNestsLevelWidget, float duration,
    const engine::AnimationCurve& greenGooAnimationCurve,
    const engine::AnimationCurve& greenGooFlashCurve, const std::string& sound,
    engine::CancellationToken token) {
    // The lock goes and the goo is shown even when there is no material to dissolve, and the sound
    // plays in that case too.
    zombieNestsLevelWidget.SetLockShown(false);
    zombieNestsLevelWidget.SetGooShown(true);
    if (sounds_ != nullptr && !sound.empty()) {
        sounds_->Play2D(sound);
    }
    engine::Image* goo = zombieNestsLevelWidget.GreenGooImage();
    if (goo == nullptr || goo->GetMaterial() == nullptr) {
        co_return;
    }
    // Its own copy, so the other levels' goo stays as it is.
    std::shared_ptr<engine::Material> material = goo->GetMaterial()->Copy();
    // The copy must be set on the image before the tweens run, as they write to the copy and not
    // to the material it came from.
    goo->SetMaterial(material);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // Local copies let the lambdas below work without capturing this object. They also share
    // ownership of the material, which therefore lives as long as the tweens do.
    const int flash = flash_;
    const int dissolve = dissolve_;
    // Set before the tween is made, so the flash runs down from 1 whatever an earlier run left.
    // The dissolve gets no such reset and starts from the material's current value.
    material->SetFloat(flash, 1.0F);
    engine::Tween flashTween =
        Eased(tweens.To<float>([material, flash] { return material->GetFloat(flash); },
                               [material, flash](const float& v) { material->SetFloat(flash, v); },
                               0.0F, duration),
              greenGooFlashCurve)
            .SetUpdate(true)
            .SetLink(goo->Watch());
    engine::Tween dissolveTween =
        Eased(tweens.To<float>(
                  [material, dissolve] { return material->GetFloat(dissolve); },
                  [material, dissolve](const float& v) { material->SetFloat(dissolve, v); }, 0.0F,
                  duration),
              greenGooAnimationCurve)
            .SetUpdate(true)
            .SetLink(goo->Watch());
    group_.Add(dissolveTween);
    group_.Add(flashTween);
    // Waiting for the dissolve alone is enough, since the flash has the same duration. The goo
    // image stays active at the end, with its dissolve at 0.
    co_await UntilTweenEnds(dissolveTween, std::move(token));
}

void ZombieNestsMapAnimation::ScrollToLastCompletedLevel(
    float scrollOffset, const engine::AnimationCurve& contentFocusCurve, bool startFromTop,
    const engine::RectTransform* scrollTarget) {
    ZombieNestsMapDialog* map = MapDialog();
    if (map == nullptr || map->ScrollRect() == nullptr || map->Content() == nullptr) {
        return;
    }
    // The enter panel is the default target, so it should already be in place when no target is
    // given.
    if (scrollTarget == nullptr) {
        ZombieNestsEnterLevelWidget* enter = map->EnterLevelWidget();
        scrollTarget = enter != nullptr ? enter->GetRectTransform() : nullptr;
    }
    const engine::RectTransform* view = map->ScrollRect()->GetComponent<engine::RectTransform>();
    if (scrollTarget == nullptr || view == nullptr) {
        return;
    }
    // Negative when the content is taller than the view. A view of 1000 and content of 3000 give
    // -2000 * 0.5 * 0.68 = -680, so the bounds passed below are -680 and 680.
    const float limit = (view->Size().y - map->Content()->Size().y) * 0.5F * kScrollLimitShare;
    Extensions::ScrollToElementVertical(*scrollTarget, *map->ScrollRect(), *map->Content(),
                                        contentFocusCurve, {}, startFromTop, scrollOffset, false,
                                        false, limit, -limit);
}

}  // namespace game

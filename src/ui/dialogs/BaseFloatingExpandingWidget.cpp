/*
 * Runs a floating widget from two sides. Each frame Update compares the player's distance to the
 * followed target with the expand distance and plays the open or close clip when the limit is
 * crossed, while connection and dialog events switch the whole game object on and off.
 * ConstructBase wires the events and Setup supplies the target; without a target, Update and the
 * connection handler leave the widget alone. ConstructBase belongs before Setup, which asks the UI
 * manager for the canvas; with no canvas from there, the parents are searched later. Scaling at
 * the screen's edge is a separate state that derived widgets drive.
 */
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "ui/core/Dialog.h"

namespace game {

void BaseFloatingExpandingWidget::Describe(engine::Schema<BaseFloatingExpandingWidget>& s) {
    s.Field("actionButton", &BaseFloatingExpandingWidget::actionButton);
    s.Field("rectTransform", &BaseFloatingExpandingWidget::rectTransform);
    s.Field("yOffset", &BaseFloatingExpandingWidget::yOffset);
    s.Field("canvasGroup", &BaseFloatingExpandingWidget::canvasGroup);
    s.Field("animation", &BaseFloatingExpandingWidget::animation);
    s.Field("openClip", &BaseFloatingExpandingWidget::openClip);
    s.Field("closeClip", &BaseFloatingExpandingWidget::closeClip);
}

void BaseFloatingExpandingWidget::ConstructBase(ITimeService& timeService,
                                                ISceneService& sceneService,
                                                IUIManager& uiManager) {
    timeService_ = &timeService;
    uiManager_ = &uiManager;
    // Emptied first, so that a repeated call does not leave two handlers on the same event.
    serviceSubscriptions_.Clear();
    // From the start of a scene change, connection refreshes and button clicks no longer reach the
    // widget. The two dialog subscriptions below are kept outside this bag and go on.
    serviceSubscriptions_.Add(sceneService.OnSceneChangeStarted(),
                              [this] { serviceSubscriptions_.Clear(); });
    serviceSubscriptions_.Add(timeService.OnConnectionStateRefresh(),
                              [this] { OnConnectionStateRefresh(); });
    if (actionButton) {
        serviceSubscriptions_.Add(actionButton->OnClick, [this] { OnActionClicked(); });
    }
    // Kept for the widget's whole life: a full-screen dialog hides it, its closing brings it back.
    Scene::Ready([self = engine::Ref<BaseFloatingExpandingWidget>(this)] {
        // The scene may become ready after the widget is destroyed; the Ref then gives null and
        // nothing is subscribed.
        BaseFloatingExpandingWidget* widget = self.Get();
        if (widget == nullptr || widget->uiManager_ == nullptr) {
            return;
        }
        widget->dialogOpened_ =
            engine::ScopedSubscription(widget->uiManager_->OnDialogOpened(), [widget](Dialog& d) {
                if (!d.IsFullScreen()) {
                    return;
                }
                // When a second full-screen dialog opens over the first, the widget is already
                // inactive. Keeping an earlier true stops that second opening from recording it as
                // hidden beforehand, which would leave it hidden after the dialogs close.
                if (!widget->wasActive_) {
                    widget->wasActive_ = widget->gameObject()->ActiveInHierarchy();
                }
                widget->gameObject()->SetActive(false);
            });
        widget->dialogClosed_ =
            engine::ScopedSubscription(widget->uiManager_->OnDialogClosed(), [widget](Dialog& d) {
                // A widget that was already inactive when the dialog opened stays inactive. The
                // flag is cleared so that the next opening records the state afresh.
                if (d.IsFullScreen() && widget->wasActive_) {
                    widget->wasActive_ = false;
                    widget->gameObject()->SetActive(true);
                }
            });
    });
}

void BaseFloatingExpandingWidget::OnConnectionStateRefresh() {
    // Before Setup there is no target, and the active state stays as it was. timeService_ needs no
    // check, since ConstructBase sets it before subscribing this handler.
    if (followTransform_) {
        gameObject()->SetActive(timeService_->HasConnection());
    }
}

void BaseFloatingExpandingWidget::Setup(engine::Transform& followTarget, float expandDistance) {
    followTransform_ = &followTarget;
    expandDistance_ = expandDistance;
    engine::Canvas* canvas = uiManager_ != nullptr ? uiManager_->Canvas() : nullptr;
    canvasRectTransform_ =
        canvas != nullptr ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Called each frame after the expansion check, it returns at once when a canvas is known. While
// none is found, the search through the parents is repeated on the next frame, so a widget
// parented late still gets its canvas.
void BaseFloatingExpandingWidget::ProcessTargetTracking(engine::Transform&) {
    if (canvasRectTransform_) {
        return;
    }
    if (const auto* canvas = GetComponentInParent<engine::Canvas>(true)) {
        canvasRectTransform_ = canvas->gameObject()->GetComponent<engine::RectTransform>();
    }
    if (!rectTransform) {
        rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    }
}

void BaseFloatingExpandingWidget::Update() {
    if (engine::Transform* target = followTransform_.Get()) {
        ProcessExpansion(*target);
        ProcessTargetTracking(*target);
    }
}

void BaseFloatingExpandingWidget::ProcessExpansion(const engine::Transform& target) {
    if (IPlayerCombatState::Current() == nullptr) {
        return;  // no player in the scene: nothing to be near to
    }
    // With an expand distance of 3, a player at 2.9 opens the widget and one at exactly 3.0 closes
    // it. opened_ starts as true, so a widget whose player begins far away plays its close clip on
    // the first check, and one whose player begins near plays nothing. canBeShown_ only holds back
    // opening; it does not close an open widget.
    const float distance = engine::Vector3::Distance(target.Position(), CurrentPlayerPosition());
    if (distance < expandDistance_ && !opened_ && canBeShown_) {
        PlayOpenAnimation();
        if (canvasGroup) {
            canvasGroup->SetBlocksRaycasts(true);
        }
    } else if (distance >= expandDistance_ && opened_) {
        PlayCloseAnimation();
        if (canvasGroup) {
            canvasGroup->SetBlocksRaycasts(false);
        }
    }
}

void BaseFloatingExpandingWidget::PlayClip(const engine::AssetRef<engine::AnimationClip>& clip) {
    engine::LegacyAnimation* player = animation.Get();
    const engine::AnimationClip* played = clip.Get();
    if (player == nullptr || played == nullptr) {
        return;
    }
    // The clip is played by name from the player's own list, so it has to be in there. It is
    // compared by pointer and added on first use only; later plays find it and the list does not
    // grow.
    bool known = false;
    for (const auto& entry : player->clips) {
        known = known || entry.Get() == played;
    }
    if (!known) {
        player->clips.push_back(clip);
    }
    player->Play(played->name);
}

// opened_ is set even when there is no clip or player to run, so the distance check still settles.
// It is private, so an override has to call this version; otherwise the check would start the
// opening again every frame.
void BaseFloatingExpandingWidget::PlayOpenAnimation() {
    PlayClip(openClip);
    opened_ = true;
}

void BaseFloatingExpandingWidget::PlayCloseAnimation() {
    PlayClip(closeClip);
    opened_ = false;
}

void BaseFloatingExpandingWidget::SetAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}

void BaseFloatingExpandingWidget::StepTowards(const engine::Vector3& uiPosition) {
    engine::Transform& self = rectTransform ? *rectTransform : *transform();
    // The fraction of the remaining way covered this frame: at 60 frames a second, 15 / 60 = 0.25,
    // so the widget slows as it gets near. From a frame time of 1/15 second on, the clamp holds it
    // at 1 and the widget lands on the place instead of passing it.
    const float step = std::clamp(engine::Time::DeltaTime() * EDGE_FOLLOW_SPEED, 0.0F, 1.0F);
    self.SetPosition(engine::Vector3::Lerp(self.Position(), uiPosition, step));
}

void BaseFloatingExpandingWidget::PlayMaximizedAnimation(engine::RectTransform* pointer,
                                                         engine::RectTransform* badge) {
    ScaleForEdge(false, pointer, badge);
}

void BaseFloatingExpandingWidget::PlayMinimizedAnimation(engine::RectTransform* pointer,
                                                         engine::RectTransform* badge) {
    ScaleForEdge(true, pointer, badge);
}

void BaseFloatingExpandingWidget::ScaleForEdge(bool minimized, engine::RectTransform* pointer,
                                               engine::RectTransform* badge) {
    // Lets derived widgets call this every frame without restarting the tweens. minimized_ starts
    // as false, so a maximize before the first minimize does nothing and the widget keeps the
    // scale it was laid out with.
    if (minimized_ == minimized) {
        return;
    }
    minimized_ = minimized;
    auto& tweens = engine::TweenManager::Current();
    // Stops a scaling still under way, which would otherwise pull the same rectangles toward the
    // opposite size.
    for (const engine::RectTransform* rect : {pointer, badge, rectTransform.Get()}) {
        if (rect != nullptr) {
            tweens.KillTarget(static_cast<const engine::Object*>(rect));
        }
    }
    const auto scale = [](engine::RectTransform* rect, float to, float duration) {
        if (rect != nullptr) {
            engine::DoScale(*rect, to, duration).SetEase(engine::Ease::InSine);
        }
    };
    scale(rectTransform.Get(), minimized ? MINIMIZED_SCALE : MAXIMIZED_SCALE, SCALE_DURATION);
    const float partsTo = minimized ? 0.0F : 1.0F;
    // Shrinking takes the widget to 0.8 in 0.2 seconds and the pointer and badge to 0 in 0.1, so
    // they are gone halfway through. Growing takes the widget to 1.2 and both parts to 1, all in
    // 0.2 seconds.
    const float partsDuration = minimized ? POINTER_HIDE_DURATION : SCALE_DURATION;
    scale(pointer, partsTo, partsDuration);
    scale(badge, partsTo, partsDuration);
}

}  // namespace game

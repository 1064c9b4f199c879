/*
 * Queues toasts and plays them one after another. Enqueuing or injection starts a delayed attempt;
 * when that attempt shows a toast, a second timer ends it and either shows the next one directly
 * or hides the group. The optional showing_ acts as the lock: while it holds a toast, no other can
 * start. Both timers hold a Ref to the dialog and do nothing if it is gone when they fire.
 */
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ActionCompletedNotificationDialog::Describe(
    engine::Schema<ActionCompletedNotificationDialog>& s) {
    using D = ActionCompletedNotificationDialog;
    s.Field("iconImage", &D::iconImage);
    s.Field("titleText", &D::titleText);
    s.Field("bodytext", &D::bodytext);
    s.Field("openAnimation", &D::openAnimation);
}

void ActionCompletedNotificationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ActionCompletedNotificationDialog::ConstructNotifications);
}

void ActionCompletedNotificationDialog::ConstructNotifications(
    ILocalizationService& localizationService, ISounds& sounds, ICoroutineRunner& coroutineRunner,
    MapTypeProvider& mapTypeProvider, ISceneService& sceneService) {
    localizationService_ = &localizationService;
    sounds_ = &sounds;
    coroutineRunner_ = &coroutineRunner;
    mapTypeProvider_ = &mapTypeProvider;
    sceneService_ = &sceneService;
    canvasGroup_ = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    // A repeated injection must not blank a toast that is on screen, hence the check on showing_.
    if (engine::CanvasGroup* group = canvasGroup_.Get(); group != nullptr && !showing_) {
        group->SetAlpha(0.0F);
    }
    // Toasts enqueued before injection could not start, because the services were still null; this
    // gives them their first attempt.
    TryToShow();
}

bool ActionCompletedNotificationDialog::CanShowNotification() const {
    // The null checks come before any service is used, so this can be called before injection and
    // simply answers false.
    if (showing_ || notificationQueue_.empty() || mapTypeProvider_ == nullptr ||
        sceneService_ == nullptr || coroutineRunner_ == nullptr) {
        return false;
    }
    const MapType map = mapTypeProvider_->MapType();
    return (MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone) &&
           !sceneService_->ChangingScene();
}

void ActionCompletedNotificationDialog::EnqueueNotification(Notification notification) {
    // Copied first, because the next line moves the notification away.
    received_.push_back(notification);
    notificationQueue_.push_back(std::move(notification));
    TryToShow();
}

// Each waiting routine checks again when it wakes: of a burst only the first shows.
void ActionCompletedNotificationDialog::TryToShow() {
    if (!CanShowNotification()) {
        return;
    }
    const engine::Ref<ActionCompletedNotificationDialog> self(this);
    // Nothing is reserved during the wait, so each toast of a burst starts its own timer. With
    // toasts at 0, 0.2 and 0.4 s, timers fire at 1.5, 1.7 and 1.9 s; the later two find showing_
    // set and stop if the first toast is still up.
    coroutineRunner_->DelayScaled(START_DELAY, [self] {
        ActionCompletedNotificationDialog* dialog = self.Get();
        if (dialog != nullptr && dialog->CanShowNotification()) {
            dialog->ShowNotification();
        }
    });
}

// Zero stands for a missing animation or clip. The toast is then still shown, but its finishing
// timer is started with a delay of 0.
float ActionCompletedNotificationDialog::ClipLength() const {
    const engine::LegacyAnimation* animation = openAnimation.Get();
    if (animation == nullptr || animation->clips.empty() ||
        animation->clips.front().Get() == nullptr) {
        return 0.0F;
    }
    return animation->clips.front().Get()->length;
}

// Requires a queued toast and a coroutine runner, since neither is checked here; both callers ask
// CanShowNotification() immediately before.
void ActionCompletedNotificationDialog::ShowNotification() {
    if (engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetAlpha(1.0F);
    }
    gameObject()->SetActive(true);
    if (engine::LegacyAnimation* animation = openAnimation.Get();
        animation != nullptr && !animation->clips.empty() &&
        animation->clips.front().Get() != nullptr) {
        animation->Play(animation->clips.front().Get()->name);
    }
    if (sounds_ != nullptr && !sounds_->Events().actionCompleted.empty()) {
        sounds_->Play2D(sounds_->Events().actionCompleted);
    }
    // Moved out before the pop destroys the queue's front element. From here until
    // FinishNotification the toast counts as showing, and the texts below read from this copy.
    showing_ = std::move(notificationQueue_.front());
    notificationQueue_.pop_front();
    ShowSprite(iconImage.Get(), showing_->spriteInfo);
    const auto localized = [this](const std::string& key) {
        // Without a localization service the raw key is displayed.
        return localizationService_ != nullptr ? localizationService_->GetLocalizedString(key)
                                               : key;
    };
    if (engine::Text* title = titleText.Get()) {
        title->SetText(localized(showing_->titleInfo));
    }
    if (engine::Text* body = bodytext.Get()) {
        body->SetText(localized(showing_->bodyInfo));
    }
    const engine::Ref<ActionCompletedNotificationDialog> self(this);
    // A 2 s clip gives 0.95 * 2 = 1.9 s, so the next toast cuts in shortly before the clip's end.
    coroutineRunner_->Delay(NEXT_AT_CLIP_SHARE * ClipLength(), [self] {
        if (ActionCompletedNotificationDialog* dialog = self.Get()) {
            dialog->FinishNotification();
        }
    });
}

// The clips carry no curves here, so the toast is faded out when no other follows.
void ActionCompletedNotificationDialog::FinishNotification() {
    // Must be cleared before the check below, which answers false while a toast is showing;
    // otherwise the queue would never advance.
    showing_.reset();
    if (CanShowNotification()) {
        // Follows on without START_DELAY, which applies only to attempts made through TryToShow.
        ShowNotification();
    } else if (engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetAlpha(0.0F);
    }
}

}  // namespace game

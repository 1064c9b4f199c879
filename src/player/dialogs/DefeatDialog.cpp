/*
 * Runs the defeat sequence as a chain of callbacks: Open starts the tweens and a delay, the delay
 * calls RevivePlayer, and that hands Revived to the fade, which revives the player and closes the
 * dialog. Each deferred step holds a Ref instead of a raw pointer, so it does nothing once the
 * dialog is gone. The handle of the running delay is the state that ties one opening to the next.
 */
#include "player/dialogs/DefeatDialog.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "ui/dialogs/FadeDialog.h"

namespace game {

void DefeatDialog::Describe(engine::Schema<DefeatDialog>& s) {
    s.Field("canvasGroup", &DefeatDialog::canvasGroup);
    s.Field("campaignObject", &DefeatDialog::campaignObject);
    s.Field("defeatPanelRect", &DefeatDialog::defeatPanelRect);
}

void DefeatDialog::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class takes its own dependencies first; Open later relies on them through
    // GetSounds.
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DefeatDialog::Construct);
}

void DefeatDialog::Construct(IPlayerGameplayFacade& playerGameplayFacade,
                             ICoroutineRunner& coroutineRunner) {
    playerGameplayFacade_ = &playerGameplayFacade;
    coroutineRunner_ = &coroutineRunner;
}

void DefeatDialog::Open(Callback onOpen, Callback onClose) {
    Dialog::Open(std::move(onOpen), std::move(onClose));
    if (IMusicController* music =
            GetSounds() != nullptr ? GetSounds()->MusicController() : nullptr) {
        music->HandleDefeat();
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A fade left from an earlier opening would keep writing alpha against the new one, so
        // it's killed before the value is reset.
        tweens.KillTarget(static_cast<const engine::Object*>(group));
        group->SetAlpha(0.0F);
        engine::DoFade(*group, 1.0F, kFadeInTime).SetLink(Watch());
    }
    if (engine::GameObject* content = campaignObject.Get()) {
        // Undoes the hiding done by RevivePlayer, without which a second defeat would open with no
        // content.
        content->SetActive(true);
    }
    if (engine::RectTransform* panel = defeatPanelRect.Get()) {
        tweens.KillTarget(static_cast<const engine::Object*>(panel));
        panel->SetLocalScale(engine::Vector3::one * kPanelStartScale);
        // Grows from 0.8 to 1.0 in half a second; OutBack overshoots full size briefly before
        // settling, which gives the pop.
        engine::DoScale(*panel, 1.0F, kPanelPopTime)
            .SetEase(engine::Ease::OutBack)
            .SetLink(Watch());
    }
    if (coroutineRunner_ != nullptr) {
        // Drops the delay of an earlier opening. Otherwise, a death one second after the last
        // opening would be revived by the old timer after one second instead of two.
        coroutineRunner_->Stop(reviveDelay_);
        const engine::Ref<DefeatDialog> self(this);
        reviveDelay_ = coroutineRunner_->Delay(kReviveDelay, [self] {
            if (DefeatDialog* dialog = self.Get()) {
                dialog->RevivePlayer();
            }
        });
    }
}

void DefeatDialog::RevivePlayer() {
    if (engine::GameObject* content = campaignObject.Get()) {
        // Hidden before the fade starts, so the defeat content is not seen while the screen
        // darkens.
        content->SetActive(false);
    }
    IUIManager* ui = GetUIManager();
    FadeDialog* fade = ui != nullptr ? ui->GetDialog<FadeDialog>() : nullptr;
    if (fade == nullptr) {
        engine::log::Error(kNoFadeError);
        // Without a fade the player is still revived, at once, so a scene lacking that dialog
        // doesn't leave the player dead.
        Revived();
        return;
    }
    const engine::Ref<DefeatDialog> self(this);
    fade->StartFade({}, [self] {
        if (DefeatDialog* dialog = self.Get()) {
            dialog->Revived();
        }
    });
}

void DefeatDialog::Revived() {
    if (playerGameplayFacade_ != nullptr) {
        playerGameplayFacade_->Reviving().RevivePlayer();
    }
    Close();
}

void DefeatDialog::OnDestroy() {
    if (coroutineRunner_ != nullptr) {
        // Cancels a revive still waiting, so the runner doesn't keep a callback for a destroyed
        // dialog.
        coroutineRunner_->Stop(reviveDelay_);
    }
}

}  // namespace game

/*
 * Connects a widget to the tap service. Each Update copies the service's progress and passes on a
 * tap, while the completion signal leads to EndTapAnimation. Derived widgets override these steps
 * and use FinishWith to play a last clip and close the dialog. The service arrives through
 * Construct, and the subscription lasts only while the widget is enabled.
 */
#include "audiofx/tweening/BaseTapAnimationWidget.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "ui/core/Dialog.h"
#include "ui/input/IInputService.h"

namespace game {

void BaseTapAnimationWidget::Describe(engine::Schema<BaseTapAnimationWidget>& s) {
    s.Field("spawnOffset", &BaseTapAnimationWidget::spawnOffset);
}

void BaseTapAnimationWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BaseTapAnimationWidget::Construct);
}

void BaseTapAnimationWidget::Construct(ITapAnimationService& tapAnimationService,
                                       IInputService& input) {
    tapAnimationService_ = &tapAnimationService;
    input_ = &input;
    // An OnEnable that came before injection found no service and subscribed to nothing, so it is
    // repeated here for an active object.
    if (gameObject()->ActiveInHierarchy()) {
        OnEnable();
    }
}

void BaseTapAnimationWidget::OnEnable() {
    if (tapAnimationService_ != nullptr) {
        completed_ = engine::ScopedSubscription(tapAnimationService_->OnTapAnimationCompleted(),
                                                [this] { EndTapAnimation(); });
    }
}

void BaseTapAnimationWidget::OnDisable() {
    // The callback holds a bare this, so the subscription must not outlast the enabled widget.
    completed_.Reset();
}

void BaseTapAnimationWidget::Update() {
    Widget::Update();
    if (tapAnimationService_ == nullptr || !tapAnimationService_->IsEnabled()) {
        return;
    }
    // Read before the tap is handled, so what a tap adds shows in currentProgress_ from the next
    // Update on.
    currentProgress_ = tapAnimationService_->CurrentProgress();
    if (input_ != nullptr && input_->IsTapReceived()) {
        ProcessTap();
    }
}

// Uses the service unchecked and relies on the caller; Update has tested it by then.
void BaseTapAnimationWidget::ProcessTap() {
    tapAnimationService_->AddProgress();
    if (ISounds* sounds = GetSounds()) {
        sounds->PlayAt(sounds->Events().tapAnimTap, transform()->Position());
    }
}

void BaseTapAnimationWidget::EndTapAnimation() {
    if (ISounds* sounds = GetSounds()) {
        sounds->PlayAt(sounds->Events().tapAnimEnd, transform()->Position());
    }
}

engine::AnimationState* BaseTapAnimationWidget::PlayFromStart(
    engine::AnimationPlayer* player, const engine::ClipTransition& transition) {
    if (player == nullptr || transition.clip.Get() == nullptr) {
        return nullptr;
    }
    engine::AnimationState* state = player->Play(transition);
    // Rewound explicitly, so the clip starts at 0 even if it was already playing.
    if (state != nullptr) {
        state->SetNormalizedTime(0.0f);
    }
    return state;
}

bool BaseTapAnimationWidget::FinishWith(engine::AnimationPlayer* player,
                                        const engine::ClipTransition& transition) {
    // Repeated completions report success without restarting the clip; ResetFinish allows a new
    // run.
    if (finishing_) {
        return true;
    }
    engine::AnimationState* state = PlayFromStart(player, transition);
    if (state == nullptr) {
        return false;
    }
    // Set only once a clip plays, so a failed attempt can be tried again.
    finishing_ = true;
    // The owner is looked up now, so it must be set before finishing. The handle covers a dialog
    // that is gone when the clip ends.
    engine::Ref<Dialog> owner = OwnerDialog();
    state->SetEndEvent([owner] {
        if (Dialog* dialog = owner.Get()) {
            dialog->Close();
        }
    });
    return true;
}

}  // namespace game

/*
 * Ties a dialog's open and close events to its sounds and to the effects it holds on the music
 * controller. Awake finds the dialog on the same object and subscribes; from then on OnOpen
 * applies the requested effects and OnClose lifts them, with this object's address as the owner in
 * both. If the dialog or this component is destroyed, EnsureUnMuffledState resets the mix instead.
 */
#include "audiofx/audio/DialogSoundEvents.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "ui/core/Dialog.h"

namespace game {

void DialogSoundEventsBase::Describe(engine::Schema<DialogSoundEventsBase>& s) {
    s.Field("openSoundSE", &DialogSoundEventsBase::openSoundSE);
    s.Field("closeSoundSE", &DialogSoundEventsBase::closeSoundSE);
    s.Field("doNotLock", &DialogSoundEventsBase::doNotLock);
    s.Field("muffle", &DialogSoundEventsBase::muffle);
    s.Field("muteNonUISounds", &DialogSoundEventsBase::muteNonUISounds);
    s.Field("slightlyDuckNonUiSounds", &DialogSoundEventsBase::slightlyDuckNonUiSounds);
    s.Field("muffleFreq", &DialogSoundEventsBase::muffleFreq);
}

void DialogSoundEventsBase::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &DialogSoundEventsBase::Construct);
}

void DialogSoundEventsBase::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void DialogSoundEventsBase::Awake() {
    dialog_ = GetComponent<Dialog>();
    // Without a dialog nothing is subscribed, and OnDestroy has nothing to undo.
    if (dialog_ != nullptr) {
        Subscribe();
    }
}

void DialogSoundEventsBase::OnDestroy() {
    if (dialog_ != nullptr) {
        // Unsubscribing first keeps the handlers, which capture this, from running during the
        // teardown.
        Unsubscribe();
        EnsureUnMuffledState();
    }
}

void DialogSoundEventsBase::Subscribe() {
    open_ = engine::ScopedSubscription(dialog_->OnBeforeOpen, [this] { OnOpen(); });
    closed_ = engine::ScopedSubscription(dialog_->OnClosed, [this] { OnClose(); });
    destructed_ =
        engine::ScopedSubscription(dialog_->OnDestructed, [this] { EnsureUnMuffledState(); });
}

void DialogSoundEventsBase::Unsubscribe() {
    open_.Reset();
    closed_.Reset();
    destructed_.Reset();
}

void DialogSoundEventsBase::EnsureUnMuffledState() {
    IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr;
    if (music != nullptr) {
        music->EnsureUnMuffledState();
    }
}

void DialogSoundEventsBase::OnOpen() {
    if (sounds_ == nullptr) {
        return;
    }
    sounds_->Play2D(openSoundSE);
    if (IMusicController* music = sounds_->MusicController()) {
        if (muffle) {
            music->Muffle(muffleFreq, this);
        }
        if (muteNonUISounds) {
            music->Mute(this);
        }
        if (slightlyDuckNonUiSounds) {
            // -9 dB is about 0.35 of the full amplitude.
            music->Duck(kDuckDb, this);
        }
    }
}

void DialogSoundEventsBase::OnClose() {
    if (sounds_ == nullptr) {
        return;
    }
    sounds_->Play2D(closeSoundSE);
    if (IMusicController* music = sounds_->MusicController()) {
        // The flags are read again here, so they must not change while the dialog is open: an
        // effect whose flag was cleared in between would not be lifted.
        if (muffle) {
            music->UnMuffle(this);
        }
        if (muteNonUISounds) {
            music->UnMute(this);
        }
        if (slightlyDuckNonUiSounds) {
            music->UnDuck(this);
        }
    }
}

}  // namespace game

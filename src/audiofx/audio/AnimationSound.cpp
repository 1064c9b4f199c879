/*
 * Turns named events in a model's animation clips into sound library calls, and stops the sounds
 * that must not outlast a clip or the object's active time. An event either just plays its effect
 * or goes through Record, which notes the mode, the interrupt and perhaps the clip before playing
 * it. Update and OnDisable walk those notes; what they stop is collected in a list and dropped
 * from the maps once the pass is over. The maps share the effect name as key, so a name has at
 * most one record at a time.
 */
#include "audiofx/audio/AnimationSound.h"

#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"

namespace game {

void AnimationSound::Describe(engine::Schema<AnimationSound>& s) {
    s.Field("animationPlayer", &AnimationSound::animationPlayer);
}

void AnimationSound::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &AnimationSound::Construct);
}

void AnimationSound::Construct(engine::SoundEventLibrary& library) {
    library_ = &library;
}

void AnimationSound::Awake() {
    if (animationPlayer.Get() == nullptr) {
        animationPlayer = GetComponent<engine::AnimationPlayer>();
    }
}

// Returns true for a name it knows, even when the effect is empty and nothing plays, and false for
// one it doesn't know.
bool AnimationSound::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string& name = event.functionName;
    const std::string& effect = event.text;
    if (name == "SoundEvent3D") {
        SoundEvent3D(effect);
    } else if (name == "SoundEvent2D") {
        SoundEvent2D(effect);
    } else if (name == "Sfx3DStopOnDisable") {
        Sfx3DStopOnDisable(effect);
    } else if (name == "Sfx2DStopOnDisable") {
        Sfx2DStopOnDisable(effect);
    } else if (name == "Sfx3DStopOnClipChanged") {
        Sfx3DStopOnClipChanged(effect);
    } else if (name == "Sfx2DStopOnClipChanged") {
        Sfx2DStopOnClipChanged(effect);
    } else {
        // The cinematic markers have nothing to play.
        return name == "SoundEventCinematicStart" || name == "SoundEventCinematicEnd";
    }
    return true;
}

void AnimationSound::SoundEvent3D(const std::string& effect) {
    Play(effect, SoundModeTypeId::ThreeDimensional);
}

void AnimationSound::SoundEvent2D(const std::string& effect) {
    Play(effect, SoundModeTypeId::TwoDimensional);
}

void AnimationSound::Sfx3DStopOnDisable(const std::string& effect) {
    Record(effect, SoundModeTypeId::ThreeDimensional, SoundInterruptTypeId::StopOnDisable, false);
}

void AnimationSound::Sfx2DStopOnDisable(const std::string& effect) {
    Record(effect, SoundModeTypeId::TwoDimensional, SoundInterruptTypeId::StopOnDisable, false);
}

void AnimationSound::Sfx3DStopOnClipChanged(const std::string& effect) {
    Record(effect, SoundModeTypeId::ThreeDimensional, SoundInterruptTypeId::StopOnClipChanged,
           true);
}

void AnimationSound::Sfx2DStopOnClipChanged(const std::string& effect) {
    Record(effect, SoundModeTypeId::TwoDimensional, SoundInterruptTypeId::StopOnClipChanged, true);
}

void AnimationSound::Record(const std::string& effect, SoundModeTypeId mode,
                            SoundInterruptTypeId interrupt, bool withClip) {
    if (effect.empty()) {
        return;
    }
    // try_emplace leaves an existing entry alone, so a repeated event plays the sound again but
    // keeps the first mode, interrupt and clip until the record is removed.
    soundsModes_.try_emplace(effect, mode);
    soundsInterrupts_.try_emplace(effect, interrupt);
    // Without a player no clip is noted, and Update passes over an effect that has none.
    if (withClip && animationPlayer.Get() != nullptr) {
        soundsAnimations_.try_emplace(effect, animationPlayer->CurrentClip());
    }
    Play(effect, mode);
}

void AnimationSound::Play(const std::string& effect, SoundModeTypeId mode) {
    // The library is null until Construct has run; requests before that are dropped.
    if (effect.empty() || library_ == nullptr) {
        return;
    }
    if (mode == SoundModeTypeId::ThreeDimensional) {
        library_->PlayAt(effect, transform()->Position());
    } else {
        library_->Play2D(effect);
    }
}

void AnimationSound::Stop(const std::string& effect) {
    // at() throws for a name with no mode, so both callers check soundsModes_ first.
    const SoundModeTypeId mode = soundsModes_.at(effect);
    if (library_ != nullptr) {
        library_->StopEvent(effect,
                            mode == SoundModeTypeId::ThreeDimensional
                                ? engine::SoundMode::AtPosition
                                : engine::SoundMode::Flat,
                            kStopFadeOut);
    }
    // Collected even without a library, so the record still goes away. The callers are iterating
    // over soundsInterrupts_, where an erase here would invalidate their iterator.
    soundEventsReusableList_.push_back(effect);
}

void AnimationSound::Update() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    const engine::AnimationState* state = player != nullptr ? player->CurrentState() : nullptr;
    if (state == nullptr || !state->IsPlaying()) {
        return;
    }
    const engine::AnimationClip* current = player->CurrentClip();
    for (const auto& [effect, interrupt] : soundsInterrupts_) {
        const auto clip = soundsAnimations_.find(effect);
        // A sound recorded on clip A is left alone while A is current; the first playing update
        // that finds clip B stops it.
        if (interrupt == SoundInterruptTypeId::StopOnClipChanged &&
            clip != soundsAnimations_.end() && clip->second != nullptr &&
            soundsModes_.contains(effect) && clip->second != current) {
            Stop(effect);
        }
    }
    RemoveCollected();
}

void AnimationSound::OnDisable() {
    for (const auto& [effect, interrupt] : soundsInterrupts_) {
        if (interrupt == SoundInterruptTypeId::StopOnDisable && soundsModes_.contains(effect)) {
            Stop(effect);
        }
    }
    RemoveCollected();
}

// Removed after the pass, so the maps are not changed while they are walked.
void AnimationSound::RemoveCollected() {
    for (const std::string& effect : soundEventsReusableList_) {
        soundsModes_.erase(effect);
        soundsInterrupts_.erase(effect);
        soundsAnimations_.erase(effect);
    }
    soundEventsReusableList_.clear();
}

}  // namespace game

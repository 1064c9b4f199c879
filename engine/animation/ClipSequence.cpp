/*
 * Chains clips by letting the end call of one start the next. PlayAt plays a clip, stores the
 * following index in next_ and sets an end event that acts only while next_ still holds the
 * captured value. Stop therefore breaks the chain just by zeroing next_.
 */
#include "engine/animation/ClipSequence.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace engine {

void ClipSequence::Describe(Schema<ClipSequence>& s) {
    s.Field("clips", &ClipSequence::clips);
    s.Field("layer", &ClipSequence::layer);
    s.Field("playOnAwake", &ClipSequence::playOnAwake);
    s.Field("repeat", &ClipSequence::repeat);
}

void ClipSequence::OnEnable() {
    const auto* player = GetComponent<AnimationPlayer>();
    if (playOnAwake && player != nullptr && !player->IsPlaying(layer)) {
        Play();
    }
}

void ClipSequence::OnDisable() {
    Stop();
    if (auto* player = GetComponent<AnimationPlayer>()) {
        player->StopAll();
    }
}

bool ClipSequence::Play() {
    if (clips.empty()) {
        log::Error("Clip sequence on \"" + Name() + "\" has no clips to play");
        return false;
    }
    return PlayAt(0);
}

bool ClipSequence::Play(std::vector<ClipTransition> sequence) {
    clips = std::move(sequence);
    return Play();
}

void ClipSequence::Stop() {
    next_ = 0;
}

bool ClipSequence::PlayAt(std::size_t index) {
    auto* player = GetComponent<AnimationPlayer>();
    if (player == nullptr) {
        log::Error("Clip sequence on \"" + Name() + "\" has no animation player to play on");
        next_ = 0;
        return false;
    }
    // The same clip twice in a row shares one state. FromStart rewinds it, so even a looping clip
    // passes 1 again and its end call can fire.
    AnimationState* state =
        player->Play(clips[index], clips[index].fadeDuration, FadeMode::FromStart, layer);
    if (state == nullptr) {
        next_ = 0;
        return false;
    }
    next_ = index + 1;
    const std::size_t expected = next_;
    // Must follow Play, which clears the end event.
    state->SetEndEvent([self = Ref<ClipSequence>(this), expected] {
        if (!self || self->next_ != expected) {
            return;  // gone, stopped or restarted meanwhile
        }
        if (expected < self->clips.size()) {
            self->PlayAt(expected);
            return;
        }
        if (self->repeat && !self->clips.empty()) {
            self->PlayAt(0);
            return;
        }
        // Cleared before raising, so a Finished listener sees the sequence idle and may start it
        // again without that being undone.
        self->next_ = 0;
        self->Finished.Raise();
    });
    return true;
}

}  // namespace engine

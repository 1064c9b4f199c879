/*
 * Plays clips by name on an animation graph the component owns. Play and CrossFade both go through
 * Start, which finds the clip in clips and hands the graph a transition, and Update then moves the
 * graph on by the frame's delta time. Events come back through the callback given to Graph and are
 * passed to the component's game object.
 */
#include "engine/animation/LegacyAnimation.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

class LegacyAnimation::Graph final : public AnimationGraph {
public:
    // The callback and owner_ refer to the component itself, so the graph must not outlive it. An
    // event raised while there is no game object is dropped.
    explicit Graph(LegacyAnimation& owner)
        : AnimationGraph([&owner](const AnimationEvent& event, const AnimationState& state) {
              if (owner.gameObject() != nullptr) {
                  DeliverAnimationEvent(*owner.gameObject(), event, state.Clip());
              }
          }),
          owner_(owner) {}

    std::string OwnerName() const override { return owner_.Name(); }

private:
    LegacyAnimation& owner_;
};

LegacyAnimation::LegacyAnimation() : graph_(std::make_unique<Graph>(*this)) {}

// Defaulted here, where Graph is a complete type, because unique_ptr needs the full type to delete
// it.
LegacyAnimation::~LegacyAnimation() = default;

void LegacyAnimation::Describe(Schema<LegacyAnimation>& s) {
    s.Field("clips", &LegacyAnimation::clips);
}

// Empty references are skipped, and of two clips with the same name the first wins. The result
// points into clips, so it is stale once that vector changes.
const AssetRef<AnimationClip>* LegacyAnimation::FindClip(std::string_view clipName) const {
    for (const AssetRef<AnimationClip>& clip : clips) {
        if (clip.Get() != nullptr && clip.Get()->name == clipName) {
            return &clip;
        }
    }
    return nullptr;
}

bool LegacyAnimation::Start(std::string_view clipName, float fadeDuration) {
    const AssetRef<AnimationClip>* clip = FindClip(clipName);
    if (clip == nullptr) {
        log::Error("\"" + Name() + "\" has no animation clip named \"" + std::string(clipName) +
                   "\"");
        return false;
    }
    const ClipTransition transition{*clip, fadeDuration, 1.0f};
    return graph_->Play(transition, fadeDuration, FadeMode::FromStart) != nullptr;
}

bool LegacyAnimation::Play(std::string_view clipName) {
    return Start(clipName, 0.0f);
}

bool LegacyAnimation::CrossFade(std::string_view clipName, float fadeDuration) {
    return Start(clipName, fadeDuration);
}

void LegacyAnimation::Stop() {
    graph_->StopAll();
}

bool LegacyAnimation::IsPlaying() const {
    return graph_->IsPlaying();
}

bool LegacyAnimation::IsPlaying(std::string_view clipName) const {
    const AssetRef<AnimationClip>* clip = FindClip(clipName);
    return clip != nullptr && graph_->IsPlayingClip(clip->Get());
}

AnimationState* LegacyAnimation::State(std::string_view clipName) const {
    const AssetRef<AnimationClip>* clip = FindClip(clipName);
    return clip == nullptr ? nullptr : graph_->GetState(ClipTransition{*clip, 0.0f, 1.0f});
}

void LegacyAnimation::Update() {
    graph_->Advance(Time::DeltaTime());
}

}  // namespace engine

/*
 * Keeps a bird on its idle clip and, when random actions are on, breaks the idling with a randomly
 * drawn action. Awake seeds the generator and hands Begin to Scene::Ready; until Begin has set
 * ready_, Update does nothing. After that Update polls whether idle is playing, and an action's
 * end event leads back to PlayIdle, which lets the next action start.
 */
#include "world/props/BirdAnimations.h"

#include <cstdint>
#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/scenes/Scene.h"

namespace game {
namespace {

// FNV-1a: the same seed for the same name with every standard library.
std::uint32_t SeedOf(const std::string& name) {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the seed between platforms.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return hash;
}

}  // namespace

void BirdAnimations::Describe(engine::Schema<BirdAnimations>& s) {
    s.Field("idleAnimationClip", &BirdAnimations::idleAnimationClip);
    s.Field("animancerComponent", &BirdAnimations::animancerComponent);
    s.Field("minActionDelay", &BirdAnimations::minActionDelay);
    s.Field("maxActionDelay", &BirdAnimations::maxActionDelay);
    s.Field("playRandomAnimations", &BirdAnimations::playRandomAnimations);
    s.Field("randomAnimations", &BirdAnimations::randomAnimations);
}

void BirdAnimations::Awake() {
    random_.Seed(SeedOf(gameObject()->Name()));
    // The callback holds a Ref, not this, so a bird destroyed before the scene is ready is
    // skipped.
    Scene::Ready([self = engine::Ref<BirdAnimations>(this)] {
        if (BirdAnimations* bird = self.Get()) {
            bird->Begin();
        }
    });
}

void BirdAnimations::Begin() {
    if (!animancerComponent) {
        animancerComponent = GetComponent<engine::AnimationPlayer>();
    }
    ready_ = true;
    PlayIdle();
}

void BirdAnimations::Update() {
    if (!ready_) {
        return;
    }
    if (!playRandomAnimations) {
        if (!IdlePlaying()) {
            PlayIdle();
        }
    } else if (IdlePlaying() && engine::Time::TimeSinceStart() >= nextAnimTime_) {
        // nextAnimTime_ starts at 0, so the first action is due as soon as idle plays.
        PlayRandomAnimation();
    }
}

// False without a player or an idle clip, and then no random action starts.
bool BirdAnimations::IdlePlaying() const {
    const engine::AnimationPlayer* player = animancerComponent.Get();
    return player != nullptr && idleAnimationClip.clip.Get() != nullptr &&
           player->IsPlayingClip(idleAnimationClip.clip.Get());
}

void BirdAnimations::PlayIdle() {
    if (engine::AnimationPlayer* player = animancerComponent.Get()) {
        player->Play(idleAnimationClip);
    }
}

void BirdAnimations::PlayRandomAnimation() {
    engine::AnimationPlayer* player = animancerComponent.Get();
    if (player == nullptr || randomAnimations.empty()) {
        return;
    }
    const engine::ClipTransition& action = randomAnimations[static_cast<std::size_t>(
        random_.Range(0, static_cast<int>(randomAnimations.size())))];
    // The delay counts from the action's longest end: at 10 s, a draw of 3 and a 2 s action give
    // 15.
    nextAnimTime_ = engine::Time::TimeSinceStart() + random_.Range(minActionDelay, maxActionDelay) +
                    action.MaximumDuration();
    if (engine::AnimationState* state = player->Play(action)) {
        state->SetEndEvent([self = engine::Ref<BirdAnimations>(this)] {
            if (BirdAnimations* bird = self.Get()) {
                bird->PlayIdle();
            }
        });
    }
}

}  // namespace game

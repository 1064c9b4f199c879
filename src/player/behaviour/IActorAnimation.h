#pragma once

#include <functional>

#include "engine/animation/ClipTransition.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class AnimationEvents;

enum class AnimationPlayMode {
    Default = 0,
    IgnoreBlending = 1,
    ForcePlay = 2,
};

// Animation of a character, shared by the player, the hub's people and the enemies.
class IActorAnimation {
public:
    using Callback = std::function<void()>;

    virtual ~IActorAnimation() = default;
    // The actor-component switch.
    virtual bool ActorEnabled() const = 0;
    virtual void SetActorEnabled(bool value) = 0;

    // The transform that carries the model.
    virtual engine::Transform* Root() const = 0;
    virtual game::AnimationEvents* AnimationEvents() const = 0;
    virtual bool IsPlaying() const = 0;
    // A one-shot: onEnd runs near its end; a forced one cannot be interrupted; speed 0 means
    // the normal speed.
    virtual void PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd,
                                     bool forcePlayFull, float overrideSpeed) = 0;
    virtual void PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode mode,
                               Callback onEnd) = 0;
    virtual void PlayAnimation(const engine::ClipTransition& clip, Callback onEnd) = 0;
    virtual void PlayAnimation(const engine::ClipTransition& clip) = 0;
    virtual void StopAnimation() = 0;
};

}  // namespace game

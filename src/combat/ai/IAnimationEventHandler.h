#pragma once

#include <functional>
#include <string>

namespace engine {
struct ClipTransition;
}  // namespace engine

namespace game {

// Plays a clip on an enemy and calls back at the clip's named events and at its end. Calls
// chain: handler.PlayAnimation(clip).OnEvent("Attack", hit).OnComplete(done).
class IAnimationEventHandler {
public:
    using Callback = std::function<void()>;

    virtual ~IAnimationEventHandler() = default;
    // Registrations made earlier stay in place.
    virtual IAnimationEventHandler& PlayAnimation(const engine::ClipTransition& clip) = 0;
    // One callback per name; a second registration replaces the first.
    virtual IAnimationEventHandler& OnEvent(const std::string& name, Callback callback) = 0;
    virtual IAnimationEventHandler& OnComplete(Callback callback) = 0;
    // Stops the clip without completing it; the named callbacks stay registered.
    virtual void Stop() = 0;
};

}  // namespace game

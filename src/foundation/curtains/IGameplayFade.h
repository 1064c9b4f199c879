#pragma once

#include <functional>

namespace game {

// The cover of a gameplay scene, used by cinematics.
class IGameplayFade {
public:
    using Callback = std::function<void()>;

    virtual ~IGameplayFade() = default;
    virtual float GetCutoutTransitionDuration() const = 0;
    virtual void ShowCutout(Callback onComplete) = 0;
    virtual void Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) = 0;
    virtual void Hide(float fadeDuration, Callback onComplete) = 0;
};

}  // namespace game

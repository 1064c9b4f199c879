#pragma once

#include <functional>

namespace game {

// The project-wide cover faded in before a scene change and out when play starts.
class ILoadingCurtain {
public:
    using Callback = std::function<void()>;

    virtual ~ILoadingCurtain() = default;
    virtual float GetCutoutTransitionDuration() const = 0;
    virtual void ShowCutout(Callback onComplete) = 0;
    virtual void Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) = 0;
    virtual void Hide(float fadeDuration, Callback onComplete) = 0;
    virtual bool IsVisible() const = 0;
};

}  // namespace game

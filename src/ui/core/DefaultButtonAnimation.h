#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/core/IButtonAnimation.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class ISounds;

// Scales the button down while pressed and back up when released, on unscaled time, playing
// the click sound as the release starts. A press already running ignores a second press; a
// release does nothing while one runs or while the button is at its original scale. A release
// kills a running press without completing it, so a tap shorter than the press raises no
// OnImpressed. Not interactable: the canvas group stops interaction and raycasts and shows
// blockedAlpha.
class DefaultButtonAnimation : public engine::Component,
                               public engine::IInjectable,
                               public IButtonAnimation {
public:
    float scaleDownDuration = 0.1f;
    float scaleUpDuration = 0.1f;
    std::string clickSoundOverrideSE;  // a sound event key, set in the template
    float scaleFactor = 0.9f;
    engine::Vector3 originalScale = engine::Vector3::one;
    float blockedAlpha = 0.6f;

    static void Describe(engine::Schema<DefaultButtonAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    void Init(Button& button) override;
    void PressAnimation(Callback callback) override;
    void ReleaseAnimation(Callback callback) override;
    void SetInteractable(bool interactable) override;

protected:
    // The variant without a canvas group leaves it out.
    virtual bool UsesCanvasGroup() const { return true; }

private:
    void PlayClickSound() const;
    // Completes every tween running on the rectangle at once.
    void FinishRectTweens() const;
    // The end of a press or release: both tweens are over, then the caller's callback runs
    // (neither once the animation is gone).
    std::function<void()> ForgetTweensThen(Callback callback);

    engine::RectTransform* rectTransform_ = nullptr;
    engine::CanvasGroup* canvasGroup_ = nullptr;
    engine::Tween pressAnimationTween_;
    engine::Tween unpressAnimationTween_;
    ISounds* sounds_ = nullptr;
};

// The same presses and releases; interactability changes nothing of its look.
class DefaultButtonAnimationNoCanvasGroup : public DefaultButtonAnimation {
public:
    static void Describe(engine::Schema<DefaultButtonAnimationNoCanvasGroup>& s);

    void SetInteractable(bool) override {}

protected:
    bool UsesCanvasGroup() const override { return false; }
};

}  // namespace game

#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/curtains/CutoutTransition.h"
#include "foundation/curtains/ILoadingCurtain.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A full-screen cover with an optional spinning indicator. Fades run on unscaled time, so they
// go on while the game's time scale is 0; a new fade kills the running one, whose completion
// is then never called.
class LoadingCurtain : public engine::Component, public ILoadingCurtain, public engine::ITickable {
public:
    using Contracts = engine::Contracts<ILoadingCurtain, engine::ITickable>;

    engine::Ref<engine::CanvasGroup> curtain;
    engine::Ref<engine::GameObject> curtainContent;
    engine::Ref<engine::Transform> loadingIndicatorIcon;
    engine::Ref<engine::CanvasGroup> loadingIndicatorHolder;
    engine::Ref<CutoutTransition> cutoutTransition;

    static void Describe(engine::Schema<LoadingCurtain>& s);

    float GetCutoutTransitionDuration() const override;
    void ShowCutout(Callback onComplete) override;
    void Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) override;
    // Nothing happens, and onComplete is not called, when the cover is already transparent.
    void Hide(float fadeDuration, Callback onComplete) override;
    bool IsVisible() const override;
    // Spins the indicator.
    void Tick() override;

protected:
    void Awake() override;

private:
    float Alpha() const;
    void SetAlpha(float alpha);
    void ShowContent();
    void Fade(float to, float duration, float delay, Callback onComplete);

    engine::Tween curtainFadeTween_;
    bool showLoadingIndicator_ = false;
};

}  // namespace game

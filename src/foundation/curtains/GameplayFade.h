/*
 * Joins the curtain implementation to the interface that cinematics use. Both bases declare the
 * same virtual methods, so one override here serves both and forwards to LoadingCurtain. Injection
 * runs Construct, which puts this object into the provider for project services to find.
 */
#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/curtains/IGameplayFade.h"
#include "foundation/curtains/LoadingCurtain.h"

namespace game {

// The loading curtain as a UI element of a gameplay scene; it registers itself when injected.
class GameplayFade : public LoadingCurtain, public IGameplayFade, public engine::IInjectable {
public:
    using Contracts = engine::Contracts<IGameplayFade, engine::ITickable>;
    using LoadingCurtain::Callback;

    static void Describe(engine::Schema<GameplayFade>& s) {
        s.Base<LoadingCurtain>();
        s.Implements<IGameplayFade>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &GameplayFade::Construct);
    }
    void Construct(GameplayFadeProvider& provider) { provider.GameplayFade = this; }

    float GetCutoutTransitionDuration() const override {
        // The qualified name calls the base version directly. An unqualified call would dispatch
        // back to this override and recurse without end; the same holds for the forwards below.
        return LoadingCurtain::GetCutoutTransitionDuration();
    }
    void ShowCutout(Callback onComplete) override {
        LoadingCurtain::ShowCutout(std::move(onComplete));
    }
    void Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) override {
        LoadingCurtain::Show(fadeDuration, std::move(onComplete), showLoadingIndicator);
    }
    void Hide(float fadeDuration, Callback onComplete) override {
        LoadingCurtain::Hide(fadeDuration, std::move(onComplete));
    }
};

}  // namespace game

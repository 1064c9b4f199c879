/*
 * Subscribes to the primary button at injection and plays the listed particle effects on each
 * click. Since the subscription is made in Construct, it stays active while the component is
 * disabled and ends when a scene change starts.
 */
#include "ui/popups/ModularPopupPlayEffect.h"

#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void ModularPopupPlayEffect::Describe(engine::Schema<ModularPopupPlayEffect>& s) {
    s.Field("effectsToPlayOnClick", &ModularPopupPlayEffect::effectsToPlayOnClick);
}

void ModularPopupPlayEffect::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupPlayEffect::Construct);
}

void ModularPopupPlayEffect::Construct(ISceneService& sceneService) {
    Button* button = PrimaryButton("ModularPopupPlayEffect");
    // A popup without a primary button leaves the handler with no subscriptions at all.
    if (button == nullptr) {
        return;
    }
    click_ = engine::ScopedSubscription(button->OnClick, [this] { PlayEffects(); });
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        click_.Reset();
        sceneChangeStarted_.Reset();
    });
}

void ModularPopupPlayEffect::PlayEffects() {
    for (const engine::Ref<engine::ParticleSystem>& entry : effectsToPlayOnClick) {
        // A destroyed or unset entry is skipped.
        if (engine::ParticleSystem* effect = entry.Get()) {
            // The object is switched on before Play, so an effect kept inactive in the scene is
            // active when it starts. Nothing here switches it off again.
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    }
}

}  // namespace game

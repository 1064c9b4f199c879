/*
 * Writes one float property on a skin's renderers, either at once through Show or over time
 * through the tweens that Start returns. Both go through ShowOn, which borrows the skin's single
 * property block for the moment of the write.
 */
#include "combat/ai/abilities/SkinGlow.h"

#include <memory>

#include "combat/actors/IActorSkin.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/AnimationArgs.h"

namespace game::SkinGlow {
namespace {

void ShowOn(IActorSkin& skin, engine::SkinnedMeshRenderer& renderer, float value) {
    engine::MaterialPropertyBlock& block = skin.PropertyBlock();
    // The block is shared by the skin's renderers, so it is refilled from this one first;
    // otherwise the write would carry over the values of the renderer handled before.
    renderer.GetPropertyBlock(block);
    block.SetFloat(kProperty, value);
    renderer.SetPropertyBlock(block);
}

}  // namespace

std::vector<engine::Tween> Start(const engine::Ref<IActorSkin>& skin, const AnimationArgs& curve,
                                 float duration) {
    std::vector<engine::Tween> glow;
    IActorSkin* body = skin.Get();
    if (body == nullptr) {
        return glow;
    }
    for (engine::SkinnedMeshRenderer* renderer : body->Renderers()) {
        // Each tween has its own running value; with the linear ease it is -5 + 5.95 * 0.5 =
        // -2.025 halfway.
        auto value = std::make_shared<float>(kFrom);
        engine::Tween tween = engine::TweenManager::Current().To<float>(
            [value] { return *value; },
            [value, skin,
             target = engine::Ref<engine::SkinnedMeshRenderer>(renderer)](const float& shown) {
                *value = shown;
                // The tween can outlive the body or the renderer, so both are looked up again at
                // each step.
                IActorSkin* shownSkin = skin.Get();
                engine::SkinnedMeshRenderer* shownOn = target.Get();
                if (shownSkin != nullptr && shownOn != nullptr) {
                    ShowOn(*shownSkin, *shownOn, shown);
                }
            },
            kTo, duration);
        // A curve without keys would hold the glow at its start.
        if (curve.curve.Length() > 0) {
            tween.SetEase(curve.curve);
        } else {
            tween.SetEase(engine::Ease::Linear);
        }
        glow.push_back(tween);
    }
    return glow;
}

void Show(IActorSkin& skin, float value) {
    for (engine::SkinnedMeshRenderer* renderer : skin.Renderers()) {
        if (renderer != nullptr) {
            ShowOn(skin, *renderer, value);
        }
    }
}

}  // namespace game::SkinGlow

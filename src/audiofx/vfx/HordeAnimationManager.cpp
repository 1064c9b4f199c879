/*
 * Gives a horde's renderers varied textures and animation offsets at Awake, through property
 * blocks, so the shared materials stay untouched. Setup walks the renderers in list order and
 * carries the last texture index from one to the next.
 */
#include "audiofx/vfx/HordeAnimationManager.h"

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/render/PropertyValues.h"
#include "foundation/utils/RandomPicks.h"

namespace game {

void ZombieVariation::Describe(engine::Schema<ZombieVariation>& s) {
    s.Field("variationName", &ZombieVariation::variationName);
    s.Field("textures", &ZombieVariation::textures);
    s.Field("meshRenderers", &ZombieVariation::meshRenderers);
}

void ZombieVariation::Setup() {
    if (textures.empty()) {
        if (!meshRenderers.empty()) {
            engine::log::Error("[HordeAnimationManager] The variation \"" + variationName +
                               "\" has renderers but no texture; they keep their look");
        }
        return;
    }
    for (const engine::Ref<engine::Renderer>& member : meshRenderers) {
        engine::Renderer* renderer = member.Get();
        if (renderer == nullptr) {
            continue;
        }
        // The last index is passed in so that the pick avoids it: with three textures and a last
        // index of 2, the next is 0 or 1. It starts at -1, which matches no index.
        const auto [texture, index] =
            Extensions::RandomResultApartIndex(textures, lastRandomResultIndex_);
        // A fresh block replaces the one the renderer had, so values set earlier through a block
        // are lost.
        engine::MaterialPropertyBlock block;
        block.SetFloat("_AnimationOffset",
                       engine::Random::Range(0.0f, HordeAnimationManager::kMaxAnimationOffset));
        block.SetTexture("_MainTex", texture.Shared());
        renderer->SetPropertyBlock(block);
        lastRandomResultIndex_ = index;
    }
}

void HordeAnimationManager::Describe(engine::Schema<HordeAnimationManager>& s) {
    s.Field("zombieVariations", &HordeAnimationManager::zombieVariations);
}

void HordeAnimationManager::Awake() {
    for (ZombieVariation& variation : zombieVariations) {
        variation.Setup();
    }
}

}  // namespace game

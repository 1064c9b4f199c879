/*
 * Writes the locked look of renderers and sprites, either at once or as tweens added to a group
 * the caller owns. Renderer values go through Rewrite and the property block, while sprites take
 * their colour directly. The fades capture references and resolve them at each step, so a renderer
 * that is gone by then is skipped and the tween simply runs on.
 */
#include "world/map/LockTint.h"

#include <memory>

#include "config/records/DecorationConfig.h"
#include "engine/math/Color32.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/ShaderIds.h"
#include "foundation/utils/TweenGroup.h"

namespace game {

namespace {

// The current value sits in shared storage because the getter and setter both use it and outlive
// this call. A fade from 1 to 0 writes 1 at once, then each step stores the new value and passes
// it to write.
template <typename T>
engine::Tween Fade(T from, T to, float duration, std::function<void(const T&)> write) {
    auto value = std::make_shared<T>(from);
    // Has to come before the tween is built, since write is moved into the setter there.
    write(from);
    return engine::TweenManager::Current()
        .To<T>([value] { return *value; },
               [value, write = std::move(write)](const T& next) {
                   *value = next;
                   write(next);
               },
               to, duration)
        .SetEase(engine::Ease::OutSine);
}

// Reads the renderer's block, changes one value, writes it back.
template <typename Change>
void Rewrite(engine::Renderer& renderer, Change change) {
    // Starting from the block already on the renderer lets the tint and the alpha, which are set
    // by separate calls, stand side by side.
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    change(block);
    renderer.SetPropertyBlock(block);
}

}  // namespace

void ApplyLockedTint(engine::Renderer& renderer, const DecorationConfig& decoration) {
    Rewrite(renderer, [&](engine::MaterialPropertyBlock& block) {
        block.SetFloat(ShaderIds::Flash(), decoration.chunkObjectsFlashValue);
        block.SetColor(ShaderIds::FlashColor(),
                       static_cast<engine::Color>(decoration.chunkObjectsFlashColor));
        block.SetColor(ShaderIds::Color(),
                       static_cast<engine::Color>(decoration.chunkObjectsHiddenColor));
    });
}

void StartUnlockTint(const engine::Ref<engine::Renderer>& renderer,
                     const DecorationConfig& decoration, float duration, TweenGroup& tweens) {
    if (engine::Renderer* live = renderer.Get()) {
        // The flash colour turns white in one step; only the flash strength and the main colour
        // are faded.
        Rewrite(*live, [](engine::MaterialPropertyBlock& block) {
            block.SetColor(ShaderIds::FlashColor(), engine::Color::white);
        });
    }
    // The two tweens rewrite the same block, but each changes a different value, so neither undoes
    // the other's progress.
    tweens.Add(Fade<float>(decoration.chunkObjectsFlashValue, 0.0F, duration,
                           [renderer](const float& flash) {
                               if (engine::Renderer* live = renderer.Get()) {
                                   Rewrite(*live, [&](engine::MaterialPropertyBlock& block) {
                                       block.SetFloat(ShaderIds::Flash(), flash);
                                   });
                               }
                           }));
    tweens.Add(
        Fade<engine::Color>(static_cast<engine::Color>(decoration.chunkObjectsFlashColor),
                            engine::Color::white, duration, [renderer](const engine::Color& color) {
                                if (engine::Renderer* live = renderer.Get()) {
                                    Rewrite(*live, [&](engine::MaterialPropertyBlock& block) {
                                        block.SetColor(ShaderIds::Color(), color);
                                    });
                                }
                            }));
}

void StartSpriteFadeOut(const engine::Ref<engine::SpriteRenderer>& sprite, float duration,
                        TweenGroup& tweens) {
    const engine::SpriteRenderer* live = sprite.Get();
    if (live == nullptr) {
        return;
    }
    // Only the alpha moves: a sprite at (1, 0.5, 0, 0.8) ends at (1, 0.5, 0, 0). A missing sprite
    // has no start colour to read, so no tween is added for it.
    engine::Color transparent = live->GetColor();
    transparent.a = 0.0F;
    tweens.Add(Fade<engine::Color>(live->GetColor(), transparent, duration,
                                   [sprite](const engine::Color& color) {
                                       if (engine::SpriteRenderer* shown = sprite.Get()) {
                                           shown->SetColor(color);
                                       }
                                   }));
}

void SetAlpha(engine::Renderer& renderer, float alpha) {
    Rewrite(renderer, [&](engine::MaterialPropertyBlock& block) {
        block.SetFloat(ShaderIds::Alpha(), alpha);
    });
}

// Looks in the renderer's property block, where SetAlpha writes, and not in the material.
std::optional<float> AlphaOf(const engine::Renderer& renderer) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetFloat(ShaderIds::Alpha());
}

}  // namespace game

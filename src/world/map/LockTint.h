#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"

namespace game {

class DecorationConfig;
class TweenGroup;

// The tint of a locked chunk's objects: "_Flash", "_FlashColor" and "_Color" from the
// decoration, written through the renderer's property block.
void ApplyLockedTint(engine::Renderer& renderer, const DecorationConfig& decoration);
// Fades the tint out over `duration` (out-sine): the flash to 0 and the colour to white.
void StartUnlockTint(const engine::Ref<engine::Renderer>& renderer,
                     const DecorationConfig& decoration, float duration, TweenGroup& tweens);

// Fades a sprite of the locked area to transparent over `duration` (out-sine).
void StartSpriteFadeOut(const engine::Ref<engine::SpriteRenderer>& sprite, float duration,
                        TweenGroup& tweens);

// The locked-area mesh's fade value.
void SetAlpha(engine::Renderer& renderer, float alpha);
std::optional<float> AlphaOf(const engine::Renderer& renderer);

}  // namespace game

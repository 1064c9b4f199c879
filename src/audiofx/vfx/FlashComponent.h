#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/IRendererFlash.h"

namespace game {

// The upgrade flash of the item previews: "_Flash" from 0.9 to 0 over 0.3 unscaled seconds
// on each renderer, through its property block.
class FlashComponent : public engine::Component, public IRendererFlash {
public:
    static constexpr float kFlashStart = 0.9f;
    static constexpr float kFlashSeconds = 0.3f;

    static void Describe(engine::Schema<FlashComponent>& s) { s.Implements<IRendererFlash>(); }

    void Flash(const std::vector<engine::Renderer*>& renderers) override;
};

}  // namespace game

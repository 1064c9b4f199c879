#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture drawn as it is in its rectangle (no sprite, slicing or fill): a texture, or an
// off-screen target a camera draws into (a map). Setting one clears the other.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) {
        texture_ = std::move(texture);
        renderTexture_.reset();
    }
    const std::shared_ptr<const RenderTexture>& GetRenderTexture() const { return renderTexture_; }
    void SetRenderTexture(std::shared_ptr<const RenderTexture> texture) {
        renderTexture_ = std::move(texture);
        texture_.reset();
    }

private:
    std::shared_ptr<const Texture> texture_;
    std::shared_ptr<const RenderTexture> renderTexture_;
};

}  // namespace engine

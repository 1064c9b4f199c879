#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn as it is in its rectangle (no sprite, slicing or fill), such as a picture
// rendered at run time.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<const Texture> texture_;
};

}  // namespace engine

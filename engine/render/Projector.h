#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// Projects its material along its forward axis through an orthographic box. It always draws
// with its own copy of the material it is given, so changing it never reaches the original.
class Projector final : public Renderer {
public:
    float OrthographicSize() const { return orthographicSize_; }
    float AspectRatio() const { return aspectRatio_; }
    // Negative or non-finite values are refused with a logged error.
    void SetOrthographicSize(float size);
    void SetAspectRatio(float aspect);

    // Null when none is set.
    Material* GetMaterial() { return InstanceMaterialIfAny(); }
    void SetMaterial(const std::shared_ptr<Material>& material);

protected:
    Bounds LocalBounds() const override;

private:
    Material* InstanceMaterialIfAny() { return SharedMaterial() ? InstanceMaterial(0) : nullptr; }

    float orthographicSize_ = 10.0f;
    float aspectRatio_ = 1.0f;
};

}  // namespace engine

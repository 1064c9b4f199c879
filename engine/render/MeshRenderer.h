#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one shared mesh; swapping the mesh changes what is drawn and the bounds.
class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

protected:
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine

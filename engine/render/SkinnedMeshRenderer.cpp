/*
 * Picks bounds by precedence, an override before the mesh's own, and bakes by copying the mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (localBounds_) {
        return *localBounds_;
    }
    return mesh_ ? mesh_->bounds : Bounds();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (worldBounds_) {
        return *worldBounds_;
    }
    const Transform* space = rootBone_ ? rootBone_.Get() : transform();
    return ToWorld(LocalBounds(), *space);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    ++bakeCount_;
    // Without a mesh the output is still overwritten, so nothing from an earlier bake remains.
    out = mesh_ ? *mesh_ : Mesh{};
}

}  // namespace engine

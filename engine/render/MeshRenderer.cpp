/*
 * Takes local bounds from the shared mesh, or default bounds without one.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
    return mesh_ ? mesh_->bounds : Bounds();
}

}  // namespace engine

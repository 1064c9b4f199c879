#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class Schema;

// A mesh bent by bones. Its bounds follow the mesh in the root bone's space (the object's own
// when there is no root bone) unless code overrides them, locally or in the world.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    const Ref<Transform>& RootBone() const { return rootBone_; }
    void SetRootBone(Ref<Transform> rootBone) { rootBone_ = std::move(rootBone); }

    Bounds WorldBounds() const override;
    void SetWorldBounds(const Bounds& bounds) { worldBounds_ = bounds; }
    Bounds GetLocalBounds() const { return LocalBounds(); }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    // Back to bounds that follow the mesh.
    void ResetBounds() { worldBounds_.reset(); }
    void ResetLocalBounds() { localBounds_.reset(); }

    // Headless there is no posed geometry: the shared mesh is handed out and the call counted.
    void BakeMesh(Mesh& out);
    int BakeCount() const { return bakeCount_; }

    // In a template: "materialSlots", the names of its slots, each a material of no shader
    // (headless nothing is shaded; property blocks are what the game writes per slot).
    static void Describe(Schema<SkinnedMeshRenderer>& s);

protected:
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    std::optional<Bounds> localBounds_;
    std::optional<Bounds> worldBounds_;
    int bakeCount_ = 0;
};

}  // namespace engine

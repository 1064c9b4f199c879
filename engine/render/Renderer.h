#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyValues.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of every renderer: the record a window would draw from. Material slots hold shared
// materials until code asks for the renderer's own copy of one; property blocks override values
// on this renderer only, for all slots or for one slot.
class Renderer : public Component {
public:
    // World-space box around what is drawn.
    virtual Bounds WorldBounds() const;
    int Layer() const;

    int MaterialCount() const { return static_cast<int>(materials_.size()); }
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of a slot's material, made on the first call (the shared one is
    // left as it is); null, logged, for a slot that does not exist or holds nothing.
    Material* InstanceMaterial(int index = 0);
    bool HasInstanceMaterial(int index = 0) const;
    // Puts the named shader on every slot's own copy; false (logged) for an unknown shader.
    bool SwapShader(std::string_view shaderName);
    // The queue slot 0 draws in; 2000 without a material.
    int RenderQueue() const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // For one slot; refused (logged) for a slot that does not exist.
    bool SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const;
    bool HasPropertyBlock() const;
    // What the slot draws with: its material's values, then this renderer's block, then the
    // slot's own block.
    PropertyValues DrawnValues(int materialIndex = 0) const;

protected:
    // Box in the object's own space that WorldBounds carries into the world; empty at the
    // object's position by default.
    virtual Bounds LocalBounds() const { return {}; }
    // The box around a local box once moved, turned and scaled by a transform.
    static Bounds ToWorld(const Bounds& local, const Transform& pose);

private:
    bool ValidSlot(int index, std::string_view what) const;

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    MaterialPropertyBlock block_;
    std::map<int, MaterialPropertyBlock> slotBlocks_;
};

}  // namespace engine

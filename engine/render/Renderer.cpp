/*
 * Holds a renderer's material slots and property blocks, and works out its world box and the
 * values a slot draws with. materials_ and instanced_ run in parallel, one flag per slot saying
 * whether InstanceMaterial has made a copy there, so they must change together. Replacing a
 * material clears its flag. Blocks stay out of the materials and are merged only in DrawnValues.
 */
#include "engine/render/Renderer.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Bounds Renderer::WorldBounds() const {
    return ToWorld(LocalBounds(), *transform());
}

// Takes all eight corners because a rotation can make any of them the outermost; moving just min
// and max could give a box that is too small.
Bounds Renderer::ToWorld(const Bounds& local, const Transform& pose) {
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Bounds world(pose.TransformPoint(min), Vector3::zero);
    // Bits 0, 1 and 2 choose max for x, y and z: corner 5 is (max.x, min.y, max.z). Corner 0 is
    // the starting point above.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(pose.TransformPoint(point));
    }
    return world;
}

int Renderer::Layer() const {
    return gameObject()->Layer();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
    // Runs after the move because MaterialCount reads the new list; blocks of slots that still
    // exist are kept.
    std::erase_if(slotBlocks_, [&](const auto& entry) { return entry.first >= MaterialCount(); });
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    instanced_.front() = false;
}

bool Renderer::ValidSlot(int index, std::string_view what) const {
    if (index >= 0 && index < MaterialCount()) {
        return true;
    }
    log::Error("Renderer on \"" + Name() + "\": " + std::string(what) + " for material slot " +
               std::to_string(index) + " of " + std::to_string(MaterialCount()));
    return false;
}

Material* Renderer::InstanceMaterial(int index) {
    if (!ValidSlot(index, "own material")) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (!materials_[slot]) {
        log::Error("Renderer on \"" + Name() + "\": material slot " + std::to_string(index) +
                   " is empty");
        return nullptr;
    }
    // Copies once; later calls return the same pointer, which is good only while the slot keeps
    // this material.
    if (!instanced_[slot]) {
        materials_[slot] = materials_[slot]->Copy();
        instanced_[slot] = true;
    }
    return materials_[slot].get();
}

bool Renderer::HasInstanceMaterial(int index) const {
    return index >= 0 && index < MaterialCount() && instanced_[static_cast<std::size_t>(index)];
}

bool Renderer::SwapShader(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) {
        return false;
    }
    for (int index = 0; index < MaterialCount(); ++index) {
        // Empty slots are skipped here, as InstanceMaterial would log an error for each.
        if (Material* own =
                materials_[static_cast<std::size_t>(index)] ? InstanceMaterial(index) : nullptr) {
            own->SetShader(shader);
        }
    }
    return true;
}

int Renderer::RenderQueue() const {
    const auto material = SharedMaterial();
    return material ? material->RenderQueue() : 2000;
}

bool Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (!ValidSlot(materialIndex, "property block")) {
        return false;
    }
    slotBlocks_[materialIndex] = block;
    return true;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
    const auto it = slotBlocks_.find(materialIndex);
    // A slot with no block clears whatever the caller passed in.
    out = it == slotBlocks_.end() ? MaterialPropertyBlock() : it->second;
}

bool Renderer::HasPropertyBlock() const {
    if (!block_.Empty()) {
        return true;
    }
    for (const auto& [index, block] : slotBlocks_) {
        if (!block.Empty()) {
            return true;
        }
    }
    return false;
}

// Works on a copy, so nothing is written back to the material. If the material sets 1, the
// renderer's block 2 and the slot's block 3 for one property, 3 is drawn. An index outside the
// slots still gets the renderer's block.
PropertyValues Renderer::DrawnValues(int materialIndex) const {
    PropertyValues values;
    if (materialIndex >= 0 && materialIndex < MaterialCount()) {
        if (const auto& material = materials_[static_cast<std::size_t>(materialIndex)]) {
            values = material->Values();
        }
    }
    values.Overlay(block_);
    if (const auto it = slotBlocks_.find(materialIndex); it != slotBlocks_.end()) {
        values.Overlay(it->second);
    }
    return values;
}

}  // namespace engine

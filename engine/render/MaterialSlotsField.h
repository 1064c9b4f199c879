#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/schema/Schema.h"

namespace engine {

// The "materialSlots" field of a renderer in scene and template files: one material name per
// slot. A file names materials only; code that needs a shader gives the renderer its own.
template <typename R>
void DescribeMaterialSlots(Schema<R>& s) {
    s.Computed(
        "materialSlots",
        [](const R& renderer) {
            std::vector<std::string> names;
            for (const auto& material : renderer.SharedMaterials()) {
                names.push_back(material != nullptr ? material->Name() : std::string());
            }
            return names;
        },
        [](R& renderer, std::vector<std::string> names) {
            std::vector<std::shared_ptr<Material>> materials;
            for (std::string& name : names) {
                materials.push_back(std::make_shared<Material>(std::move(name)));
            }
            renderer.SetSharedMaterials(std::move(materials));
        });
}

}  // namespace engine

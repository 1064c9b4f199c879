/*
 * Registers the shader under kSimpleLitShader with white and zero as property defaults. This has
 * to happen before PoorCpuMaterialSwaper looks the name up, or it gets no replacement material.
 */
#include "foundation/graphics/SceneShaders.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/PropertyValues.h"
#include "engine/render/Shader.h"

namespace game {

void RegisterSceneShaders() {
    using Property = engine::Shader::Property;
    engine::Shader::Register(std::make_shared<const engine::Shader>(
        std::string(kSimpleLitShader),
        std::vector<Property>{Property{"_Color", engine::PropertyValue(engine::Color::white)},
                              Property{"_Flash", engine::PropertyValue(0.0F)}}));
}

}  // namespace game

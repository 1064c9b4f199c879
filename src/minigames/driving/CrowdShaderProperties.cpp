/*
 * Writes single float values into a renderer's property block, and registers the crowd shader with
 * a default for each of its properties.
 */
#include "minigames/driving/CrowdShaderProperties.h"

#include <memory>

#include "engine/render/PropertyValues.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game::CrowdShaderProperties {

void Write(engine::Renderer& renderer, int propertyId, float value) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetFloat(propertyId, value);
    renderer.SetPropertyBlock(block);
}

void RegisterShader() {
    using Property = engine::Shader::Property;
    // A string_view does not convert to std::string implicitly, hence the explicit copies of the
    // names. The name constants are shared, so code that looks properties up by them matches this
    // list.
    engine::Shader::Register(std::make_shared<const engine::Shader>(
        std::string(kShaderName),
        std::vector<Property>{Property{std::string(kDeltaTime), engine::PropertyValue(0.0f)},
                              Property{std::string(kAnimationLength), engine::PropertyValue(2.0f)},
                              Property{std::string(kMainTexIndex), engine::PropertyValue(0.0f)}}));
}

}  // namespace game::CrowdShaderProperties

#pragma once

#include <string_view>

namespace engine {
class Renderer;
}

namespace game::CrowdShaderProperties {

inline constexpr std::string_view kDeltaTime = "_DT";
inline constexpr std::string_view kAnimationLength = "_Length";
inline constexpr std::string_view kMainTexIndex = "_MainTexIndex";
inline constexpr std::string_view kShaderName = "ZombieCrowd";

// Reads the renderer's block, sets the value and writes the block back, so what other
// components set on it stays.
void Write(engine::Renderer& renderer, int propertyId, float value);

// Registers (again) the crowd shader with its three properties.
void RegisterShader();

}  // namespace game::CrowdShaderProperties

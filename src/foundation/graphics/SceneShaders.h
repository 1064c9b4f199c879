#pragma once

#include <string_view>

namespace game {

// The cheap shader that scene files name for the material a weak device draws instead of a
// heavy one: a colour and the hit flash's "_Flash", no lighting maps.
inline constexpr std::string_view kSimpleLitShader = "SimpleLit";

// Registers the shaders scene files name by name; called with the scene types.
void RegisterSceneShaders();

}  // namespace game

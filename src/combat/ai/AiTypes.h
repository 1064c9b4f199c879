#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The enemy decision parts for scenes and templates, and the tree tasks and variable kinds
// ("team", "clipTransition") for behaviour-tree assets.
void RegisterAiTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

// The resources a destructible template's loot behaviour lists in its drop stages, as the
// template names them (a database address or a resource key), in order, repeats kept.
std::vector<std::string> DroppedResourceNames(const engine::Template& prefab);

}  // namespace game

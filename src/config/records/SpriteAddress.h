#pragma once

#include <string>

namespace game {

// A sprite named by its asset address; empty for none. Stands in for sprite assets until the
// engine has them.
using SpriteAddress = std::string;

}  // namespace game

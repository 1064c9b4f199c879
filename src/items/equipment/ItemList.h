#pragma once

#include <memory>
#include <vector>

#include "config/records/IItem.h"

namespace game {

// Items as the crafting screens and services hand them around: pieces as copies of the held
// ones (identified by ID) and tokens as counted resources, so a list stays valid while the
// inventory changes under it.
using ItemList = std::vector<std::shared_ptr<IItem>>;

}  // namespace game

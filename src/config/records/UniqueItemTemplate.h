#pragma once

#include "foundation/contracts/items/UniqueItemTemplate.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

// An empty id when the template holds no LootUniqueItem.
UniqueItemTemplate ReadUniqueItemTemplate(const engine::Template& itemTemplate);

}  // namespace game

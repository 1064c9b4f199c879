#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/balance/ResourceData.h"
#include "config/records/ItemPack.h"

namespace game {

class IInventory;

// One resource pack per entry, with the inventory's configuration of its key; a key the
// inventory does not know is skipped, logged under `owner`.
std::vector<std::shared_ptr<const ItemPack>> StarterPacks(IInventory& inventory,
                                                          const std::vector<ResourceData>& entries,
                                                          std::string_view owner);

}  // namespace game

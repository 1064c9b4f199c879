#pragma once

#include <string>

namespace game {

class IItemsFactory;
class ISaveDataService;

// Whether the key names a unique item whose id the inventory record lists as collected.
bool IsRequiredItemUniqueAndCollected(IItemsFactory& itemsFactory,
                                      ISaveDataService& saveDataService, const std::string& key);

}  // namespace game

#pragma once

#include <memory>
#include <string>

namespace game {

class ResourceBaseConfig;

// A unique item as its template places it: the Id and granted resource of its LootUniqueItem.
struct UniqueItemTemplate {
    std::string id;
    // Null when the template names none that resolves.
    std::shared_ptr<const ResourceBaseConfig> resource;
};

}  // namespace game

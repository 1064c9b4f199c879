#pragma once

#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"

namespace game {

class DatabaseConfig;
class ResourceBaseConfig;
struct DestructibleData;

// What the lists of breakable objects read from a map entry's template: its resource's icon,
// what its loot drops, and which entries show the same object.
namespace breakable_objects {

// The icon of the template's resource; empty without a template or an icon.
SpriteAddress IconOf(const DestructibleData& data);
// The template's object name; the entry's own name without a template.
std::string PrefabNameOf(const DestructibleData& data);
// The distinct resources of every drop stage of the template's loot, in order; a drop naming
// a resource the database does not hold is left out.
std::vector<const ResourceBaseConfig*> LootOf(const DestructibleData& data,
                                              const DatabaseConfig& database);
// Later entries whose icon an earlier one shows are left out.
std::vector<const DestructibleData*> DistinctByIcon(
    const std::vector<const DestructibleData*>& entries);

}  // namespace breakable_objects
}  // namespace game

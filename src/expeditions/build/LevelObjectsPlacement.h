#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class IAssets;
class IItemsFactory;
class IWorldChestFactory;
struct ExpeditionLevelConfigEditor;

// The active markers of one kind in the world, ascending by GUID text, so a layout does not
// depend on the order in which the scene lists its objects.
template <typename TMarker>
std::vector<TMarker*> MarkersByGuid(const engine::World& world);

// The level's equipment chests on markers drawn from the seed; none (logged) when there are
// fewer markers than chests. Gamble chests draw their kinds from the same generator.
engine::Task<void> PlaceEquipmentChests(const engine::World& world,
                                        const ExpeditionLevelConfigEditor& level,
                                        std::uint32_t seed, bool gambleChests,
                                        IWorldChestFactory& chestFactory);

// The level's unique items on markers drawn from the seed, then initialized in creation order;
// none (logged) when there are fewer markers than items. `where` names the level in logs.
std::vector<engine::GameObject*> PlaceUniqueItems(const engine::World& world,
                                                  const ExpeditionLevelConfigEditor& level,
                                                  std::uint32_t seed, IItemsFactory& itemsFactory,
                                                  IAssets& assets, const std::string& where);

}  // namespace game

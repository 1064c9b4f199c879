/*
 * Puts a level's equipment chests and unique items on marker objects of its scene, in a way that
 * one seed repeats. Both placements sort the markers by Guid, give up when there are too few, seed
 * a generator of their own and draw indexes into the sorted list. The chests are made one after
 * another in a coroutine that can be suspended between them, while the items are made in one
 * synchronous pass and initialized after the last has been created.
 */
#include "expeditions/build/LevelObjectsPlacement.h"

#include <algorithm>

#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/scene/SpawnPointMarkers.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/economy/IPlacedLootResource.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/utils/MTRandomModule.h"
#include "world/chests/IWorldChestFactory.h"

namespace game {

template <typename TMarker>
std::vector<TMarker*> MarkersByGuid(const engine::World& world) {
    std::vector<TMarker*> markers = world.FindObjectsOfType<TMarker>(false);
    // Markers that share a Guid keep the order the scene gave them, so a layout is free of scene
    // order only while the Guids differ.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const TMarker* a, const TMarker* b) { return a->Guid < b->Guid; });
    return markers;
}

// The template's body is in this source file, so a new marker type used from elsewhere needs its
// own instantiation here.
template std::vector<ResourceEquipmentChestSpawnPoint*>
MarkersByGuid<ResourceEquipmentChestSpawnPoint>(const engine::World&);
template std::vector<UniqueItemSpawnPoint*> MarkersByGuid<UniqueItemSpawnPoint>(
    const engine::World&);

engine::Task<void> PlaceEquipmentChests(const engine::World& world,
                                        const ExpeditionLevelConfigEditor& level,
                                        std::uint32_t seed, bool gambleChests,
                                        IWorldChestFactory& chestFactory) {
    const int count = level.equipmentChestsCount;
    if (count <= 0) {
        co_return;
    }
    // Held as Refs because a marker can go while a chest is being awaited; the loop tests each one
    // again before using it.
    std::vector<engine::Ref<ResourceEquipmentChestSpawnPoint>> points;
    for (ResourceEquipmentChestSpawnPoint* point :
         MarkersByGuid<ResourceEquipmentChestSpawnPoint>(world)) {
        points.emplace_back(point);
    }
    // All or nothing: 3 markers for 4 chests place no chest at all.
    if (static_cast<int>(points.size()) < count) {
        engine::log::Error("No spawn points in order to spawn all military boxes");
        co_return;
    }
    MTRandomModule generator(seed);
    // With 8 markers and 3 chests, three indexes from 0 to 7 are drawn.
    const std::vector<int> indexes =
        generator.RandomRangeUniqueSequence(0, static_cast<int>(points.size()) - 1, count);
    for (int index : indexes) {
        ResourceEquipmentChestSpawnPoint* point = points[static_cast<std::size_t>(index)].Get();
        if (point == nullptr) {
            continue;
        }
        // Id, position and rotation are copied out first, so nothing reads the marker once the
        // creation has been suspended.
        const std::string id = point->Guid;
        const engine::Vector3 position = point->transform()->Position();
        const engine::Quaternion rotation = point->transform()->Rotation();
        if (gambleChests) {
            // Awaited before the next chest starts, so the draws from the shared generator follow
            // the order of the indexes.
            co_await chestFactory.CreateWorldEquipmentGambleChest(id, position, rotation,
                                                                  generator);
        } else {
            co_await chestFactory.CreateWorldEquipmentChest(id, position, rotation);
        }
    }
}

std::vector<engine::GameObject*> PlaceUniqueItems(const engine::World& world,
                                                  const ExpeditionLevelConfigEditor& level,
                                                  std::uint32_t seed, IItemsFactory& itemsFactory,
                                                  IAssets& assets, const std::string& where) {
    const std::vector<LevelUniqueItem> items = LevelUniqueItems(level, assets);
    if (items.empty()) {
        return {};
    }
    const std::vector<UniqueItemSpawnPoint*> points = MarkersByGuid<UniqueItemSpawnPoint>(world);
    if (points.size() < items.size()) {
        engine::log::Error("No spawn points in order to spawn all unique items");
        return {};
    }
    MTRandomModule generator(seed);
    const std::vector<int> indexes = generator.RandomRangeUniqueSequence(
        0, static_cast<int>(points.size()) - 1, static_cast<int>(items.size()));
    std::vector<engine::GameObject*> created;
    // The second bound keeps a draw shorter than the item list from being read past its end.
    for (std::size_t i = 0; i < items.size() && i < indexes.size(); ++i) {
        const engine::Vector3 at =
            points[static_cast<std::size_t>(indexes[i])]->transform()->Position();
        engine::GameObject* item = itemsFactory.CreateUniqueItem(items[i].id, at);
        if (item == nullptr) {
            engine::log::Error("[ExpeditionBuilder] " + where + ": no unique item made for " +
                               items[i].id);
            // The failed item's marker stays empty; later items keep the markers drawn for them.
            continue;
        }
        created.push_back(item);
    }
    // A second pass, so that no Init runs while some of the items are still to be created.
    for (engine::GameObject* item : created) {
        if (auto* placed = item->GetComponent<IPlacedLootResource>()) {
            placed->Init();
        }
    }
    return created;
}

}  // namespace game

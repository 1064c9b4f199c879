/*
 * Finds where a resource key can be obtained in the current world and lists the destructibles a
 * weapon level can break. FindClosestResourceSource drives the first half: it tries breakable
 * resources, placed loot, converters, traders and produce in that order and stops at the first
 * that answers. The converter and trader steps may open a dialog instead of yielding a place, so a
 * query can have a visible effect. The destructible queries pass a configuration list through
 * Loaded, which caches a copy with its templates resolved, and then filter it by the level read
 * from each template.
 */
#include "world/services/WorldObjectsService.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/MapConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/economy/IPlacedLootResource.h"
#include "foundation/contracts/economy/IProduceSource.h"
#include "foundation/contracts/economy/IResourceSupply.h"
#include "foundation/contracts/economy/IWorldTrader.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/world/IMap.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"
#include "world/map/MapChunk.h"

namespace game {

namespace {

// The scene player's position: its combat state is a component on the player's object.
bool DropsKey(const ResourceBehaviour& resource, const std::string& key) {
    // A resource matches if any entry of any drop stage carries the key; one without a loot
    // component, or an entry whose config is absent, simply does not match.
    const ResourceLootDropBehaviour* loot = resource.lootDropBehaviour.Get();
    if (loot == nullptr) {
        return false;
    }
    return std::any_of(loot->resourceDropStages.begin(), loot->resourceDropStages.end(),
                       [&](const ResourceDropStage& stage) {
                           return std::any_of(
                               stage.resourceDropInfo.begin(), stage.resourceDropInfo.end(),
                               [&](const ResourceDropInfo& entry) {
                                   const ResourceConfig* config = entry.resourceConfig.Get();
                                   return config != nullptr && config->key == key;
                               });
                       });
}

// Takes the candidates by value so the sort leaves the caller's vector alone. Level decides only
// between exactly equal distances, and the stable sort keeps the given order after that: distances
// 5, 3, 3 with levels 1, 2, 1 give the third candidate.
template <typename T>
T* Nearest(std::vector<T*> candidates, const engine::Vector3& from,
           const std::function<int(const T&)>& level) {
    std::stable_sort(candidates.begin(), candidates.end(), [&](const T* a, const T* b) {
        const float da = engine::Vector3::Distance(from, a->transform()->Position());
        const float db = engine::Vector3::Distance(from, b->transform()->Position());
        return da != db ? da < db : level(*a) < level(*b);
    });
    return candidates.empty() ? nullptr : candidates.front();
}

const std::vector<DestructibleData>& MapDestructibles(IConfigsService& configs, MapType mapType) {
    // A static empty list lets a missing map config be answered by reference, and gives Loaded a
    // fixed address to use as its key.
    static const std::vector<DestructibleData> kNone;
    const ConfigPtr<MapConfig> map = configs.GetMapConfig(mapType);
    return map != nullptr ? map->destructibleData : kNone;
}

}  // namespace

// Reads the level from the template's serialized fields, so nothing has to be instantiated. Only
// the components of the first root are examined.
std::optional<int> DestructibleLevel(const DestructibleData& data) {
    const engine::Template* prefab = data.destructiblePrefab.Get();
    if (prefab == nullptr || prefab->Roots().empty()) {
        return std::nullopt;
    }
    for (const engine::ComponentSpec& component : prefab->Roots().front().components) {
        if (component.type == nullptr || component.type->type != typeid(ResourceBehaviour)) {
            continue;
        }
        const engine::JsonValue* level = component.fields.Find("level");
        if (level == nullptr || !level->IsNumber()) {
            // A field absent from the template, or not a number, falls back to the level a
            // default-constructed component has.
            return ResourceBehaviour{}.level;
        }
        int value = 0;
        const std::string& text = level->AsNumberText();
        // Parsing stops at the first character that does not belong to an integer, so "3.5" gives
        // 3; text that does not start with one leaves the 0 set above.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    return std::nullopt;
}

std::vector<const DestructibleData*> DestructiblesUpToLevel(
    const std::vector<DestructibleData>& source, int weaponLevel) {
    // The pointers refer to elements of the source list, so the result is usable only while that
    // list lives and is not resized.
    std::vector<std::pair<int, const DestructibleData*>> kept;
    for (const DestructibleData& data : source) {
        if (const std::optional<int> level = DestructibleLevel(data);
            level.has_value() && *level <= weaponLevel) {
            kept.emplace_back(*level, &data);
        }
    }
    // Ascending and stable, then reversed: the highest level first, equal levels reversed.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const DestructibleData*> result;
    // With weapon level 2 and entries A, B, C, D of levels 1, 3, 1, 2, B is dropped, the sort
    // gives A, C, D and this walk returns D, C, A.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        result.push_back(it->second);
    }
    return result;
}

std::vector<const DestructibleData*> DestructiblesOfLevel(
    const std::vector<DestructibleData>& source, int weaponLevel) {
    std::vector<const DestructibleData*> result;
    for (const DestructibleData& data : source) {
        // An empty optional never equals an int, so entries without a level drop out here, even
        // when level 0 is asked for.
        if (DestructibleLevel(data) == weaponLevel) {
            result.push_back(&data);
        }
    }
    return result;
}

WorldObjectsService::WorldObjectsService(IMap& map, IResourceSupply& supply,
                                         IHarvestToolUpgrade& harvestToolUpgrade,
                                         IConfigsService& configsService,
                                         ICompletedObjectives& objectives, IAssets& assets)
    : map_(map),
      supply_(supply),
      harvestToolUpgrade_(harvestToolUpgrade),
      configsService_(configsService),
      objectives_(objectives),
      assets_(assets) {}

WorldObjectsService::~WorldObjectsService() = default;

// Splits the matching resources of the unlocked chunks by whether the tool can break them, then
// picks the nearest of the breakable group. Distance never outweighs that split: with tool level
// 2, a level 1 resource 40 units away wins over a level 3 one at 5.
ResourceBehaviour* WorldObjectsService::TryGetResourceTarget(const std::string& resourceKey) {
    const engine::Vector3 player = CurrentPlayerPosition();
    const int toolLevel = harvestToolUpgrade_.GetToolLevel();
    std::vector<ResourceBehaviour*> breakable;
    std::vector<ResourceBehaviour*> tooHigh;
    for (MapChunk* chunk : map_.GetUnlockedChunks()) {
        for (ResourceBehaviour* resource : chunk->GetResources()) {
            if (DropsKey(*resource, resourceKey)) {
                (resource->Level() <= toolLevel ? breakable : tooHigh).push_back(resource);
            }
        }
    }
    const std::function<int(const ResourceBehaviour&)> level = [](const ResourceBehaviour& r) {
        return r.Level();
    };
    ResourceBehaviour* found = Nearest(breakable, player, level);
    // Resources beyond the tool's level are offered only when nothing breakable drops the key, so
    // a caller must not assume the result can be harvested yet.
    return found != nullptr ? found : Nearest(tooHigh, player, level);
}

IPlacedLootResource* WorldObjectsService::TryGetLootDropTarget(const std::string& resourceKey) {
    engine::GameObject* mapObject = map_.GameObject();
    if (mapObject == nullptr) {
        return nullptr;
    }
    IPlacedLootResource* nearest = nullptr;
    float nearestDistance = 0.0F;
    const engine::Vector3 player = CurrentPlayerPosition();
    for (IPlacedLootResource* loot :
         mapObject->GetComponentsInChildren<IPlacedLootResource>(false)) {
        if (loot->GrantedResourceKey() != resourceKey) {
            continue;
        }
        // Squared distances order the same way as real ones, 9 against 16 for 3 against 4, and
        // save the square root. The strict comparison below keeps the first of equally near
        // pieces.
        const float distance = (loot->PlacedTransform().Position() - player).SqrMagnitude();
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = loot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Answers with the first match in the order of the chunks and their produce; no distance is
// measured.
IProduceSource* WorldObjectsService::TryGetClosestProduce(const std::string& resourceKey) {
    for (MapChunk* chunk : map_.GetUnlockedChunks()) {
        for (IProduceSource* produce : chunk->GetProduces()) {
            if (produce->Produces(resourceKey)) {
                return produce;
            }
        }
    }
    return nullptr;
}

// True means the request was dealt with, not that foundTrader is set. The objective is checked
// first, so neither a trader nor the dialog is used before the player has met one.
bool WorldObjectsService::TryGetClosestTrader(const std::string& resourceKey,
                                              engine::Transform*& foundTrader) {
    foundTrader = nullptr;
    if (!objectives_.IsObjectiveCompleted(kTraderMetObjective)) {
        return false;
    }
    // The trader's trades are shared by every trader, so any standing one sells the key.
    if (!supply_.TraderOffers(resourceKey)) {
        return false;
    }
    for (MapChunk* chunk : map_.GetUnlockedChunks()) {
        const std::vector<IWorldTrader*> traders =
            chunk->gameObject()->GetComponentsInChildren<IWorldTrader>(false);
        if (!traders.empty()) {
            foundTrader = &traders.front()->TraderTransform();
            return true;
        }
    }
    // With no trader in the unlocked chunks the dialog decides the answer, and foundTrader stays
    // null even when this is true.
    return supply_.TryOpenTraderDialog();
}

// Any converter match returns true. Without a building foundConverter stays null, and the
// courier's dialog opens only if the courier objective is completed.
bool WorldObjectsService::TryGetClosestConverter(const std::string& resourceKey,
                                                 engine::Transform*& foundConverter) {
    foundConverter = nullptr;
    const std::optional<IResourceSupply::ConverterMatch> match =
        supply_.FindConverterTo(resourceKey);
    if (!match) {
        return false;
    }
    if (match->building != nullptr) {
        foundConverter = match->building;
    } else if (objectives_.IsObjectiveCompleted(kCourierMetObjective)) {
        supply_.OpenCourierDialog();
    }
    return true;
}

engine::Transform* WorldObjectsService::FindClosestResourceSource(const std::string& resourceKey) {
    if (ResourceBehaviour* resource = TryGetResourceTarget(resourceKey)) {
        return resource->ObjectiveFocusTransform();
    }
    if (IPlacedLootResource* loot = TryGetLootDropTarget(resourceKey)) {
        return &loot->PlacedTransform();
    }
    engine::Transform* found = nullptr;
    // The order matters because of side effects: a converter match keeps the trader step from
    // running. A true answer ends the search even with a null transform, so null is returned here
    // without trying produce or logging a missing source.
    if (TryGetClosestConverter(resourceKey, found) || TryGetClosestTrader(resourceKey, found)) {
        return found;
    }
    if (IProduceSource* produce = TryGetClosestProduce(resourceKey)) {
        return &produce->ProduceTransform();
    }
    engine::log::Info("Couldn't find a source for " + resourceKey + " resource");
    return nullptr;
}

const std::vector<DestructibleData>& WorldObjectsService::Loaded(
    const std::vector<DestructibleData>& source) {
    // The key is the list's address, not its content, so a source must stay in place and later
    // changes to it are not picked up. Map nodes do not move, which keeps returned references and
    // the pointers handed out by the queries valid as other lists are added.
    const auto [at, added] = loaded_.try_emplace(&source);
    if (!added) {
        return at->second;
    }
    // Works on a copy of each entry, leaving the configuration itself untouched.
    for (DestructibleData data : source) {
        const std::string& address = data.destructiblePrefab.Key();
        // Loads only what is named but not yet present. An entry with neither template nor address
        // is still kept, and drops out later because DestructibleLevel finds no level for it.
        if (data.destructiblePrefab.Get() == nullptr && !address.empty()) {
            std::shared_ptr<const engine::Template> prefab =
                assets_.LoadUntyped(address).As<const engine::Template>();
            if (prefab == nullptr) {
                engine::log::Error("Destructible \"" + data.name + "\": \"" + address +
                                   "\" is no template; it is not listed");
                // The skip is lasting: the list is already cached, so this template is not tried
                // again on the next query.
                continue;
            }
            data.destructiblePrefab = engine::AssetRef<engine::Template>(address, prefab);
        }
        at->second.push_back(std::move(data));
    }
    return at->second;
}

// Only the exact level is listed here, while GetLocationDestructibles includes every level up to
// it. Both return pointers into the cache, valid as long as this service.
std::vector<const DestructibleData*> WorldObjectsService::GetLocationDestructiblesForLevel(
    MapType mapType, int weaponLevel) {
    return DestructiblesOfLevel(Loaded(MapDestructibles(configsService_, mapType)), weaponLevel);
}

std::vector<const DestructibleData*> WorldObjectsService::GetLocationDestructibles(
    MapType mapType, int weaponLevel) {
    return DestructiblesUpToLevel(Loaded(MapDestructibles(configsService_, mapType)), weaponLevel);
}

std::vector<const DestructibleData*> WorldObjectsService::GetAllDestructibles(int weaponLevel) {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    if (database == nullptr) {
        return {};
    }
    return DestructiblesUpToLevel(Loaded(database->destructibles), weaponLevel);
}

}  // namespace game

/*
 * Records world-object progress as guid lists inside the save records, so each operation is a
 * search or an in-place edit of the vectors that Lists() points at. Unique items and saved NPCs
 * bypass Lists() and use records loaded through the save service. A resource moves between lists
 * by its health: positive health keeps it in the damaged list, while zero or less takes it out and
 * puts its guid in the destroyed list. No method here requests a save after its edit.
 */
#include "world/services/WorldObjectsSaveServiceBase.h"

#include <algorithm>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/MapSaveData.h"

namespace game {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& guid) {
    return std::find(list.begin(), list.end(), guid) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& guid) {
    if (!Holds(list, guid))
        list.push_back(guid);
}

// One erase is enough because additions here go through AddOnce, which keeps a guid from appearing
// twice; an absent guid changes nothing.
void RemoveFirst(std::vector<std::string>& list, const std::string& guid) {
    auto found = std::find(list.begin(), list.end(), guid);
    if (found != list.end())
        list.erase(found);
}

std::vector<DamagedResource>::iterator FindDamaged(std::vector<DamagedResource>& list,
                                                   const std::string& guid) {
    return std::find_if(list.begin(), list.end(),
                        [&](const DamagedResource& entry) { return entry.guid == guid; });
}

}  // namespace

void WorldObjectsSaveServiceBase::RemoveFromDestroyedResources(const std::string& guid) {
    if (auto* destroyed = Lists().destroyedObjects)
        RemoveFirst(*destroyed, guid);
}

void WorldObjectsSaveServiceBase::UpdateDamagedResource(const std::string& guid, int health) {
    auto* damaged = Lists().damagedResources;
    if (damaged == nullptr)
        return;
    auto entry = FindDamaged(*damaged, guid);
    // Health 30 for an unknown guid appends an entry, a later 10 overwrites that entry, and 0
    // erases it and records the guid as destroyed.
    if (health > 0) {
        if (entry != damaged->end()) {
            entry->health = health;
        } else {
            DamagedResource added;
            added.guid = guid;
            added.health = health;
            damaged->push_back(std::move(added));
        }
        return;
    }
    if (entry != damaged->end())
        damaged->erase(entry);
    // Reached even with no damaged entry, as when one hit breaks the resource. A later positive
    // health does not undo this; only RemoveFromDestroyedResources takes the guid out.
    AddToDestroyedResources(guid);
}

void WorldObjectsSaveServiceBase::AddToDestroyedResources(const std::string& guid) {
    if (auto* destroyed = Lists().destroyedObjects)
        AddOnce(*destroyed, guid);
}

bool WorldObjectsSaveServiceBase::IsDestroyedResource(const std::string& guid) {
    const auto* destroyed = Lists().destroyedObjects;
    return destroyed != nullptr && Holds(*destroyed, guid);
}

bool WorldObjectsSaveServiceBase::IsUniqueItemCollected(const std::string& guid) {
    return Holds(saveDataService_.LoadData<InventorySaveData>()->collectedUniqueItemsIds, guid);
}

bool WorldObjectsSaveServiceBase::IsNpcSaved(const std::string& guid) {
    return Holds(saveDataService_.LoadData<GameSaveDataV2>()->savedNpcs, guid);
}

void WorldObjectsSaveServiceBase::AddUniqueItemToCollected(const std::string& guid) {
    AddOnce(saveDataService_.LoadData<InventorySaveData>()->collectedUniqueItemsIds, guid);
}

void WorldObjectsSaveServiceBase::AddToOpenChests(const std::string& guid) {
    auto* opened = Lists().openedChests;
    // A chest already listed raises no event, so repeated calls stay silent until
    // RemoveFromOpenChests drops it.
    if (opened == nullptr || Holds(*opened, guid))
        return;
    // Raised first: a handler asking about this chest still hears "not opened".
    chestOpened_.Raise();
    // The handler may have replaced the held record; append to the current one.
    if (auto* current = Lists().openedChests)
        AddOnce(*current, guid);
}

void WorldObjectsSaveServiceBase::RemoveFromOpenChests(const std::string& guid) {
    if (auto* opened = Lists().openedChests)
        RemoveFirst(*opened, guid);
}

bool WorldObjectsSaveServiceBase::IsChestOpened(const std::string& guid) {
    const auto* opened = Lists().openedChests;
    return opened != nullptr && Holds(*opened, guid);
}

std::optional<int> WorldObjectsSaveServiceBase::GetResourceHealth(const std::string& guid) {
    auto* damaged = Lists().damagedResources;
    if (damaged == nullptr)
        return std::nullopt;
    auto entry = FindDamaged(*damaged, guid);
    // Empty covers both an untouched resource and a destroyed one, whose entry is erased;
    // IsDestroyedResource tells them apart.
    if (entry == damaged->end())
        return std::nullopt;
    return entry->health;
}

}  // namespace game

/*
 * Keeps collected and equipped artifacts as two lists of owner entries inside InventorySaveData.
 * Each method loads the record, finds the owner's entry by identifier and reads or edits it in
 * place; the ones that edit then call Save. Slot limits and the Unknown kind are not checked here,
 * as the facade does that before calling.
 */
#include "items/artifacts/ArtifactsSaveService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

// Works for both entry types through their OwnerId. The pointer leads into the vector, so it holds
// only until entries are added or removed.
template <typename Entry>
Entry* FindOwner(std::vector<Entry>& entries, const std::string& ownerId) {
    const auto found = std::ranges::find_if(
        entries, [&ownerId](const Entry& entry) { return entry.OwnerId == ownerId; });
    return found != entries.end() ? &*found : nullptr;
}

template <typename Entry>
Entry& FindOrAddOwner(std::vector<Entry>& entries, const std::string& ownerId) {
    if (Entry* entry = FindOwner(entries, ownerId)) {
        return *entry;
    }
    // The new entry starts with an empty artifact list; growing the vector may move the other
    // entries.
    Entry& added = entries.emplace_back();
    added.OwnerId = ownerId;
    return added;
}

bool Holds(const std::vector<ArtifactTypeId>& artifacts, ArtifactTypeId type) {
    return std::ranges::find(artifacts, type) != artifacts.end();
}

// Removes one occurrence, so a kind stored twice stays once. Erasing keeps the rest in equipping
// order, which the facade's list promises.
void RemoveFirst(std::vector<ArtifactTypeId>& artifacts, ArtifactTypeId type) {
    const auto found = std::ranges::find(artifacts, type);
    if (found != artifacts.end()) {
        artifacts.erase(found);
    }
}

}  // namespace

ArtifactsSaveService::ArtifactsSaveService(ISaveDataService& saveDataService,
                                           IConfigsService& configs)
    : saveDataService_(saveDataService), configs_(configs) {}

void ArtifactsSaveService::Save() {
    // Loads the record again instead of taking it as a parameter, so it relies on LoadData handing
    // back the same object that was just edited.
    saveDataService_.SaveData(saveDataService_.LoadData<InventorySaveData>());
}

void ArtifactsSaveService::GainArtifact(const std::string& ownerId, ArtifactTypeId type) {
    auto& collected = saveDataService_.LoadData<InventorySaveData>()->collectedArtifacts;
    // Appends even if the kind is already there; the facade asks HasArtifact first.
    FindOrAddOwner(collected, ownerId).Artifacts.push_back(type);
    Save();
}

void ArtifactsSaveService::LoseArtifact(const std::string& ownerId, ArtifactTypeId type) {
    auto& collected = saveDataService_.LoadData<InventorySaveData>()->collectedArtifacts;
    CollectedArtifactsData* entry = FindOwner(collected, ownerId);
    if (entry == nullptr) {
        return;
    }
    RemoveFirst(entry->Artifacts, type);
    Save();
}

void ArtifactsSaveService::EquipArtifact(const std::string& ownerId, ArtifactTypeId type) {
    auto& equipped = saveDataService_.LoadData<InventorySaveData>()->equippedArtifacts;
    EquippedArtifactsData& entry = FindOrAddOwner(equipped, ownerId);
    // A repeat leaves without saving. An owner just added has an empty list, so it can't stop here
    // and its entry does get saved.
    if (Holds(entry.Artifacts, type)) {
        return;
    }
    entry.Artifacts.push_back(type);
    Save();
}

void ArtifactsSaveService::UnequipArtifact(const std::string& ownerId, ArtifactTypeId type) {
    auto& equipped = saveDataService_.LoadData<InventorySaveData>()->equippedArtifacts;
    EquippedArtifactsData* entry = FindOwner(equipped, ownerId);
    if (entry == nullptr) {
        return;
    }
    // Saves even when the kind wasn't in the list; only an unknown owner skips the write.
    RemoveFirst(entry->Artifacts, type);
    Save();
}

// Counts by the configured slot kind: with two left artifacts and one center one, asking for Left
// gives 2. Artifacts without a configuration count for no slot.
int ArtifactsSaveService::GetArtifactsAmountInSlots(const std::string& ownerId,
                                                    ArtifactSlotTypeId slot) {
    auto& equipped = saveDataService_.LoadData<InventorySaveData>()->equippedArtifacts;
    const EquippedArtifactsData* entry = FindOwner(equipped, ownerId);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(entry->Artifacts, [&](ArtifactTypeId type) {
        const ConfigPtr<ArtifactConfig> config = configs_.GetArtifactConfig(type);
        return config && config->SlotTypeId == slot;
    }));
}

bool ArtifactsSaveService::IsArtifactEquipped(const std::string& ownerId, ArtifactTypeId type) {
    auto& equipped = saveDataService_.LoadData<InventorySaveData>()->equippedArtifacts;
    const EquippedArtifactsData* entry = FindOwner(equipped, ownerId);
    return entry != nullptr && Holds(entry->Artifacts, type);
}

bool ArtifactsSaveService::HasArtifact(const std::string& ownerId, ArtifactTypeId type) {
    auto& collected = saveDataService_.LoadData<InventorySaveData>()->collectedArtifacts;
    const CollectedArtifactsData* entry = FindOwner(collected, ownerId);
    return entry != nullptr && Holds(entry->Artifacts, type);
}

std::vector<ArtifactTypeId>& ArtifactsSaveService::GetEquippedArtifacts(
    const std::string& ownerId) {
    auto& equipped = saveDataService_.LoadData<InventorySaveData>()->equippedArtifacts;
    // A reference needs a list to point at, so an unknown owner gets an empty entry in the loaded
    // record, with no save here. Adding another owner later may move the entries, so copy the list
    // rather than keep the reference.
    return FindOrAddOwner(equipped, ownerId).Artifacts;
}

}  // namespace game

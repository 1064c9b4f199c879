/*
 * Reads and changes the nests save record in place, loading it through the expeditions record at
 * each call. The run state sits in an optional unfinished nest: without one, readers answer zero,
 * false or an empty list, and writers do nothing. Only the flag for having played at least once
 * lies outside that nest and works without a run. Nothing here asks the save data service to write
 * anything out.
 */
#include "nests/core/ZombieNestsSaveService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

ZombieNestsData& ZombieNestsSaveService::GetZombieNestsSaveData() {
    return saveDataService_.LoadData<ExpeditionsSaveData>()->zombieNests;
}

// The pointer leads into the optional inside the record, so it holds only while that nest is
// neither reset nor replaced. Take it afresh in each method instead of storing it.
UnfinishedNestData* ZombieNestsSaveService::Unfinished() {
    std::optional<UnfinishedNestData>& nest = GetZombieNestsSaveData().UnfinishedNest;
    return nest ? &*nest : nullptr;
}

// Logging does not stop the caller: null still comes back and has to be checked. The operation
// name only goes into the message.
UnfinishedNestData* ZombieNestsSaveService::RequiredUnfinished(const char* operation) {
    UnfinishedNestData* nest = Unfinished();
    if (nest == nullptr) {
        engine::log::Error(std::string("[ZombieNests] ") + operation +
                           " without an unfinished nest; 0 is used");
    }
    return nest;
}

// Entries without a GUID never match, and the first match wins. The pointer leads into a vector,
// so a later push_back may leave it dangling.
BarrelLootDropData* ZombieNestsSaveService::Barrel(const std::string& guid) {
    UnfinishedNestData* nest = Unfinished();
    if (nest == nullptr) {
        return nullptr;
    }
    auto found = std::ranges::find_if(nest->barrelsLootDrops, [&guid](const auto& drop) {
        return drop.guid.has_value() && *drop.guid == guid;
    });
    return found == nest->barrelsLootDrops.end() ? nullptr : &*found;
}

// A result of 0 may be a saved seed or the lack of a run; only the log tells them apart.
std::uint32_t ZombieNestsSaveService::GetCurrentSeed() {
    const UnfinishedNestData* nest = RequiredUnfinished("GetCurrentSeed");
    return nest == nullptr ? 0U : nest->seed;
}

int ZombieNestsSaveService::GetCurrentLevel() {
    const UnfinishedNestData* nest = RequiredUnfinished("GetCurrentLevel");
    return nest == nullptr ? 0 : nest->level;
}

bool ZombieNestsSaveService::IsPlayerDead() {
    const UnfinishedNestData* nest = Unfinished();
    return nest != nullptr && nest->isDead;
}

bool ZombieNestsSaveService::IsPlayedAtLeastOnce() {
    return GetZombieNestsSaveData().IsPlayedAtLeastOnce;
}

void ZombieNestsSaveService::SaveFirstTimePlay() {
    GetZombieNestsSaveData().IsPlayedAtLeastOnce = true;
}

// Asks whether an entry exists, not whether mutagen is left: a barrel saved with 0 still answers
// true, while GetMutagenInBarrel gives 0 in both cases.
bool ZombieNestsSaveService::HasAmountOfMutagenInBarrel(const std::string& guid) {
    return Barrel(guid) != nullptr;
}

int ZombieNestsSaveService::GetMutagenInBarrel(const std::string& guid) {
    const BarrelLootDropData* barrel = Barrel(guid);
    return barrel == nullptr ? 0 : barrel->amount;
}

// One entry per barrel: a second set replaces the first instead of hiding behind it.
void ZombieNestsSaveService::SetMutagenInBarrel(const std::string& guid, int amount) {
    if (BarrelLootDropData* barrel = Barrel(guid)) {
        barrel->amount = amount;
        return;
    }
    if (UnfinishedNestData* nest = Unfinished()) {
        BarrelLootDropData drop;
        drop.guid = guid;
        drop.amount = amount;
        nest->barrelsLootDrops.push_back(std::move(drop));
    }
}

void ZombieNestsSaveService::DecreaseMutagenInBarrel(const std::string& guid, int amount) {
    if (BarrelLootDropData* barrel = Barrel(guid)) {
        // Not clamped: 5 less 8 is kept as -3, and the entry stays in the list. A GUID without an
        // entry is ignored, not created.
        barrel->amount -= amount;
    }
}

bool ZombieNestsSaveService::IsFinishScreenShown() {
    const UnfinishedNestData* nest = Unfinished();
    return nest != nullptr && nest->isFinishScreenShown;
}

void ZombieNestsSaveService::SetFinishScreenShown() {
    if (UnfinishedNestData* nest = Unfinished()) {
        nest->isFinishScreenShown = true;
    }
}

void ZombieNestsSaveService::SaveCompletableCompletion(const std::string& guid) {
    // The lookup before the push keeps each GUID in the list once, however often its completion is
    // saved.
    if (UnfinishedNestData* nest = Unfinished(); nest != nullptr && !IsCompletableCompleted(guid)) {
        nest->completedCompletables.push_back(guid);
    }
}

bool ZombieNestsSaveService::IsCompletableCompleted(const std::string& guid) {
    const UnfinishedNestData* nest = Unfinished();
    return nest != nullptr && std::ranges::find(nest->completedCompletables, guid) !=
                                  nest->completedCompletables.end();
}

std::vector<ResourceInfo>& ZombieNestsSaveService::GetCollectedResources() {
    if (UnfinishedNestData* nest = Unfinished()) {
        return nest->collectedResources;
    }
    // A caller may have added to this list through the reference handed out earlier; without the
    // clearing, those items would turn up as resources of a run that does not exist.
    noResources_.clear();
    return noResources_;
}

int ZombieNestsSaveService::GetReviveAmount() {
    const UnfinishedNestData* nest = Unfinished();
    return nest == nullptr ? 0 : nest->revivesAmount;
}

}  // namespace game

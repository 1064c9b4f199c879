/*
 * Tracks the scene's captive encounters and writes rescued NPCs into the save record.
 * RefreshEncounters collects the encounters and subscribes to their save events, which lead to
 * SaveNpc. The start of a scene change empties the lists and drops those subscriptions, so nothing
 * is listed until the next refresh. Two lists run in parallel: collected_ holds Refs that reveal a
 * destroyed encounter, encounters_ the plain pointers given to callers.
 */
#include "hub/npcs/NpcService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

// sceneChangeStarted_ is declared last in the class, so it is built after the lists and
// subscriptions its callback clears, and destroyed before them.
NpcService::NpcService(ISaveDataService& saveDataService, ISceneService& sceneService,
                       engine::World& world)
    : saveDataService_(saveDataService),
      world_(world),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] { ClearEncounters(); }) {}

void NpcService::ClearEncounters() {
    saveSubscriptions_.Clear();
    collected_.clear();
    encounters_.clear();
}

// The reference is to the member itself, so a refresh or a scene change alters the list a caller
// still holds.
const std::vector<INpcEncounter*>& NpcService::NpcEncounters() {
    // Rebuilt only when one died, so that a caller walking the list is not disturbed.
    if (std::any_of(collected_.begin(), collected_.end(),
                    [](const engine::Ref<CaptiveNpcEncounter>& encounter) { return !encounter; })) {
        std::erase_if(collected_,
                      [](const engine::Ref<CaptiveNpcEncounter>& encounter) { return !encounter; });
        encounters_.clear();
        for (const engine::Ref<CaptiveNpcEncounter>& encounter : collected_) {
            encounters_.push_back(encounter.Get());
        }
    }
    return encounters_;
}

void NpcService::RefreshEncounters() {
    // Clearing first drops the earlier subscriptions; without it a second refresh would list each
    // encounter twice and react twice to its rescue.
    ClearEncounters();
    for (CaptiveNpcEncounter* encounter : world_.FindObjectsOfType<CaptiveNpcEncounter>(true)) {
        collected_.emplace_back(encounter);
        encounters_.push_back(encounter);
        saveSubscriptions_.Add(encounter->OnSave(),
                               [this](const std::string& npcGuid) { SaveNpc(npcGuid); });
    }
    encounterRefresh_.Raise();
}

bool NpcService::IsNpcSaved(const std::string& npcGuid) {
    if (npcGuid.empty()) {
        return false;
    }
    const auto& saved = saveDataService_.LoadData<GameSaveDataV2>()->savedNpcs;
    return std::find(saved.begin(), saved.end(), npcGuid) != saved.end();
}

std::vector<std::string> NpcService::CurrentlySavedNpcs() {
    std::vector<std::string> saved;
    for (INpcEncounter* encounter : NpcEncounters()) {
        if (IsNpcSaved(encounter->NpcGuid())) {
            saved.push_back(encounter->NpcGuid());
        }
    }
    return saved;
}

void NpcService::SaveNpc(const std::string& npcGuid) {
    if (npcGuid.empty()) {
        engine::log::Error("NpcService: an NPC without a GUID cannot be saved");
        return;
    }
    if (IsNpcSaved(npcGuid)) {
        return;
    }
    auto record = saveDataService_.LoadData<GameSaveDataV2>();
    record->savedNpcs.push_back(npcGuid);
    saveDataService_.SaveData(record);
    // Raised after the record is saved, so a listener that asks IsNpcSaved already gets true.
    npcSaved_.Raise(npcGuid);
}

}  // namespace game

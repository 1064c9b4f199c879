#include "hub/npcs/NpcService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

NpcService::NpcService(ISaveDataService& saveDataService, ISceneService& sceneService,
                       engine::World& world)
    : saveDataService_(saveDataService),
      world_(world),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] { ClearEncounters(); }) {}

void NpcService::ClearEncounters() {
    saveSubscriptions_.Clear();
    encounters_.clear();
}

void NpcService::RefreshEncounters() {
    ClearEncounters();
    for (CaptiveNpcEncounter* encounter : world_.FindObjectsOfType<CaptiveNpcEncounter>(true)) {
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
    for (INpcEncounter* encounter : encounters_) {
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
    npcSaved_.Raise(npcGuid);
}

}  // namespace game

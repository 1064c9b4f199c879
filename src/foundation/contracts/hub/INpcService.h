#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

// An NPC waiting in the scene to be saved.
class INpcEncounter {
public:
    virtual ~INpcEncounter() = default;
    virtual const std::string& NpcGuid() const = 0;
    // Starts the saving sequence.
    virtual void InitSaving() = 0;
};

// The NPCs of the hub and the encounters of the current scene.
class INpcService {
public:
    virtual ~INpcService() = default;
    // The GUID of an NPC just saved.
    virtual engine::Event<const std::string&>& OnNpcSave() = 0;
    // Collects the encounters the scene holds now, then raises OnEncounterRefresh.
    virtual void RefreshEncounters() = 0;
    virtual engine::Event<>& OnEncounterRefresh() = 0;
    virtual const std::vector<INpcEncounter*>& NpcEncounters() = 0;
    virtual bool IsNpcSaved(const std::string& npcGuid) = 0;
};

}  // namespace game

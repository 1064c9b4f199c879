#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace game {

// The saved state of the current scene's world objects: destroyed objects, the remaining health
// of damaged resources and opened chests, kept in the record of the scene's kind (map, expedition
// level or nest run); and, across every scene, collected unique items and saved NPCs.
//
// Nothing here writes to storage: each call changes the held records, which reach storage with
// their next save. Adding what is there, removing what is not and reading what has no entry are
// silent. GUIDs compare as ordinal text; lists keep insertion order and hold a GUID once.
class IWorldObjectsSaveService {
public:
    virtual ~IWorldObjectsSaveService() = default;

    // Raised once per chest and record, before the chest is recorded as opened.
    virtual engine::Event<>& OnChestOpen() = 0;

    virtual void RemoveFromDestroyedResources(const std::string& guid) = 0;
    // Health 0 or below removes the entry and marks the object destroyed.
    virtual void UpdateDamagedResource(const std::string& guid, int health) = 0;
    virtual void AddToDestroyedResources(const std::string& guid) = 0;
    virtual bool IsDestroyedResource(const std::string& guid) = 0;
    virtual bool IsUniqueItemCollected(const std::string& guid) = 0;
    virtual bool IsNpcSaved(const std::string& guid) = 0;
    virtual void AddUniqueItemToCollected(const std::string& guid) = 0;
    virtual void AddToOpenChests(const std::string& guid) = 0;
    virtual void RemoveFromOpenChests(const std::string& guid) = 0;
    virtual bool IsChestOpened(const std::string& guid) = 0;
    // Empty when nothing is saved for the GUID.
    virtual std::optional<int> GetResourceHealth(const std::string& guid) = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "world/services/IWorldObjectsSaveService.h"

namespace game {

class ISaveDataService;
struct DamagedResource;

// The lists of one scene kind's record. A null list means the record (or, for chests, the
// whole notion) is missing: its operations do nothing and its queries answer false or empty.
struct WorldObjectLists {
    std::vector<std::string>* destroyedObjects = nullptr;
    std::vector<DamagedResource>* damagedResources = nullptr;
    std::vector<std::string>* openedChests = nullptr;
};

// The operations every scene kind shares; a kind only says where its lists are, looked up again
// on every call (the held records may be replaced by a cloud load).
class WorldObjectsSaveServiceBase : public IWorldObjectsSaveService {
public:
    engine::Event<>& OnChestOpen() override { return chestOpened_; }

    void RemoveFromDestroyedResources(const std::string& guid) override;
    void UpdateDamagedResource(const std::string& guid, int health) override;
    void AddToDestroyedResources(const std::string& guid) override;
    bool IsDestroyedResource(const std::string& guid) override;
    bool IsUniqueItemCollected(const std::string& guid) override;
    bool IsNpcSaved(const std::string& guid) override;
    void AddUniqueItemToCollected(const std::string& guid) override;
    void AddToOpenChests(const std::string& guid) override;
    void RemoveFromOpenChests(const std::string& guid) override;
    bool IsChestOpened(const std::string& guid) override;
    std::optional<int> GetResourceHealth(const std::string& guid) override;

protected:
    explicit WorldObjectsSaveServiceBase(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    virtual WorldObjectLists Lists() = 0;

    ISaveDataService& saveDataService_;

private:
    engine::Event<> chestOpened_;
};

}  // namespace game

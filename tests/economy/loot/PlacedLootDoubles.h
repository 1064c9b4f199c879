/*
 * Keeps save, checkpoint and tool state in public members, so a test can seed it before placing
 * loot and compare it afterwards. IsDestroyedResource and IsUniqueItemCollected answer from the
 * same lists the add methods fill, which lets a second placement see an earlier pickup. The state
 * lasts as long as the double.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/contracts/objectives/ICheckpointService.h"
#include "tests/support/ToolLevelStub.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game::loot_test {

// The scene's destroyed objects and collected unique items, as lists.
class PlacedLootSaves final : public IWorldObjectsSaveService {
public:
    engine::Event<>& OnChestOpen() override { return chestOpen; }
    // Removal does nothing, so an id once added stays destroyed until the test edits the list.
    void RemoveFromDestroyedResources(const std::string&) override {}
    void UpdateDamagedResource(const std::string&, int) override {}
    // Appends without looking for duplicates, so an id stored twice makes a whole-list comparison
    // fail.
    void AddToDestroyedResources(const std::string& guid) override { destroyed.push_back(guid); }
    bool IsDestroyedResource(const std::string& guid) override { return Holds(destroyed, guid); }
    bool IsUniqueItemCollected(const std::string& guid) override { return Holds(collected, guid); }
    bool IsNpcSaved(const std::string&) override { return false; }
    void AddUniqueItemToCollected(const std::string& guid) override { collected.push_back(guid); }
    void AddToOpenChests(const std::string&) override {}
    void RemoveFromOpenChests(const std::string&) override {}
    bool IsChestOpened(const std::string&) override { return false; }
    std::optional<int> GetResourceHealth(const std::string&) override { return std::nullopt; }

    std::vector<std::string> destroyed;
    std::vector<std::string> collected;
    engine::Event<> chestOpen;

private:
    static bool Holds(const std::vector<std::string>& list, const std::string& guid) {
        return std::ranges::find(list, guid) != list.end();
    }
};

class RecordingCheckpoints final : public ICheckpointService {
public:
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completedEvent; }
    bool IsCheckpointCompleted(const std::string& id) override { return completed.contains(id); }
    // Completing an id twice leaves one entry, and completedEvent is not raised, so its listeners
    // hear nothing from this call.
    void CompleteCheckpoint(const std::string& id) override { completed.insert(id); }
    std::set<std::string> completed;
    engine::Event<const std::string&> completedEvent;
};

// A tool at a level the test sets; an upgrade sets it.
class SetToolLevel final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    // Answers false whatever `level` holds, so no level set by a test counts as the maximum.
    bool IsMaxLevel() override { return false; }
    void UpgradeToLevel(int to) override { level = to; }
    int level = 1;
};

}  // namespace game::loot_test

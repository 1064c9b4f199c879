/*
 * Keeps equipment in a public vector and each added piece's source in a second one, for tests to
 * fill and inspect. Adding and finding work on those vectors, and the unique-item question is
 * answered from a separate list of keys. Resource queries give empty, null or false answers, and
 * the events are there for subscribing, with raising left to the test. The factory beside it
 * refuses each request, for code that must handle missing equipment.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/ResourcePack.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace test_support {

// Holds added pieces in order, with their sources; knows no resource.
class FakeInventory : public game::IInventory {
public:
    // Hands out the vector itself. Pieces inserted or erased through it bypass `sources`, and the
    // two then no longer line up by index.
    std::vector<game::Equipment>& Items() override { return items; }
    const std::vector<std::shared_ptr<game::Resource>>& Resources() const override {
        return resources;
    }
    bool InitializingResources() const override { return false; }
    engine::Event<game::Equipment&>& OnAddItem() override { return addItem; }
    engine::Event<game::Equipment&>& OnRemoveItem() override { return removeItem; }
    engine::Event<>& OnAnyResourceChanged() override { return anyChanged; }
    engine::Event<game::Resource&, int>& OnResourceAdded() override { return added; }
    engine::Event<game::Resource&, int, std::string_view>& OnResourceAddedWithSource() override {
        return addedWithSource;
    }
    engine::Event<game::Resource&, int>& OnResourceRemoved() override { return removed; }
    // Scans in insertion order and returns the first match, so a duplicate id hides the later
    // piece. The pointer leads into `items` and can dangle after the next AddItem, when the vector
    // may reallocate.
    game::Equipment* FindItem(const std::string& id) override {
        for (game::Equipment& piece : items) {
            if (piece.UniqueId() == id) {
                return &piece;
            }
        }
        return nullptr;
    }
    // Both vectors grow together, so sources[i] belongs to items[i] as long as pieces come in
    // through here. The source is copied into a string, since the view may not outlive the call.
    // `addItem` is not raised.
    void AddItem(game::Equipment equipment, std::string_view source) override {
        items.push_back(std::move(equipment));
        sources.emplace_back(source);
    }
    // Removes nothing and raises nothing, so a piece is still found after its removal was
    // requested.
    void RemoveItem(const std::string&, std::string_view) override {}
    // Looks only at the listed keys, not at `items`: adding a unique piece does not make it count
    // as collected until the test lists its key.
    bool IsRequiredItemUniqueAndCollected(const std::string& key) override {
        return std::find(collectedUniqueKeys.begin(), collectedUniqueKeys.end(), key) !=
               collectedUniqueKeys.end();
    }
    // Null even for a resource the test has put into `resources`, which is visible through
    // Resources() alone.
    game::Resource* GetResource(const std::string&) override { return nullptr; }
    std::vector<game::Resource*> GetResources() override { return {}; }
    std::vector<game::Equipment*> GetSortedItems() override { return {}; }
    const game::MaterialResourceConfig* GetPreferredMaterial(
        const std::vector<std::string>*) override {
        return nullptr;
    }
    const game::MaterialResourceConfig* GetLeastOwnedMaterial(
        const std::vector<std::string>*) override {
        return nullptr;
    }
    std::vector<game::ResourcePack> GetRandomScraps(int) override { return {}; }
    const game::MaterialResourceConfig* GetRandomMaterial() override { return nullptr; }
    bool IsNewItemAvailable() override { return false; }
    void MarkAllEquipmentsAsSeen() override {}
    void MarkEquipmentAsSeen(game::Equipment&) override {}
    void MarkAllResourcesAsSeen() override {}
    void MarkResourceAsSeen(game::Resource&) override {}
    bool CanBeGathered(const std::string&) override { return false; }
    bool HaveEnoughResourceAmount(const std::string&, int) override { return false; }

    std::vector<game::Equipment> items;
    std::vector<std::string> sources;
    // The keys whose unique item counts as collected.
    std::vector<std::string> collectedUniqueKeys;
    std::vector<std::shared_ptr<game::Resource>> resources;
    engine::Event<game::Equipment&> addItem;
    engine::Event<game::Equipment&> removeItem;
    engine::Event<> anyChanged;
    engine::Event<game::Resource&, int> added;
    engine::Event<game::Resource&, int, std::string_view> addedWithSource;
    engine::Event<game::Resource&, int> removed;
};

// Makes no equipment: every configuration id is unknown to it.
class NoEquipmentFactory : public game::IEquipmentFactory {
public:
    // An empty optional is the failure answer, so callers must test the result before using it.
    std::optional<game::Equipment> CreateEquipment(const std::string&, const game::QualityGrade&,
                                                   int,
                                                   const std::optional<std::string>&) override {
        return std::nullopt;
    }
    std::optional<game::Equipment> CreateEquipmentByTargetCP(const std::string&, int) override {
        return std::nullopt;
    }
};

}  // namespace test_support

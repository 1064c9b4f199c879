#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "foundation/contracts/economy/INotEnoughMaterialsDialog.h"
#include "foundation/contracts/economy/IResourceInfoDialog.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "items/inventory/InventoryScreenDialogs.h"
#include "tests/items/equipment/CraftingRig.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/support/FakeTimeService.h"
#include "ui/core/Dialog.h"
#include "world/services/IWorldObjectsService.h"

namespace inventory_test {

using namespace game;

// Counts the pauses and resumes the screens ask for.
class CountingTime : public test_support::FakeTimeService {
public:
    // The duration and the callback are dropped, so code that waits for the callback does not go
    // on under this double.
    void PauseGame(float, std::function<void()>) override { ++pauses; }
    void ResumeGame(float, std::function<void()>) override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// A map without destructibles or sources.
class EmptyWorld : public IWorldObjectsService {
public:
    ResourceBehaviour* TryGetResourceTarget(const std::string&) override { return nullptr; }
    IPlacedLootResource* TryGetLootDropTarget(const std::string&) override { return nullptr; }
    IProduceSource* TryGetClosestProduce(const std::string&) override { return nullptr; }
    // Returns false without touching the transform reference, so a caller must check the result
    // before using it.
    bool TryGetClosestTrader(const std::string&, engine::Transform*&) override { return false; }
    bool TryGetClosestConverter(const std::string&, engine::Transform*&) override { return false; }
    engine::Transform* FindClosestResourceSource(const std::string&) override { return nullptr; }
    std::vector<const DestructibleData*> GetLocationDestructiblesForLevel(MapType, int) override {
        return {};
    }
    std::vector<const DestructibleData*> GetLocationDestructibles(MapType, int) override {
        return {};
    }
    std::vector<const DestructibleData*> GetAllDestructibles(int) override { return {}; }
};

// The resource info screen: what it was set up with.
class RecordingResourceInfo : public Dialog, public IResourceInfoDialog {
public:
    // Notes the key before opening, so the request is already on record when Open runs. The slot
    // overload works the same way with its own list.
    void Setup(const std::string& resourceKey) override {
        shownKeys.push_back(resourceKey);
        Open();
    }
    void Setup(InventoryGridSlot& slot) override {
        shownSlots.push_back(&slot);
        Open();
    }
    std::vector<std::string> shownKeys;
    // Slots are kept by address, for comparing identity; they are only good to dereference while
    // the grid's slot still exists.
    std::vector<InventoryGridSlot*> shownSlots;
};

// What an upgrade lacks: the amounts and slots it was set up with.
class RecordingMaterials : public Dialog, public INotEnoughMaterialsDialog {
public:
    // One entry per Setup call, in call order, holding the amounts as they were at that moment.
    struct Shown {
        int currentCoins, requiredCoins, currentScrap, requiredScrap;
        std::string itemId;
        EquipmentSlot* equipmentSlot;
        InventoryGridSlot* inventorySlot;
    };
    // Only records the call; it does not call Open itself, unlike the resource info double.
    void Setup(int currentCoins, int requiredCoins, std::shared_ptr<const engine::Sprite>,
               int currentScrap, int requiredScrap, const Equipment& equipment,
               EquipmentSlot* equipmentSlot, InventoryGridSlot* inventorySlot) override;
    std::vector<Shown> shown;
};

// The harvest tool's info screen.
class ToolInfoStandIn : public Dialog {};

// What the inventory screens are injected with, over a crafting rig's real inventory, upgrade
// and refunds.
class InventoryScreenRig {
public:
    InventoryScreenRig();
    ~InventoryScreenRig();
    void Bind(engine::DiContainer& container);

    crafting_test::CraftingRig crafting;
    CountingTime time;
    core_test::FakeCalculator calculator;
    core_test::FakePlayerCore core;
    EmptyWorld world;
    MapTypeProvider mapType;
    // The arguments are positional: resource info, tool info, then materials. Naming the doubles'
    // type ids here is what directs the screens to them.
    InventoryScreenDialogs screens{DialogTypeId::Of<RecordingResourceInfo>(),
                                   DialogTypeId::Of<ToolInfoStandIn>(),
                                   DialogTypeId::Of<RecordingMaterials>()};
};

}  // namespace inventory_test

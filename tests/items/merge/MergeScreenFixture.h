#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceActions.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/platform/TextValues.h"
#include "items/merge/MergeAllResultWidget.h"
#include "items/merge/MergePanel.h"
#include "items/merge/MergeResultWidget.h"
#include "support/FakeLocalization.h"
#include "tests/items/inventory/InventoryScreenRig.h"
#include "tests/ui/UiFixture.h"

namespace engine {
class RectTransform;
}

namespace game {
class ItemPreview;
class MergeGridSlot;
}  // namespace game

namespace merge_test {

using namespace game;

// Texts with their values filled in.
class FillingLocalization : public test_support::FakeLocalization {
public:
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        FillTextValues(text, values);
        return text;
    }
};

// The merge panel as the inventory lays it out (a grid of ten slots, three merge slots, the
// result slot, both stats lines, the buttons, one floating preview) with both result widgets,
// over the crafting rig's real inventory and merge builder.
class MergeScreenFixture : public game::testing::UiFixture {
protected:
    static constexpr int kGridSlots = 10;

    MergeScreenFixture();
    ~MergeScreenFixture() override;

    // Ids (pieces) or keys (tokens) in shown order.
    std::vector<std::string> Shown() const;
    MergeGridSlot& SlotOf(const std::string& idOrKey) const;
    void Tap(const std::string& idOrKey);
    // Steps the scene in frames of 1/60 s for about that long.
    void Run(float seconds);
    std::vector<std::string> MergeSlotIds() const;

    ItemPreview* PreviewOn(engine::RectTransform& parent, const std::string& name = "Preview");
    engine::Text* TextOn(const std::string& name, engine::RectTransform& parent);

    inventory_test::InventoryScreenRig rig;
    crafting_test::CraftingRig& crafting = rig.crafting;
    engine::RecordingDeviceActions device;
    FillingLocalization texts;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    MergePanel* panel = nullptr;
    MergeResultWidget* result = nullptr;
    MergeAllResultWidget* resultAll = nullptr;
    int closes = 0;

private:
    void BuildGrid(engine::RectTransform& parent);
    void BuildSlots(engine::RectTransform& parent);
    void BuildResult(engine::RectTransform& parent);
    void BuildResultAll(engine::RectTransform& parent);
    Button* ButtonOn(const std::string& name, engine::RectTransform& parent);
    engine::ScopedSubscription closeCount_;
};

}  // namespace merge_test

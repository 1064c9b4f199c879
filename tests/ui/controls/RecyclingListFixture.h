#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "ui/controls/ICellViewPool.h"
#include "ui/controls/ScrollCellView.h"
#include "ui/controls/ScrollExtensionContent.h"
#include "ui/controls/ScrollRectExtension.h"
#include "ui/controls/ScrollViewControllerBase.h"

namespace game::testing {

// Notes what the list tells it.
class RecordingCell final : public ScrollCellView {
public:
    void OnChangedVisibility(bool visible) override { shown = visible; }
    void OnPositionChanged(float normalizedPosition) override { position = normalizedPosition; }
    bool shown = false;
    float position = -1.0F;
};

// Rows of one height; counts the cells it fills.
class RowsController final : public ScrollViewControllerBase {
public:
    int GetDataCount() override { return count; }
    engine::Vector2 GetCellViewSize(int) override { return {300.0F, height}; }
    std::string GetCellPath(int) override { return "Prefabs/UI/Row"; }
    void SetData(ScrollCellView& cell) override { filled.push_back(cell.DataIndex); }
    int count = 100;
    float height = 80.0F;
    std::vector<int> filled;
};

// Makes cells of the rows' height, reuses the ones put back, and, while `delayed`, hands each
// out a frame after it is asked.
class RowCellPool final : public ICellViewPool {
public:
    explicit RowCellPool(engine::World& world) : world_(world) {}
    ~RowCellPool() override;
    void Put(ScrollCellView& cell) override;
    engine::Task<ScrollCellView*> Take(std::string path, engine::Transform& parent) override;

    bool delayed = false;
    int made = 0;
    int puts = 0;

private:
    engine::World& world_;
    std::vector<engine::Ref<ScrollCellView>> parked_;
};

// A vertical list under a 300 x 400 viewport: 100 rows of 80, spacing 10, paddings 20 and 30.
class RecyclingListFixture : public ::testing::Test {
protected:
    RecyclingListFixture();
    ~RecyclingListFixture() override;

    // The content indices of the shown cells, in their order.
    std::vector<int> Shown() const;
    RecordingCell& ShownCell(int at) const;
    void Frames(int count = 1);

    engine::UiTestScene scene;
    RowCellPool pool{scene.GetWorld()};
    engine::ScrollRect* scrollRect = nullptr;
    ScrollVerticalContent* content = nullptr;
    RowsController* controller = nullptr;
    ScrollRectExtension* list = nullptr;
};

}  // namespace game::testing

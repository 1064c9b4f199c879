#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/ScrollExtensionContent.h"
#include "ui/controls/ScrollViewControllerBase.h"

namespace game {

class ICellViewPool;
class ScrollCellView;

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
// Of the viewport and of a cell: 0, 0.5 or 1 of their size.
enum class ScrollAlignment { TopOrLeft = 0, Center = 1, BottomOrRight = 2 };

// A virtualised list on one axis over a scroll rect: only the rows that meet the viewport are
// cells, taken from the cell pool as they come into view and returned as they leave it. The
// scroll position is the distance from the content's start to the viewport's start.
class ScrollRectExtension : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ScrollViewControllerBase> controller;
    engine::Ref<ScrollExtensionContent> scrollContent;
    ScrollDirection direction = ScrollDirection::Vertical;

    ~ScrollRectExtension() override;
    static void Describe(engine::Schema<ScrollRectExtension>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICellViewPool& cellViewPool);

    engine::Task<void> Initialize() { return Resize(false); }
    engine::Task<void> ReloadData(float scrollNormalized);
    engine::Task<void> Resize(bool keepPosition);

    void JumpTo(int index, ScrollAlignment align, float offset = 0.0F);
    engine::Tween MoveTo(int index, ScrollAlignment align, float offset, float time);
    bool TryJumpTo(int dataIndex, ScrollAlignment align);
    bool CanJumpTo(int index) { return index >= 0 && index < DataCount(); }
    float GetCellPosition(int index, ScrollAlignment align);
    // -1 with no rows.
    int GetActiveIndex(ScrollAlignment alignment);

    float ScrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(float value);
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float value);

    float Spacing() const;
    void SetSpacing(float value);
    float PaddingTop() const;
    void SetPaddingTop(float value);
    float PaddingBottom() const;
    void SetPaddingBottom(float value);
    float UpperSize() const;
    void SetUpperSize(float value);
    float BottomSize() const;
    void SetBottomSize(float value);

    // Each logs when its component is missing.
    engine::ScrollRect* ScrollRect() const;
    ScrollViewControllerBase* Controller() const;
    ScrollExtensionContent* ScrollContent() const;

    float ContentSize() const;
    float ScrollRectSize() const;
    float ScrollSize() const { return ContentSize() - ScrollRectSize(); }
    // 0, logged, when the controller gives a negative count.
    virtual int DataCount();
    bool Horizontal() const { return direction == ScrollDirection::Horizontal; }
    bool Vertical() const { return direction == ScrollDirection::Vertical; }
    std::pair<int, int> ActiveRange() const { return {activeStart_, activeEnd_}; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    using Range = std::pair<int, int>;

    void OnScrollValueChanged(engine::Vector2 normalized);
    engine::Task<void> RefreshActive();
    Range VisibleRange() const;
    int Search(float position) const;
    float RowStart(int index) const;
    float RowEnd(int index) const;
    float CellSize(int dataIndex);
    void RebuildTables();
    // One reconciliation at a time: a request while one runs is served, with the latest range,
    // when it ends.
    engine::Task<void> Reconcile(Range range);
    engine::Task<void> RunReconciliations();
    engine::Task<bool> ResetVisibleCellViews(Range range);
    engine::Task<bool> AddRow(int contentIndex, int at);
    void ReturnCell(ScrollCellView& cell);
    void ReturnAllCells();
    void AdjustPaddingSize(Range range);
    void OnChangeActiveCellPosition();
    void RequestReload() { needToReload_ = true; }

    ICellViewPool* cellViewPool_ = nullptr;
    int activeStart_ = 0;
    int activeEnd_ = 0;
    std::vector<float> cellViewSizes_;
    std::vector<float> cellViewOffsets_;
    std::vector<int> remainingCellIndices_;
    bool needToReload_ = true;
    bool needToRefresh_ = false;
    float scrollPosition_ = 0.0F;
    bool reconciling_ = false;
    bool hasRequest_ = false;
    Range requested_{0, 0};
    engine::Task<void> reconciliation_;
    engine::ScopedSubscription valueChanged_;
};

}  // namespace game

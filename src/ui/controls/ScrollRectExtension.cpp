/*
 * Shows a long list with cells for just the rows the viewport reaches. RebuildTables stores the
 * rows' sizes and end offsets, VisibleRange searches them by scroll position, and Reconcile makes
 * the content match that range, returning cells to the pool and taking new ones in one
 * asynchronous pass at a time. Scrolling leads to RefreshActive; layout changes request a reload,
 * which LateUpdate starts. Positions are distances from the list's start, growing toward its end.
 * Construct has to supply the pool before a row can be made.
 */
#include "ui/controls/ScrollRectExtension.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "ui/controls/ICellViewPool.h"
#include "ui/controls/ScrollCellView.h"

namespace game {
namespace {

constexpr const char* kListLog = "[Scroll Rect Extension] ";

// Turns the alignment's numeric value into a share of the viewport: 0 gives 0, 1 gives 0.5, 2
// gives 1.
float AlignmentFactor(ScrollAlignment align) {
    return std::clamp(static_cast<float>(align) * 0.5F, 0.0F, 1.0F);
}

}  // namespace

ScrollRectExtension::~ScrollRectExtension() = default;

void ScrollRectExtension::Describe(engine::Schema<ScrollRectExtension>& s) {
    s.Field("scrollRect", &ScrollRectExtension::scrollRect);
    s.Field("controller", &ScrollRectExtension::controller);
    s.Field("scrollContent", &ScrollRectExtension::scrollContent);
    s.Field("direction", &ScrollRectExtension::direction);
}

void ScrollRectExtension::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScrollRectExtension::Construct);
}

// The pool is kept by address and not owned, so it has to outlive its use here.
void ScrollRectExtension::Construct(ICellViewPool& cellViewPool) {
    cellViewPool_ = &cellViewPool;
}

void ScrollRectExtension::Awake() {
    engine::ScrollRect* scroll = ScrollRect();
    ScrollExtensionContent* content = ScrollContent();
    engine::RectTransform* rect = content != nullptr ? content->RTransform() : nullptr;
    if (scroll != nullptr) {
        scroll->horizontal = Horizontal();
        scroll->vertical = Vertical();
        // The callback captures a bare `this`; holding the subscription in a member ends it
        // together with this object.
        valueChanged_ = engine::ScopedSubscription(
            scroll->OnValueChanged, [this](engine::Vector2 value) { OnScrollValueChanged(value); });
    }
    if (rect != nullptr) {
        // Anchors and pivot sit on the edge where the list starts, and the other axis stretches. A
        // change of length then extends the content away from row 0 instead of shifting the rows.
        if (Horizontal()) {
            rect->SetAnchors({0.0F, 0.0F}, {0.0F, 1.0F});
            rect->SetPivot({0.0F, 0.5F});
        } else {
            rect->SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
            rect->SetPivot({0.5F, 1.0F});
        }
        rect->SetOffsetMin(engine::Vector2::zero);
        rect->SetOffsetMax(engine::Vector2::zero);
        rect->SetLocalRotation(engine::Quaternion::identity);
        rect->SetLocalScale(engine::Vector3::one);
        rect->SetAnchoredPosition(engine::Vector2::zero);
    }
}

void ScrollRectExtension::LateUpdate() {
    // The flags gather several changes in a frame into one run. The reload goes first, since it
    // sets the position and may itself ask for the refresh checked next.
    if (needToReload_) {
        ReloadData(0.0F).Forget();
    }
    if (needToRefresh_) {
        RefreshActive().Forget();
    }
}

// Logs an error each time it finds the reference empty and still returns null, so callers have to
// check. Code that reads scrollRect directly skips the log.
engine::ScrollRect* ScrollRectExtension::ScrollRect() const {
    if (scrollRect.Get() == nullptr) {
        engine::log::Error(std::string(kListLog) + "Scroll Rect component is null.");
    }
    return scrollRect.Get();
}

ScrollViewControllerBase* ScrollRectExtension::Controller() const {
    if (controller.Get() == nullptr) {
        engine::log::Error(std::string(kListLog) + "Scroll controller component is null.");
    }
    return controller.Get();
}

ScrollExtensionContent* ScrollRectExtension::ScrollContent() const {
    if (scrollContent.Get() == nullptr) {
        engine::log::Error(std::string(kListLog) + "Content component is null.");
    }
    return scrollContent.Get();
}

float ScrollRectExtension::ContentSize() const {
    const ScrollExtensionContent* content = ScrollContent();
    const engine::RectTransform* rect = content != nullptr ? content->RTransform() : nullptr;
    if (rect == nullptr) {
        return 0.0F;
    }
    return Vertical() ? rect->Size().y : rect->Size().x;
}

float ScrollRectExtension::ScrollRectSize() const {
    const engine::ScrollRect* scroll = ScrollRect();
    const auto* rect = scroll != nullptr
                           ? dynamic_cast<const engine::RectTransform*>(scroll->transform())
                           : nullptr;
    if (rect == nullptr) {
        return 0.0F;
    }
    return Vertical() ? rect->Size().y : rect->Size().x;
}

// Asks the controller anew on each call, so the count can differ from the number of rows in the
// tables until the next rebuild.
int ScrollRectExtension::DataCount() {
    ScrollViewControllerBase* source = Controller();
    if (source == nullptr) {
        return 0;
    }
    const int count = source->GetDataCount();
    if (count < 0) {
        engine::log::Error(std::string(kListLog) + source->gameObject()->Name() +
                           ": negative data count " + std::to_string(count) + ", taken as 0");
        return 0;
    }
    return count;
}

float ScrollRectExtension::CellSize(int dataIndex) {
    ScrollViewControllerBase* source = Controller();
    if (source == nullptr) {
        return 0.0F;
    }
    const engine::Vector2 size = source->GetCellViewSize(dataIndex);
    const float along = Vertical() ? size.y : size.x;
    // A negative or non-finite size would break the ascending order of the offsets, which Search
    // depends on.
    if (!std::isfinite(along) || along < 0.0F) {
        engine::log::Error(std::string(kListLog) + source->gameObject()->Name() + ": row " +
                           std::to_string(dataIndex) + " has no usable size (" +
                           std::to_string(along) + "), taken as 0");
        return 0.0F;
    }
    return along;
}

// ---- position ----

void ScrollRectExtension::SetScrollPosition(float value) {
    if (!std::isfinite(value)) {
        engine::log::Error(std::string(kListLog) + gameObject()->Name() +
                           ": a scroll position that is not a number is ignored");
        return;
    }
    // The position may overshoot by one viewport: with a viewport of 500 and a last row starting
    // at 2000, it is held to -500..2500. Going beyond also stops the scroll rect's own movement.
    if (!cellViewSizes_.empty()) {
        const float lower = -ScrollRectSize();
        const float upper =
            RowStart(static_cast<int>(cellViewSizes_.size()) - 1) + ScrollRectSize();
        if (value < lower || value > upper) {
            // std::clamp needs ordered bounds, hence the inner max.
            value = std::clamp(value, lower, std::max(lower, upper));
            if (engine::ScrollRect* scroll = scrollRect.Get()) {
                scroll->StopMovement();
            }
        }
    }
    // If the write to the scroll rect below comes back through OnScrollValueChanged with nearly
    // the same position, it ends here instead of circling.
    if (std::abs(value - scrollPosition_) <= 0.01F) {
        return;
    }
    needToRefresh_ = true;
    // Stored before the scroll rect is written, so that a callback from that write compares
    // against the new position.
    scrollPosition_ = value;
    const float scrollSize = ScrollSize();
    SetNormalizedScrollPosition(scrollSize > 0.0F ? value / scrollSize : 0.0F);
}

// 0 is the list's start on both axes. The scroll rect's vertical value runs the other way, so it
// is flipped here and in the setter.
float ScrollRectExtension::NormalizedScrollPosition() const {
    const engine::ScrollRect* scroll = ScrollRect();
    if (scroll == nullptr) {
        return 0.0F;
    }
    return Horizontal() ? scroll->HorizontalNormalizedPosition()
                        : 1.0F - scroll->VerticalNormalizedPosition();
}

void ScrollRectExtension::SetNormalizedScrollPosition(float value) {
    engine::ScrollRect* scroll = ScrollRect();
    if (scroll == nullptr) {
        return;
    }
    if (Horizontal()) {
        scroll->SetHorizontalNormalizedPosition(value);
    } else {
        scroll->SetVerticalNormalizedPosition(1.0F - value);
    }
}

void ScrollRectExtension::OnScrollValueChanged(engine::Vector2 normalized) {
    const engine::ScrollRect* scroll = scrollRect.Get();
    // Brings the scroll rect's value back to a distance from the start: a vertical 0.75 with a
    // scroll size of 1000 becomes 0.25 and position 250.
    const float f = scroll != nullptr && scroll->vertical ? 1.0F - normalized.y : normalized.x;
    SetScrollPosition(f * std::max(0.0F, ScrollSize()));  // a short list has nothing to scroll
    RefreshActive().Forget();
}

void ScrollRectExtension::JumpTo(int index, ScrollAlignment align, float offset) {
    SetScrollPosition(GetCellPosition(index, align) + offset);
    // A negative offset on the first row can lead before the start; a jump does not rest there,
    // while dragging may.
    if (scrollPosition_ <= 0.0F) {
        SetScrollPosition(0.0F);
        scrollPosition_ = 0.0F;  // also a rest within the dropped 0.01
    }
}

engine::Tween ScrollRectExtension::MoveTo(int index, ScrollAlignment align, float offset,
                                          float time) {
    // The target is worked out once, here; row sizes that change during the move do not alter it.
    const float target = GetCellPosition(index, align) + offset;
    // Going through SetScrollPosition marks the cells for refresh as the list moves. The lambdas
    // hold a bare `this`, so the tween is linked to this object's lifetime.
    return engine::TweenManager::Current()
        .To<float>([this] { return scrollPosition_; },
                   [this](const float& value) { SetScrollPosition(value); }, target, time)
        .SetUpdate(true)
        .SetLink(Watch());
}

// Refuses an index that CanJumpTo rejects, whereas JumpTo by itself wraps it round to some row.
bool ScrollRectExtension::TryJumpTo(int dataIndex, ScrollAlignment align) {
    if (!CanJumpTo(dataIndex)) {
        engine::log::Warning(std::string(kListLog) +
                             "Given data index to jump is outside data count.");
        return false;
    }
    JumpTo(dataIndex, align);
    return true;
}

float ScrollRectExtension::GetCellPosition(int index, ScrollAlignment align) {
    const int count = DataCount();
    if (count == 0 || cellViewSizes_.empty()) {
        return 0.0F;
    }
    // The second modulo brings negative indices into range: with 10 rows, -1 becomes 9 and 12
    // becomes 2.
    const int row = ((index % count) + count) % count;
    const float f = AlignmentFactor(align);
    const float size = RowEnd(row) - RowStart(row);
    // Lines up the same share of the row and of the viewport. A row at 400 of size 100 in a
    // viewport of 300, with factor 0.5, gives 400 + 50 - 150 = 300: middle on middle.
    const float position = RowStart(row) + f * size - f * ScrollRectSize();
    const engine::ScrollRect* scroll = scrollRect.Get();
    // An unrestricted scroll rect may rest outside the content, so its target is not limited.
    if (scroll != nullptr && scroll->movementType == engine::MovementType::Unrestricted) {
        return position;
    }
    return std::clamp(position, 0.0F, std::max(0.0F, ScrollSize()));
}

int ScrollRectExtension::GetActiveIndex(ScrollAlignment alignment) {
    const int count = DataCount();
    if (count == 0 || cellViewOffsets_.empty()) {
        return -1;
    }
    // Near either end the answer is the first or last row whatever the alignment; with a centred
    // one, the middle of the viewport might not reach them.
    if (scrollPosition_ < 1.0F) {
        return 0;
    }
    if (scrollPosition_ > ScrollSize() - 1.0F) {
        return count - 1;
    }
    return Search(scrollPosition_ + AlignmentFactor(alignment) * ScrollRectSize()) % count;
}

// ---- tables ----

void ScrollRectExtension::RebuildTables() {
    // Read once, so that the loop and the test for inner rows agree on the count.
    const int count = DataCount();
    const float spacing = Spacing();
    cellViewSizes_.clear();
    cellViewOffsets_.clear();
    for (int i = 0; i < count; ++i) {
        // The size stored for an inner row contains the gap before it.
        const bool inner = i > 0 && i < count - 1;
        cellViewSizes_.push_back(CellSize(i) + (inner ? spacing : 0.0F));
    }
    // Offsets are row ends, counted from the front padding. Padding 10, spacing 5 and rows of 100
    // put the first two ends at 110 and 215 in a longer list.
    float offset = PaddingTop();
    for (const float size : cellViewSizes_) {
        offset += size;
        cellViewOffsets_.push_back(offset);
    }
}

float ScrollRectExtension::RowStart(int index) const {
    const int n = static_cast<int>(cellViewOffsets_.size());
    if (n == 0) {
        return 0.0F;
    }
    // Outside the table the start is the front padding on one side and the end of the last row on
    // the other.
    if (index <= 0) {
        return PaddingTop();
    }
    if (index >= n) {
        return cellViewOffsets_.back();
    }
    // The gap follows the previous row's end: an end of 110 and a spacing of 5 start the next row
    // at 115.
    return cellViewOffsets_[static_cast<std::size_t>(index - 1)] + Spacing();
}

float ScrollRectExtension::RowEnd(int index) const {
    if (cellViewOffsets_.empty()) {
        return 0.0F;
    }
    const int last = static_cast<int>(cellViewOffsets_.size()) - 1;
    return cellViewOffsets_[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Binary search for the first row whose end is at or past the position. With ends 110, 215 and
// 315, position 215 gives row 1, 216 gives row 2 and 900 the last row. An empty table gives 0.
int ScrollRectExtension::Search(float position) const {
    int from = 0;
    int to = static_cast<int>(cellViewOffsets_.size()) - 1;
    while (from < to) {
        const int mid = (from + to) / 2;
        if (position <= cellViewOffsets_[static_cast<std::size_t>(mid)]) {
            to = mid;
        } else {
            from = mid + 1;
        }
    }
    return std::max(from, 0);
}

// Both ends are inclusive. An empty list also answers {0, 0}; AddRow makes no cell for it, as it
// checks the data count.
ScrollRectExtension::Range ScrollRectExtension::VisibleRange() const {
    if (cellViewOffsets_.empty()) {
        return {0, 0};
    }
    return {Search(scrollPosition_), Search(scrollPosition_ + ScrollRectSize())};
}

// ---- reload and refresh ----

engine::Task<void> ScrollRectExtension::Resize(bool keepPosition) {
    const engine::LifetimeWatch alive = Watch();
    // Saved before the wait below, during which scrolling can change scrollPosition_.
    const float remembered = scrollPosition_;
    RebuildTables();
    if (ScrollExtensionContent* content = ScrollContent()) {
        if (engine::RectTransform* rect = content->RTransform()) {
            // An emptied list keeps no length of its old rows: it measures its paddings.
            const float length = cellViewOffsets_.empty()
                                     ? PaddingTop() + PaddingBottom()
                                     : cellViewOffsets_.back() + PaddingBottom();
            const engine::Vector2 size = rect->SizeDelta();
            // The length goes in before the cells are made; the component across the list stays as
            // it was.
            rect->SetSizeDelta(Vertical() ? engine::Vector2{size.x, length}
                                          : engine::Vector2{length, size.y});
        }
    }
    co_await Reconcile(VisibleRange());
    // This object can be destroyed during the wait, after which its members must not be touched.
    if (alive.Expired()) {
        co_return;
    }
    SetScrollPosition(keepPosition ? remembered : 0.0F);
}

engine::Task<void> ScrollRectExtension::ReloadData(float scrollNormalized) {
    const engine::LifetimeWatch alive = Watch();
    // Cleared before the first wait, so a reload requested while this one runs stays marked for a
    // later frame.
    needToReload_ = false;
    // A pass does not refill the cells it keeps, so they have to go back first for the rows to
    // show new data.
    ReturnAllCells();
    activeStart_ = 0;
    activeEnd_ = 0;
    co_await Resize(false);
    if (alive.Expired()) {
        co_return;
    }
    // Written directly, past the 0.01 threshold and the limits of SetScrollPosition: 0.5 with a
    // scroll size of 800 gives 400.
    scrollPosition_ = scrollNormalized * std::max(0.0F, ScrollSize());
    SetNormalizedScrollPosition(scrollNormalized);
}

engine::Task<void> ScrollRectExtension::RefreshActive() {
    needToRefresh_ = false;
    const Range range = VisibleRange();
    // With the range unchanged, the cells just learn their new positions. During a pass the active
    // range is still the old one, so even a matching request is passed on; otherwise the pass
    // would end on a range no longer wanted.
    if (!reconciling_ && range == Range{activeStart_, activeEnd_}) {
        OnChangeActiveCellPosition();
        co_return;
    }
    co_await Reconcile(range);
}

engine::Task<void> ScrollRectExtension::Reconcile(Range range) {
    // A single slot holds the newest request. If 3..8 and then 6..11 arrive during a pass, just
    // 6..11 runs after it.
    requested_ = range;
    hasRequest_ = true;
    if (reconciling_) {
        // The running pass picks the latest request up when it ends.
        if (reconciliation_.IsPending()) {
            co_await reconciliation_;
        }
        co_return;
    }
    // Kept in a member so that calls made during the pass can wait for the same task.
    reconciliation_ = RunReconciliations();
    co_await reconciliation_;
}

engine::Task<void> ScrollRectExtension::RunReconciliations() {
    const engine::LifetimeWatch alive = Watch();
    reconciling_ = true;
    try {
        while (hasRequest_ && !alive.Expired()) {
            // Cleared before the pass starts, so a request made while it runs is seen by the loop
            // condition.
            hasRequest_ = false;
            const bool done = co_await ResetVisibleCellViews(requested_);
            if (!done) {
                hasRequest_ = false;
            }
        }
    } catch (const std::exception&) {
        // Left set, the flag would make later calls take the pass for still running and start no
        // new one.
        if (!alive.Expired()) {
            reconciling_ = false;
            hasRequest_ = false;
        }
        throw;
    }
    if (!alive.Expired()) {
        reconciling_ = false;
    }
}

// Returns the cells outside the range, keeps those inside with their data, then adds the missing
// rows before and after them. When a row cannot be made it gives false and leaves the active range
// and the reserved sizes unchanged.
engine::Task<bool> ScrollRectExtension::ResetVisibleCellViews(Range range) {
    const auto [first, last] = range;
    ScrollExtensionContent* content = ScrollContent();
    if (content == nullptr) {
        co_return false;
    }
    content->ForgetDestroyed();
    remainingCellIndices_.clear();
    // No step after a return: ReturnCell takes the entry out and the next one slides into its
    // index.
    for (int i = 0; i < content->Count();) {
        ScrollCellView* cell = content->GetContentElement(i);
        if (cell == nullptr) {
            content->ForgetDestroyed();
            continue;
        }
        if (cell->ContentIndex >= first && cell->ContentIndex <= last) {
            remainingCellIndices_.push_back(cell->ContentIndex);
            ++i;
        } else {
            ReturnCell(*cell);
        }
    }
    const engine::LifetimeWatch alive = Watch();
    if (remainingCellIndices_.empty()) {
        for (int i = first; i <= last; ++i) {
            if (!co_await AddRow(i, content->Count()) || alive.Expired()) {
                co_return false;
            }
        }
    } else {
        // Content is in ascending order, so the first and last kept indices bound what is present;
        // just the rows outside them are added.
        const int a = remainingCellIndices_.front();
        const int b = remainingCellIndices_.back();
        // Runs backward because each row goes in at position 0. For range 2..6 with 4 and 5 kept,
        // it adds 3 and then 2; the loop after it appends 6.
        for (int i = last; i >= first; --i) {
            if (i < a && (!co_await AddRow(i, 0) || alive.Expired())) {
                co_return false;
            }
        }
        for (int i = first; i <= last; ++i) {
            if (i > b && (!co_await AddRow(i, content->Count()) || alive.Expired())) {
                co_return false;
            }
        }
    }
    // Recorded once the rows are in place, since RefreshActive takes this range as already shown.
    activeStart_ = first;
    activeEnd_ = last;
    AdjustPaddingSize(range);
    OnChangeActiveCellPosition();
    co_return true;
}

engine::Task<bool> ScrollRectExtension::AddRow(int contentIndex, int at) {
    const int count = DataCount();
    // An empty list counts as success: the pass completes with no cells.
    if (count == 0) {
        co_return true;
    }
    ScrollExtensionContent* content = ScrollContent();
    engine::RectTransform* parent = content != nullptr ? content->RTransform() : nullptr;
    if (parent == nullptr) {
        co_return false;
    }
    if (cellViewPool_ == nullptr) {
        engine::log::Error(std::string(kListLog) + gameObject()->Name() + ": no cell pool");
        co_return false;
    }
    const int dataIndex = ((contentIndex % count) + count) % count;
    // A count above 0 means the controller was there just now, so it is used without a check;
    // after the wait it is checked again.
    const std::string path = controller->GetCellPath(dataIndex);
    const engine::LifetimeWatch alive = Watch();
    // The content can be destroyed while the pool prepares the cell, so it is reached through a
    // handle afterwards.
    const engine::Ref<ScrollExtensionContent> holder(content);
    ScrollCellView* cell = co_await cellViewPool_->Take(path, *parent);
    if (alive.Expired() || !holder || controller.Get() == nullptr) {
        co_return false;
    }
    if (cell == nullptr) {
        engine::log::Error(std::string(kListLog) + gameObject()->Name() + ": no cell from \"" +
                           path + "\"");
        co_return false;
    }
    cell->TemplateId = path;
    cell->transform()->SetLocalRotation(engine::Quaternion::identity);
    cell->transform()->SetLocalScale(engine::Vector3::one);
    // The indices go in before SetData, which receives nothing but the cell to tell the row by.
    // Visibility is announced last, when the cell is filled and listed.
    cell->ContentIndex = contentIndex;
    cell->Active = true;
    cell->DataIndex = dataIndex;
    controller->SetData(*cell);
    holder->AddObjectWithoutRefreshing(*cell, at);
    cell->OnChangedVisibility(true);
    co_return true;
}

void ScrollRectExtension::ReturnCell(ScrollCellView& cell) {
    if (ScrollExtensionContent* content = scrollContent.Get()) {
        content->RemoveObjectWithoutRefreshing(cell);
    }
    if (cellViewPool_ != nullptr) {
        // The pool must leave the cell alive here, because its fields are reset and its callback
        // runs after this call.
        cellViewPool_->Put(cell);
    }
    cell.Active = false;
    cell.ContentIndex = -1;
    cell.DataIndex = -1;
    cell.OnChangedVisibility(false);
}

void ScrollRectExtension::ReturnAllCells() {
    ScrollExtensionContent* content = ScrollContent();
    if (content == nullptr) {
        return;
    }
    // First() gives null for a destroyed cell too, which would end the loop with cells still
    // listed behind it.
    content->ForgetDestroyed();
    while (ScrollCellView* cell = content->First()) {
        ReturnCell(*cell);
    }
}

void ScrollRectExtension::AdjustPaddingSize(Range range) {
    const int n = static_cast<int>(cellViewOffsets_.size());
    ScrollExtensionContent* content = scrollContent.Get();
    if (n == 0 || content == nullptr) {
        return;
    }
    const auto [first, last] = range;
    const auto at = [](int index) { return static_cast<std::size_t>(index); };
    // The start of the first shown row. For an end of 215, a stored size of 105 and spacing 5 it
    // is 115, the same as RowStart gives; row 0 has no gap to add back.
    content->SetFrontSize(cellViewOffsets_[at(first)] - cellViewSizes_[at(first)] +
                          (first > 0 ? Spacing() : 0.0F));
    // The length of the rows after the last shown one. It is 0 at the end of the list, which tells
    // LayOut to drop the trailing gap.
    content->SetBackSize(cellViewOffsets_[at(n - 1)] - cellViewOffsets_[at(last)]);
    content->Refresh();
}

void ScrollRectExtension::OnChangeActiveCellPosition() {
    const float viewport = ScrollRectSize();
    const ScrollExtensionContent* content = scrollContent.Get();
    // The viewport is the divisor below, so without a length nothing is reported.
    if (viewport <= 0.0F || content == nullptr) {
        return;
    }
    for (const engine::Ref<ScrollCellView>& shown : content->ContentObjects()) {
        if (ScrollCellView* cell = shown.Get()) {
            // A cell of 100 starting at 200, with the list at 100 and a viewport of 400, reports
            // (250 - 100) / 400 = 0.375.
            const float centre = RowStart(cell->ContentIndex) + cell->SizeAlong(Vertical()) * 0.5F;
            cell->OnPositionChanged((centre - scrollPosition_) / viewport);
        }
    }
}

// ---- layout properties ----

float ScrollRectExtension::Spacing() const {
    const ScrollExtensionContent* content = ScrollContent();
    return content != nullptr ? content->Spacing() : 0.0F;
}
void ScrollRectExtension::SetSpacing(float value) {
    if (ScrollExtensionContent* content = ScrollContent()) {
        content->SetSpacing(value);
        // The stored row sizes and offsets contain the spacing, so they have to be rebuilt; the
        // same holds for the front padding.
        RequestReload();
    }
}
// Top stands for the start of the list: in a horizontal one this is the left padding.
float ScrollRectExtension::PaddingTop() const {
    const ScrollExtensionContent* content = ScrollContent();
    return content != nullptr ? content->FrontPadding() : 0.0F;
}
void ScrollRectExtension::SetPaddingTop(float value) {
    if (ScrollExtensionContent* content = ScrollContent()) {
        content->SetFrontPadding(value);
        RequestReload();
    }
}
float ScrollRectExtension::PaddingBottom() const {
    const ScrollExtensionContent* content = ScrollContent();
    return content != nullptr ? content->BackPadding() : 0.0F;
}
void ScrollRectExtension::SetPaddingBottom(float value) {
    if (ScrollExtensionContent* content = ScrollContent()) {
        content->SetBackPadding(value);
        RequestReload();
    }
}
// Space reserved before the first shown row; AdjustPaddingSize computes it anew when a pass over a
// non-empty list completes.
float ScrollRectExtension::UpperSize() const {
    const ScrollExtensionContent* content = ScrollContent();
    return content != nullptr ? content->FrontSize() : 0.0F;
}
void ScrollRectExtension::SetUpperSize(float value) {
    if (ScrollExtensionContent* content = ScrollContent()) {
        content->SetFrontSize(value);
        RequestReload();
    }
}
float ScrollRectExtension::BottomSize() const {
    const ScrollExtensionContent* content = ScrollContent();
    return content != nullptr ? content->BackSize() : 0.0F;
}
void ScrollRectExtension::SetBottomSize(float value) {
    if (ScrollExtensionContent* content = ScrollContent()) {
        content->SetBackSize(value);
        RequestReload();
    }
}

}  // namespace game

/*
 * Lays children out in a grid of equal cells, in the passes of the layout interfaces. The
 * Calculate calls turn the child count and the constraint into a column or row count and report
 * the resulting sizes. The horizontal set pass only gives widths; the vertical one settles columns
 * and rows and places each child on both axes. With the flexible constraint the rows depend on the
 * group's current width, so horizontal layout has to come before the vertical calls.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/schema/Schema.h"
#include "engine/schema/ValueTypeSchemas.h"

namespace engine {
namespace {

// Without the sum, so a large count read from a scene cannot overflow.
int CeilDiv(int count, int per) {
    // For example, 7 children in rows of 3 give 2 + 1 = 3 rows. The divisor must not be zero,
    // which the callers' minimum of 1 ensures.
    return count / per + (count % per != 0 ? 1 : 0);
}

}  // namespace

void GridLayoutGroup::Describe(Schema<GridLayoutGroup>& s) {
    s.Base<LayoutGroup>();
    s.Computed("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    s.Computed("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    s.Computed("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint);
    s.Computed("constraintCount", &GridLayoutGroup::ConstraintCount,
               &GridLayoutGroup::SetConstraintCount);
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
    SetDirty();
}

int GridLayoutGroup::CellsThatFit(RectAxis axis) const {
    const int i = static_cast<int>(axis);
    const float step = cellSize_[i] + spacing_[i];
    // Cells that take no room would divide by zero or less; callers cap this result by the child
    // count.
    if (step <= 0.0f) {
        return INT_MAX;
    }
    const float padding = static_cast<float>(axis == RectAxis::Horizontal ? Padding().Horizontal()
                                                                          : Padding().Vertical());
    // One spacing is added because the last cell needs none after it: width 320, cell 100 and
    // spacing 10 give 330.001 / 110, so 3 cells. The small extra keeps an exact fit from rounding
    // down to 2.
    const float room = OwnRect().Size()[i] - padding + spacing_[i] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

float GridLayoutGroup::RunLength(RectAxis axis, int cells) const {
    const int i = static_cast<int>(axis);
    // Spacing lies only between cells: 3 cells of 100 with spacing 10 take 330 - 10 = 320.
    return (cellSize_[i] + spacing_[i]) * static_cast<float>(cells) - spacing_[i];
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int children = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, CeilDiv(children, constraintCount_));
    } else {
        // Aims at a roughly square block: 7 children prefer ceil(2.65) = 3 columns, while the
        // minimum stays at 1.
        preferredColumns =
            std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children)))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    SetTotals(RectAxis::Horizontal,
              {padding + RunLength(RectAxis::Horizontal, minColumns),
               padding + RunLength(RectAxis::Horizontal, preferredColumns), 0.0f});
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int children = static_cast<int>(RectChildren().size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = std::max(1, CeilDiv(children, constraintCount_));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Uses the group's width as it is now. Capping by the child count also handles the INT_MAX
        // result.
        const int columns = std::min(CellsThatFit(RectAxis::Horizontal), std::max(1, children));
        rows = std::max(1, CeilDiv(children, columns));
    }
    const float size =
        static_cast<float>(Padding().Vertical()) + RunLength(RectAxis::Vertical, rows);
    SetTotals(RectAxis::Vertical, {size, size, 0.0f});
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : RectChildren()) {
        SetChildAlongAxis(*child, RectAxis::Horizontal, 0.0f, cellSize_.x, 1.0f);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int children = static_cast<int>(RectChildren().size());
    // Returning here also keeps the clamp below valid, as its upper bound must be at least 1.
    if (children == 0) {
        return;
    }
    int columns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        columns = std::max(1, CeilDiv(children, constraintCount_));
    } else {
        columns = CellsThatFit(RectAxis::Horizontal);
    }
    // Only used columns count for alignment, so 2 children in a 5-column grid are aligned as a
    // block of 2.
    columns = std::clamp(columns, 1, children);
    const int rows = CeilDiv(children, columns);
    const float startX =
        StartOffset(RectAxis::Horizontal, RunLength(RectAxis::Horizontal, columns));
    const float startY = StartOffset(RectAxis::Vertical, RunLength(RectAxis::Vertical, rows));
    for (int i = 0; i < children; ++i) {
        RectTransform& child = *RectChildren()[static_cast<std::size_t>(i)];
        // Row-major order: with 3 columns, child 5 lands in column 2, row 1.
        const float x = startX + (cellSize_.x + spacing_.x) * static_cast<float>(i % columns);
        const float y = startY + (cellSize_.y + spacing_.y) * static_cast<float>(i / columns);
        SetChildAlongAxis(child, RectAxis::Horizontal, x, cellSize_.x, 1.0f);
        SetChildAlongAxis(child, RectAxis::Vertical, y, cellSize_.y, 1.0f);
    }
}

}  // namespace engine

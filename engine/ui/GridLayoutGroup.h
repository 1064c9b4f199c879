#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in cells of one size, row by row from the top-left corner, with spacing
// between cells. The column count is fixed, follows from a fixed row count, or (flexible) is
// as many cells as fit the group's width. The block of used cells is aligned by the child
// alignment; every child is given the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);  // at least 1

    static void Describe(Schema<GridLayoutGroup>& s);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Cells that fit along an axis of the group's own rectangle (flexible constraint).
    int CellsThatFit(RectAxis axis) const;
    float RunLength(RectAxis axis, int cells) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine

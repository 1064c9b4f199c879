/*
 * Checks where a grid layout group puts its cells and what size it asks for. The fixture builds
 * one grid, and the tests change its settings, trigger a layout, either forced or by stepping a
 * frame, and compare the cells' corners. Corners are measured from the grid's top-left with y
 * growing downwards, so they can be read straight off the padding, cell size and spacing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Five active cells and one inactive in a 300 x 200 grid with padding 10, cells of 50 x 40
// and spacing 10 x 5.
class GridLayoutTest : public ::testing::Test {
protected:
    // The scene is declared before the grid reference and so is built first, which the reference
    // needs.
    GridLayoutTest() : scene(400, 300), grid(scene.AddRect("grid")) {
        grid.SetSizeDelta({300, 200});
        group = grid.gameObject()->AddComponent<GridLayoutGroup>();
        group->SetPadding({10, 10, 10, 10});
        group->SetCellSize({50, 40});
        group->SetSpacing({10, 5});
        for (int i = 0; i < 6; ++i) {
            RectTransform& cell = scene.AddRect("cell" + std::to_string(i), &grid);
            // A size unlike the 50 x 40 cell size shows whether the layout has touched a cell.
            cell.SetSizeDelta({7, 7});
            cells.push_back(&cell);
        }
        cells.back()->gameObject()->SetActive(false);
    }
    // Left and top edge of each active cell, from the grid's top-left corner.
    std::vector<Vector2> Corners() const {
        std::vector<Vector2> corners;
        // Stops one short of the end because the last cell is the inactive one.
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            const RectTransform& cell = *cells[i];
            const Rect rect = cell.GetRect();
            // Local positions are relative to the grid's centre, so half its size, 150 and 100,
            // moves the origin to the corner. A cell whose left edge is at -140 and top edge at 90
            // gives (10, 10).
            corners.push_back({cell.LocalPosition().x + rect.x + 150.0f,
                               100.0f - (cell.LocalPosition().y + rect.y + rect.height)});
        }
        return corners;
    }

    UiTestScene scene;
    RectTransform& grid;
    GridLayoutGroup* group;
    std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutTest, PlacesCellsRowByRow) {
    using C = GridLayoutGroup::Constraint;
    // Columns repeat every 60 px and rows every 45. Three columns prefer 10 + 3 * 50 + 2 * 10 + 10
    // = 190 wide and two rows 105 high. The centred block is 170 x 85 within the padded 280 x 180,
    // leaving offsets of 10 + 55 = 65 and 10 + 47.5 = 57.5. One column prefers 240, more than the
    // grid's height, and its cells simply run past the edge.
    struct Case {
        const char* name;
        C constraint;
        int count;
        TextAnchor alignment;
        std::vector<Vector2> corners;
        Vector2 preferred;
    };
    const Case cases[] = {
        {"three columns",
         C::FixedColumnCount,
         3,
         TextAnchor::UpperLeft,
         {{10, 10}, {70, 10}, {130, 10}, {10, 55}, {70, 55}},
         {190, 105}},
        {"as many columns as fit (four)",
         C::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{10, 10}, {70, 10}, {130, 10}, {190, 10}, {10, 55}},
         {190, 105}},  // preferred: ceil(sqrt(5)) columns
        {"two rows give three columns",
         C::FixedRowCount,
         2,
         TextAnchor::UpperLeft,
         {{10, 10}, {70, 10}, {130, 10}, {10, 55}, {70, 55}},
         {190, 105}},
        {"one column",
         C::FixedColumnCount,
         1,
         TextAnchor::UpperLeft,
         {{10, 10}, {10, 55}, {10, 100}, {10, 145}, {10, 190}},
         {70, 240}},
        {"centred block",
         C::FixedColumnCount,
         3,
         TextAnchor::MiddleCenter,
         {{65, 57.5f}, {125, 57.5f}, {185, 57.5f}, {65, 102.5f}, {125, 102.5f}},
         {190, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three settings are assigned for each case, as the group is shared and would
        // otherwise keep the previous ones.
        group->SetConstraint(c.constraint);
        group->SetConstraintCount(c.count);
        group->SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        const std::vector<Vector2> corners = Corners();
        ASSERT_EQ(corners.size(), c.corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-3f) << "cell " << i;
            EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-3f) << "cell " << i;
            EXPECT_EQ(cells[i]->Size(), Vector2(50, 40)) << "cell " << i;
        }
        EXPECT_NEAR(group->PreferredWidth(), c.preferred.x, 1e-3f);
        EXPECT_NEAR(group->PreferredHeight(), c.preferred.y, 1e-3f);
    }
    EXPECT_EQ(cells.back()->Size(), Vector2(7, 7));  // the inactive cell is left alone
}

// With five columns the fifth cell is in the first row. With two it is in the third, at 10 + 2 *
// 45 = 100, but only once a frame has passed.
TEST_F(GridLayoutTest, ASettingChangeIsPlacedAtTheNextFrame) {
    group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group->SetConstraintCount(5);
    scene.Step();
    EXPECT_NEAR(Corners()[4].y, 10.0f, 1e-3f);
    group->SetConstraintCount(2);
    EXPECT_NEAR(Corners()[4].y, 10.0f, 1e-3f);
    scene.Step();
    EXPECT_NEAR(Corners()[4].y, 100.0f, 1e-3f);
    // A count below 1 is raised to 1, so there is at least one column or row.
    group->SetConstraintCount(0);
    EXPECT_EQ(group->ConstraintCount(), 1);
}

}  // namespace
}  // namespace engine

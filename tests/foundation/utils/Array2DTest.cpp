/*
 * Pins down the square grids built on Array2D: construction, x-then-y addressing, visiting order,
 * the stored JSON form and the bounds checks. The main thing to keep in mind is that a cell is
 * addressed as (x, y) but stored as row y, column x, so GetCells results are indexed [y][x].
 * Iteration nevertheless goes column by column. Labels supplies a non-square grid whose values
 * reveal that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/schema/Record.h"
#include "foundation/utils/Array2D.h"

namespace game {
namespace {

TEST(Array2D, NewGridIsSquareAndAllFalse) {
    struct Case {
        int size;
        int cells;
    };
    // The size vector keeps the number given, even -2, while a size of zero or below yields no
    // rows and no cells to visit.
    for (const Case& c : {Case{3, 9}, Case{1, 1}, Case{0, 0}, Case{-2, 0}}) {
        const Array2DBool grid(c.size);
        EXPECT_EQ(grid.GridSizeVector(), engine::Vector2Int(c.size, c.size));
        int visited = 0;
        for (bool cell : grid) {
            EXPECT_FALSE(cell);
            ++visited;
        }
        EXPECT_EQ(visited, c.cells);
        EXPECT_EQ(grid.GetTrueCellsCount(), 0);
        EXPECT_EQ(grid.GetCells().size(), static_cast<std::size_t>(c.size > 0 ? c.size : 0));
    }
}

TEST(Array2D, CellsAreAddressedAsXThenYAndCopiedByRow) {
    Array2DBool grid(3);
    grid.SetCell(2, 0, true);
    EXPECT_TRUE(grid.GetCell(2, 0));
    EXPECT_FALSE(grid.GetCell(0, 2));
    // Cell (2, 0) sits in row 0 at column 2, hence the swapped indices.
    EXPECT_TRUE(grid.cells[0][2]);

    auto copy = grid.GetCells();
    EXPECT_TRUE(copy[0][2]);
    // Writing to the copy must not reach the grid, so the count of true cells stays at 1.
    copy[1][1] = true;
    EXPECT_FALSE(grid(1, 1));
    EXPECT_EQ(grid.GetTrueCellsCount(), 1);

    EXPECT_THROW(grid.GetCell(3, 0), std::out_of_range);
    EXPECT_THROW(grid.SetCell(0, -1, true), std::out_of_range);
}

// A grid with different cells, to see the visiting order.
class Labels final : public Array2D<int> {
public:
    // Each value encodes its position as x * 10 + y, so cell (2, 1) holds 21. The digits stay
    // unambiguous while height is at most 10.
    Labels(int width, int height) {
        gridSizeVector = {width, height};
        for (int y = 0; y < height; ++y) {
            rows.emplace_back(width);
            for (int x = 0; x < width; ++x) {
                rows.back().Set(x, x * 10 + y);
            }
        }
    }
    // A negative y becomes a huge size_t in the cast, so at() throws for it just as it does for a
    // row past the end.
    CellRow<int>& GetCellRow(int y) override { return rows.at(static_cast<std::size_t>(y)); }
    const CellRow<int>& GetCellRow(int y) const override {
        return rows.at(static_cast<std::size_t>(y));
    }
    std::vector<CellRow<int>> rows;
};

TEST(Array2D, EnumeratesColumnByColumn) {
    struct Case {
        int width;
        int height;
        std::vector<int> expected;  // x * 10 + y
    };
    // In the 3 x 2 case 0, 1 is column 0 from y 0 to y 1, then 10, 11 and 20, 21 follow. The 0 x 4
    // grid has four empty rows and must visit nothing.
    const Case cases[] = {
        {2, 2, {0, 1, 10, 11}},
        {3, 2, {0, 1, 10, 11, 20, 21}},
        {1, 3, {0, 1, 2}},
        {0, 4, {}},
    };
    for (const Case& c : cases) {
        const Labels grid(c.width, c.height);
        std::vector<int> visited(grid.begin(), grid.end());
        EXPECT_EQ(visited, c.expected) << c.width << " x " << c.height;
    }
    // A stored size larger than the stored rows fails on the first missing cell.
    Labels broken(2, 2);
    // Two rows are stored but the height now says 3, so asking for row 2 throws from at().
    broken.gridSizeVector = {2, 3};
    EXPECT_THROW(broken.GetCells(), std::out_of_range);
}

TEST(Array2D, StoredFormRoundTrips) {
    Array2DBool grid(2);
    grid.SetCell(1, 0, true);
    const std::string text = engine::ToJson(grid);
    // The text is compared whole, so field names, their order and the repeated sizes are all part
    // of the stored format. Cell (1, 0) shows up as the second entry of the first row.
    EXPECT_EQ(text,
              R"({"GridSize":2,"gridSizeVector":{"x":2,"y":2},"cells":[{"gridSize":2,"row":[false,)"
              R"(true]},{"gridSize":2,"row":[false,false]}]})");
    Array2DBool read;
    ASSERT_TRUE(engine::FromJson(text, read).Ok());
    EXPECT_EQ(read.GetCells(), grid.GetCells());
    EXPECT_EQ(read.GridSize, 2);
}

TEST(Array2D, GridItemGridStartsEmptyAndKeepsItsItems) {
    Array2DGridItem grid(3);
    EXPECT_EQ(grid.GridSizeVector(), engine::Vector2Int(3, 3));
    int visited = 0;
    for (const auto& item : grid) {
        EXPECT_EQ(item, nullptr);
        ++visited;
    }
    EXPECT_EQ(visited, 9);

    const auto item = std::make_shared<GridItem>(GridItem{2, 1, {}});
    grid.SetCell(2, 1, item);
    EXPECT_EQ(grid.GetCell(2, 1), item);
    // The mirrored cell must stay null; a swap of x and y would put the item there.
    EXPECT_EQ(grid.GetCell(1, 2), nullptr);
    EXPECT_EQ(grid.GetCells()[1][2], item);
    EXPECT_THROW(grid.GetCell(0, 3), std::out_of_range);
    EXPECT_TRUE(Array2DGridItem(0).GetCells().empty());
}

TEST(Array2D, ValidCellsLieInsideTheRows) {
    const Array2DBool grid(3);
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{-1, 0}, false}, {{3, 0}, false}, {{0, 3}, false},
        {{0, -1}, false}, {{2, 2}, true},  {{0, 0}, true},
    };
    for (const auto& [cell, valid] : cases) {
        EXPECT_EQ(grid.IsValidCell(cell.first, cell.second), valid)
            << cell.first << ", " << cell.second;
    }
}

}  // namespace
}  // namespace game

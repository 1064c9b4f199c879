/*
 * Counts the set flags of a square grid and checks coordinates against its bounds.
 */
#include "foundation/utils/Array2D.h"

namespace game {

int Array2DBool::GetTrueCellsCount() const {
    int count = 0;
    for (const auto& row : GetCells()) {
        for (bool cell : row) {
            count += cell ? 1 : 0;
        }
    }
    return count;
}

bool Array2DBool::IsValidCell(int x, int z) const {
    // The row count bounds both axes because the grid is square: with 3 rows, 2 is valid and 3 is
    // not.
    const int rows = static_cast<int>(cells.size());
    return x >= 0 && z >= 0 && x < rows && z < rows;
}

}  // namespace game

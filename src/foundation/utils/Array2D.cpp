#include "foundation/utils/Array2D.h"

namespace game {

Array2DBool::Array2DBool(int size) : Array2D<bool>(size) {
    cells.reserve(static_cast<std::size_t>(size > 0 ? size : 0));
    for (int i = 0; i < size; ++i) {
        cells.emplace_back(GridSize);
    }
}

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
    const int rows = static_cast<int>(cells.size());
    return x >= 0 && z >= 0 && x < rows && z < rows;
}

}  // namespace game

/*
 * Keeps the occupancy of one square level and answers whether a chunk shape fits at an anchor.
 * TryPlace only looks: it collects the free cells a shape would cover and changes nothing. The
 * caller then claims those cells through SetGridObject, which also notifies listeners. The item
 * pointers handed out belong to the grid and must not outlive it.
 */
#include "expeditions/generation/ExpeditionsGrid.h"

#include "expeditions/generation/ChunkTemplate.h"

namespace game {

// A negative size becomes 0, which leaves a grid without cells where every lookup gives null. The
// array is sized from size_, so that member must stay declared before it.
ExpeditionsGrid::ExpeditionsGrid(int size, int cellSize, engine::Vector3 origin,
                                 const ItemFactory& makeItem)
    : size_(size > 0 ? size : 0), cellSize_(cellSize), origin_(origin), gridArray_(size_) {
    for (int x = 0; x < size_; ++x) {
        for (int z = 0; z < size_; ++z) {
            gridArray_.SetCell(x, z, makeItem(x, z));
        }
    }
}

bool ExpeditionsGrid::Contains(int x, int z) const {
    return x >= 0 && z >= 0 && x < size_ && z < size_;
}

// No bounds check and no half-cell shift: cell (0, 0) lies exactly on the origin. With cell size
// 15 and origin (0, 10, 0), cell (2, 3) gives (30, 10, 45).
engine::Vector3 ExpeditionsGrid::GetWorldPosition(int x, int z) const {
    return {origin_.x + static_cast<float>(x * cellSize_), origin_.y,
            origin_.z + static_cast<float>(z * cellSize_)};
}

GridItem* ExpeditionsGrid::GetGridObject(int x, int z) const {
    return Contains(x, z) ? gridArray_.GetCell(x, z).get() : nullptr;
}

void ExpeditionsGrid::SetGridObject(int x, int z, engine::GameObject* chunk) {
    GridItem* item = GetGridObject(x, z);
    if (item == nullptr) {
        return;
    }
    item->SetExpeditionChunk(chunk);
    // Raised after the cell is updated, so listeners already see the new chunk in the item.
    onGridChanged_.Raise(*item, x, z);
}

std::optional<std::vector<GridItem*>> ExpeditionsGrid::TryPlace(int x, int z,
                                                                const ChunkTemplate& chunk) const {
    // A shape with no set cells wants 0, so the loops do not run and the result is an empty list,
    // which counts as a fit and differs from nullopt.
    const int wanted = chunk.SetCellsCount();
    const int side = chunk.ShapeSide();
    std::vector<GridItem*> cells;
    for (int a = 0; a < side && static_cast<int>(cells.size()) < wanted; ++a) {
        for (int b = 0; b < side && static_cast<int>(cells.size()) < wanted; ++b) {
            if (!chunk.IsSet(a, b)) {
                continue;
            }
            GridItem* item = GetGridObject(x + a, z + b);
            // A cell outside the grid or already taken is left out, which makes the final count
            // fall short. With three set cells and one over the edge, two are found and the chunk
            // does not fit.
            if (item != nullptr && item->IsAvailable()) {
                cells.push_back(item);
            }
        }
    }
    if (static_cast<int>(cells.size()) != wanted) {
        return std::nullopt;
    }
    return cells;
}

std::vector<GridItem*> ExpeditionsGrid::Items() const {
    std::vector<GridItem*> items;
    items.reserve(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_));
    for (int x = 0; x < size_; ++x) {
        for (int z = 0; z < size_; ++z) {
            items.push_back(GetGridObject(x, z));
        }
    }
    return items;
}

}  // namespace game

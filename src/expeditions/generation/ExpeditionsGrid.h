#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/utils/Array2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct ChunkTemplate;

// The square grid of one generated level: cell (x, z) lies along world x and z from the
// origin, `CellSize` units apart. Cells hold the chunk copy that occupies them.
class ExpeditionsGrid {
public:
    using ItemFactory = std::function<std::shared_ptr<GridItem>(int x, int z)>;

    // Fills every cell, x outer and z inner, with the factory's item.
    ExpeditionsGrid(int size, int cellSize, engine::Vector3 origin, const ItemFactory& makeItem);

    int Size() const { return size_; }
    int CellSize() const { return cellSize_; }
    const engine::Vector3& Origin() const { return origin_; }

    engine::Vector3 GetWorldPosition(int x, int z) const;
    // None outside the grid.
    GridItem* GetGridObject(int x, int z) const;
    // Outside the grid nothing happens; else the cell takes the chunk and OnGridChanged fires.
    void SetGridObject(int x, int z, engine::GameObject* chunk);
    // The cells the chunk would cover with its anchor at (x, z), in shape walking order (a outer,
    // b inner); none unless every set cell lands on a free cell inside the grid.
    std::optional<std::vector<GridItem*>> TryPlace(int x, int z, const ChunkTemplate& chunk) const;
    // Every item, x outer and z inner.
    std::vector<GridItem*> Items() const;

    engine::Event<GridItem&, int, int>& OnGridChanged() { return onGridChanged_; }

private:
    bool Contains(int x, int z) const;

    int size_;
    int cellSize_;
    engine::Vector3 origin_;
    Array2DGridItem gridArray_;
    engine::Event<GridItem&, int, int> onGridChanged_;
};

}  // namespace game

#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/expeditions/GridItem.h"

namespace game {

// One row of a grid; index = x. Reads and writes are bounds-checked (std::out_of_range).
template <typename T>
class CellRow {
public:
    CellRow() = default;
    explicit CellRow(int length)
        : gridSize(length), row(static_cast<std::size_t>(length > 0 ? length : 0)) {}

    T operator[](int index) const { return row.at(static_cast<std::size_t>(index)); }
    void Set(int index, T value) { row.at(static_cast<std::size_t>(index)) = std::move(value); }

    int gridSize = 0;
    std::vector<T> row;
};

// A grid stored as a list of rows (index = y), so that a record serialiser can store it.
// Enumeration visits the cells column by column: x outer, y inner.
template <typename T>
class Array2D {
public:
    virtual ~Array2D() = default;

    virtual CellRow<T>& GetCellRow(int y) = 0;
    virtual const CellRow<T>& GetCellRow(int y) const = 0;

    engine::Vector2Int GridSizeVector() const { return gridSizeVector; }

    T GetCell(int x, int y) const { return GetCellRow(y)[x]; }
    void SetCell(int x, int y, T value) { GetCellRow(y).Set(x, std::move(value)); }
    T operator()(int x, int y) const { return GetCell(x, y); }

    // A copy with GridSizeVector().y rows of GridSizeVector().x cells: result[y][x].
    std::vector<std::vector<T>> GetCells() const {
        std::vector<std::vector<T>> cells(static_cast<std::size_t>(Height()));
        for (int y = 0; y < Height(); ++y) {
            cells[y].reserve(static_cast<std::size_t>(Width()));
            for (int x = 0; x < Width(); ++x) {
                cells[y].push_back(GetCell(x, y));
            }
        }
        return cells;
    }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;

        Iterator() = default;
        Iterator(const Array2D* grid, long long position) : grid_(grid), position_(position) {}
        T operator*() const {
            const long long height = grid_->Height();
            return grid_->GetCell(static_cast<int>(position_ / height),
                                  static_cast<int>(position_ % height));
        }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++position_;
            return before;
        }
        bool operator==(const Iterator& other) const { return position_ == other.position_; }

    private:
        const Array2D* grid_ = nullptr;
        long long position_ = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, static_cast<long long>(Width()) * Height()); }

    int GridSize = 0;
    engine::Vector2Int gridSizeVector;
    // Kept for the design tools; the game never reads it.
    engine::Vector2Int cellSize;

protected:
    Array2D() = default;
    explicit Array2D(int size) : GridSize(size), gridSizeVector(size, size) {}

    // A negative stored size counts as empty.
    int Width() const { return gridSizeVector.x > 0 ? gridSizeVector.x : 0; }
    int Height() const { return gridSizeVector.y > 0 ? gridSizeVector.y : 0; }
};

// The square kinds: n rows of n default cells.
template <typename T>
class SquareArray2D : public Array2D<T> {
public:
    CellRow<T>& GetCellRow(int y) override { return cells.at(static_cast<std::size_t>(y)); }
    const CellRow<T>& GetCellRow(int y) const override {
        return cells.at(static_cast<std::size_t>(y));
    }

    std::vector<CellRow<T>> cells;

protected:
    SquareArray2D() = default;
    explicit SquareArray2D(int size) : Array2D<T>(size) {
        cells.reserve(static_cast<std::size_t>(size > 0 ? size : 0));
        for (int i = 0; i < size; ++i) {
            cells.emplace_back(this->GridSize);
        }
    }
};

// A square grid of flags, e.g. which cells of a footprint a chunk occupies.
class Array2DBool final : public SquareArray2D<bool> {
public:
    Array2DBool() = default;
    explicit Array2DBool(int size) : SquareArray2D<bool>(size) {}

    int GetTrueCellsCount() const;
    // x and z both in [0, number of rows).
    bool IsValidCell(int x, int z) const;
};

// The expedition grid's items; a new grid's cells hold none.
class Array2DGridItem final : public SquareArray2D<std::shared_ptr<GridItem>> {
public:
    Array2DGridItem() = default;
    explicit Array2DGridItem(int size) : SquareArray2D<std::shared_ptr<GridItem>>(size) {}
};

// Stored forms, for configuration assets.
template <typename T>
void Describe(engine::Schema<CellRow<T>>& schema) {
    schema.Field("gridSize", &CellRow<T>::gridSize);
    schema.Field("row", &CellRow<T>::row);
}

inline void Describe(engine::Schema<Array2DBool>& schema) {
    schema.template Field<int>("GridSize", &Array2DBool::GridSize);
    schema.template Field<engine::Vector2Int>("gridSizeVector", &Array2DBool::gridSizeVector);
    schema.template Field<engine::Vector2Int>("cellSize", &Array2DBool::cellSize);
    schema.template Field<std::vector<CellRow<bool>>>("cells", &Array2DBool::cells);
}

}  // namespace game

/*
 * Takes item cells from a pool, hangs them under a grid and returns them together. Bind must come
 * before Add, which otherwise gives null; a counter shared with running takes tells them when
 * Clear has overtaken them.
 */
#include "hub/scavengers/ui/ScavengersCells.h"

#include "engine/render/Sprite.h"
#include "ui/widgets/IItemWidgetUiPool.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

std::shared_ptr<const engine::Sprite> ScavengersCells::SpriteOf(const SpriteAddress& address) {
    return address.empty()
               ? nullptr
               : std::make_shared<const engine::Sprite>(engine::Sprite{address, {}, 100.0F});
}

engine::Task<ItemWidget*> ScavengersCells::Add(engine::Ref<engine::RectTransform> grid) {
    if (pool_ == nullptr) {
        co_return nullptr;
    }
    // The counter and the pool are copied out of the object, as it may be gone when the take
    // completes. If Clear moved the count from 3 to 4 meanwhile, the cell goes straight back to
    // the pool.
    const std::shared_ptr<int> generation = generation_;
    const int expected = *generation;
    IItemWidgetUiPool* pool = pool_;
    ItemWidget* cell = co_await pool->Take();
    if (cell == nullptr) {
        co_return nullptr;
    }
    if (*generation != expected) {
        pool->Put(cell);
        co_return nullptr;
    }
    if (grid) {
        cell->transform()->SetParent(grid.Get(), false);
    }
    cell->transform()->SetLocalScale(engine::Vector3::one);
    cells_.emplace_back(cell);
    co_return cell;
}

void ScavengersCells::Clear() {
    // Must change even when no cell is held, since a take may still be pending.
    ++*generation_;
    for (const engine::Ref<ItemWidget>& cell : cells_) {
        if (cell) {
            pool_->Put(cell.Get());
        }
    }
    cells_.clear();
}

}  // namespace game

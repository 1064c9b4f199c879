/*
 * Parks returned cells by flagging and hiding them, and takes cells from the widget pool by path.
 */
#include "ui/controls/CellViewPool.h"

#include <utility>

#include "assets/pools/Poolable.h"
#include "engine/scene/GameObject.h"
#include "ui/controls/ScrollCellView.h"

namespace game {

ICellViewPool::~ICellViewPool() = default;
CellViewPool::~CellViewPool() = default;

// A cell without a Poolable is still hidden but gets no flag. It is not moved to another parent.
void CellViewPool::Put(ScrollCellView& cell) {
    if (auto* poolable = cell.gameObject()->GetComponent<Poolable>()) {
        poolable->IsPooled = true;
    }
    cell.gameObject()->SetActive(false);
}

engine::Task<ScrollCellView*> CellViewPool::Take(std::string path, engine::Transform& parent) {
    return uiPool_.TakeWidget<ScrollCellView>(std::move(path), parent);
}

}  // namespace game

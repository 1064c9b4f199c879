/*
 * Finds a cell's rectangle and its length along the scrolling axis, which is 0 when the cell has
 * no rect transform.
 */
#include "ui/controls/ScrollCellView.h"

#include "engine/scene/GameObject.h"

namespace game {

ScrollCellView::~ScrollCellView() = default;

engine::RectTransform* ScrollCellView::Rect() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

float ScrollCellView::SizeAlong(bool vertical) const {
    const engine::RectTransform* rect = Rect();
    if (rect == nullptr) {
        return 0.0F;
    }
    return vertical ? rect->Size().y : rect->Size().x;
}

}  // namespace game

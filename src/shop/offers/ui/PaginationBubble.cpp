/*
 * Shows whether a page dot is selected through its scale alone, with a short shrinking tween for
 * the selected one.
 */
#include "shop/offers/ui/PaginationBubble.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void PaginationBubble::ToggleSelection(bool selected) {
    selected_ = selected;
    engine::Transform& dot = *transform();
    // A pop still running from an earlier selection would overwrite the scale set next.
    engine::TweenManager::Current().KillTarget(&dot);
    dot.SetLocalScale(engine::Vector3::one * (selected ? kSelectedScale : 1.0F));
    if (selected) {
        engine::DoScale(dot, 1.0F, kPopSeconds).SetUpdate(true);
    }
}

}  // namespace game

/*
 * Sets a dot's scale and sprite from its selected state, restarting the pop on each selected call.
 */
#include "shop/ui/pagination/PaginationBubble.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace game {

void PaginationBubble::Describe(engine::Schema<PaginationBubble>& s) {
    s.Field("targetImage", &PaginationBubble::targetImage);
    s.Field("selectedSprite", &PaginationBubble::selectedSprite);
    s.Field("notSelectedSprite", &PaginationBubble::notSelectedSprite);
}

void PaginationBubble::ToggleSelection(bool selected) {
    selected_ = selected;
    engine::Transform& dot = *transform();
    // A pop still running would go on changing the scale set below.
    engine::TweenManager::Current().KillTarget(&dot);
    // An unselected dot is put at 1 outright, since a stopped pop can leave it anywhere up to 1.3.
    dot.SetLocalScale(engine::Vector3::one * (selected ? kSelectedScale : 1.0F));
    if (selected) {
        engine::DoScale(dot, 1.0F, kPopSeconds).SetUpdate(true);
    }
    if (engine::Image* image = targetImage.Get()) {
        image->SetSprite((selected ? selectedSprite : notSelectedSprite).Shared());
    }
}

}  // namespace game

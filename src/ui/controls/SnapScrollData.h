#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class SnapScrollWidget;

// What a snapping carousel's states share: its parts, its settings and the element nearest
// the resting position (counted from 1).
struct SnapScrollData {
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    float autoSnapSpeed = 0.0F;
    float clickSnapDuration = 0.0F;
    float scrollingEnterThreshold = 0.0F;
    int closestElementNumber = 0;
    engine::Ref<engine::RectTransform> widget;  // the first element
    std::vector<engine::Ref<SnapScrollWidget>> snapWidgets;
    engine::LifetimeWatch view;  // the glide's tween ends with the view

    // The first element's width plus the layout spacing; 0 when that is not positive.
    float Pitch() const;
    float ContentX() const;
    void SetContentX(float x);
    void StopScrollRect();
    // The element index nearest the content's place, halves to even, kept to the elements.
    int NearestIndex(float pitch) const;
    void UpdateClosest(float pitch);
};

}  // namespace game

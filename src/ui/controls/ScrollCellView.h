#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One shown row of a recycling list; the list fills and places it, the pool keeps it between
// uses. ContentIndex and DataIndex are -1 while it is pooled.
class ScrollCellView : public engine::Component {
public:
    ~ScrollCellView() override;

    std::string TemplateId;  // the template address it was taken for, also its pool key
    int ContentIndex = -1;
    int DataIndex = -1;
    bool Active = false;

    engine::RectTransform* Rect() const;
    // Along the list's axis: its height for a vertical list, its width for a horizontal one.
    float SizeAlong(bool vertical) const;

    // True once filled and placed, false once returned.
    virtual void OnChangedVisibility(bool visible) = 0;
    // 0 while the cell's centre is at the viewport's start, 1 at its end.
    virtual void OnPositionChanged(float normalizedPosition) = 0;
};

}  // namespace game

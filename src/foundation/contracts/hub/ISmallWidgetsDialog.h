#pragma once

#include "engine/math/Vector3.h"
#include "foundation/contracts/hub/WidgetType.h"

namespace engine {
class Transform;
}

namespace game {

// The scene's small floating hint: one widget of a kind over a world object at a time.
class ISmallWidgetsDialog {
public:
    virtual ~ISmallWidgetsDialog() = default;
    // Shows the widget of `type` at `offset` from `target`; a type without a widget shows
    // nothing (logged).
    virtual void Open(engine::Transform& target, const engine::Vector3& offset,
                      WidgetType type) = 0;
    virtual void Close() = 0;
};

}  // namespace game

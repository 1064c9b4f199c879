#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"
#include "shop/ui/pagination/SwipeDirection.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

// Turns a press that moves over its object's area into swipe directions, once per press. A
// swipe counts past 250 px; it carries a horizontal direction only when it moved more sideways
// than up or down, so scrolling the shop over a pack row does not turn pages. The start of a
// drag goes on to the enclosing scroll view, which keeps scrolling.
class SwipeReader final : public engine::Component, public engine::IBeginDragHandler {
public:
    static constexpr float SWIPE_TRESHOLD = 250.0F;

    bool enableSwipeDetection = true;  // set in the template

    engine::Event<const std::vector<SwipeDirection>&> OnSwipe;

    static void Describe(engine::Schema<SwipeReader>& s);

    // [None] within the threshold of the start; else the sideways direction when it is the
    // larger movement, then the vertical one.
    static std::vector<SwipeDirection> Directions(engine::Vector2 start, engine::Vector2 position);

    void OnBeginDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool PointerIsOverArea(engine::Vector2 position) const;

    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Vector2 startSwipePosition_;
    bool swipped_ = false;
    bool reset_ = true;
};

}  // namespace game

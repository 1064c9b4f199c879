#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// Where a moving carousel tells its card that an item has moved on.
class CarouselAnimationEventsListener final : public engine::Component {
public:
    engine::Event<> OnCarouselItemMoved;

    static void Describe(engine::Schema<CarouselAnimationEventsListener>&) {}

    void OnItemMoved() { OnCarouselItemMoved.Raise(); }
};

}  // namespace game

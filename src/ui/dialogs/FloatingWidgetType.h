#pragma once

namespace game {

// The hub service points that carry a floating expanding widget.
enum class FloatingWidgetType {
    Merchant = 0,
    Mechanic = 1,
    RadioStation = 2,
    Scavenger = 3,
    Courier = 4,
    Enhancer = 5,
    Scientist = 6,
};

}  // namespace game

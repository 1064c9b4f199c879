#pragma once

namespace game {

// What a small floating hint shows, by its saved number.
enum class WidgetType {
    Universal = 0,
    Tool = 1,
    Bunker = 2,
    Garage = 3,
    KeyCard = 4,
    Car = 5,
    ExpeditionMap = 6,
    FixBridge = 7,
    TrainGates = 8,
    BunkerEntrance = 9,
};

}  // namespace game

#pragma once

namespace game {

// The expedition grid's cell record: the grid stores it without reading it. The expeditions
// subsystem gives it its placed chunk.
struct GridItem {
    int X = 0;
    int Z = 0;
};

}  // namespace game

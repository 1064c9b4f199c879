#pragma once

#include "config/records/ResourcePack.h"

namespace game {

// One requirement row of an objective: the pack, and whether the panel ticks it as met.
struct ObjectiveResourcePack {
    ResourcePack pack;
    bool showTick = false;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "hub/npcs/ScavengerNpc.h"

namespace engine {
class World;
}  // namespace engine

namespace game {
class ScavengersHugSequence;
}  // namespace game

namespace ashcamp {

// What a player watching the scavengers' place would note, one line each on the standard
// output:
//   scavengers: <figure> <Sitting|Running|Bike> at <x> <z>   (a scavenger takes a new state)
//   scavengers: hug over
class ScavengersTrace {
public:
    // Follows the scene's scavengers and their hug as they come.
    void AfterFrame(const engine::World& world);

private:
    struct Figure {
        engine::Ref<game::ScavengerNpc> npc;
        game::ScavengerState state;
    };

    void Look(const engine::World& world);

    // Frames between looks while none is followed: scenes without scavengers stay cheap.
    static constexpr int kFramesBetweenLooks = 60;

    std::vector<Figure> figures_;
    engine::ScopedSubscription hugOver_;
    int framesToLook_ = 0;
};

}  // namespace ashcamp

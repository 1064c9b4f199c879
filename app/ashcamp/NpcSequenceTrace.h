#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "hub/npcs/NpcSequenceElement.h"

namespace engine {
class World;
}  // namespace engine

namespace ashcamp {

// What a player watching the hub NPCs' scripts would note, one line on the standard output
// each time a step of a script takes a new state:
//   npc: <figure> <step> <NotActive|MovingToTarget|Idle|Scared|Completed> at <x> <z>
class NpcSequenceTrace {
public:
    // Follows the scene's script steps as they come.
    void AfterFrame(const engine::World& world);

private:
    struct Step {
        engine::Ref<game::NpcSequenceElement> element;
        game::NpcSequenceState state;
    };

    void Look(const engine::World& world);

    // Frames between looks while none is followed: scenes without scripts stay cheap.
    static constexpr int kFramesBetweenLooks = 60;

    std::vector<Step> steps_;
    int framesToLook_ = 0;
};

}  // namespace ashcamp

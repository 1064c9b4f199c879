#pragma once

namespace engine {
class Transform;
}

namespace game {

// A hub rescue encounter as the step to rescue its NPC sees it: the NPC it spawned.
class INpcRescueEncounter {
public:
    virtual ~INpcRescueEncounter() = default;
    // None until the encounter has spawned its NPC.
    virtual engine::Transform* NpcTransform() const = 0;
};

}  // namespace game

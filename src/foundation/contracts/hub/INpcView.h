#pragma once

namespace game {

class NpcConfig;

// A hub NPC's figure as the area that offers its rescue sees it.
class INpcView {
public:
    virtual ~INpcView() = default;
    virtual void StartLocomotionAnimation() = 0;
    virtual void Init(const NpcConfig& config) = 0;
};

}  // namespace game

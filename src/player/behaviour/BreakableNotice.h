#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "player/behaviour/HarvestTargets.h"

namespace game {

class Destructable;

// Flashes each breakable resource once when the player comes near it; one that left the area
// flashes again only after it has been noticed for longer than the cooldown.
class BreakableNotice {
public:
    static constexpr double kCooldownSeconds = 4.0;
    static constexpr float kFlashSeconds = 0.35F;

    // `around`: everything the search found near the player; `now`: scaled seconds.
    void Refresh(const DestructableList& around, int toolLevel, double now);

private:
    struct Noticed {
        engine::Ref<Destructable> resource;
        double time = 0.0;
    };

    std::vector<Noticed> noticed_;
};

}  // namespace game

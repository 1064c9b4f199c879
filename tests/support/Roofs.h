#pragma once

#include "world/IBuildingVisibilityService.h"

namespace test_support {

// Buildings by answer: whether the asked-about object and the player stand under a roof.
class Roofs final : public game::IBuildingVisibilityService {
public:
    void SetTargetTransform(engine::Transform&) override {}
    bool IsInBuilding(const engine::Transform&) override { return inside; }
    bool IsPlayerInBuilding() override { return playerInside; }
    bool inside = false;
    bool playerInside = false;
};

}  // namespace test_support

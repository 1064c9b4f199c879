#pragma once

#include "engine/render/Sprite.h"
#include "engine/schema/References.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"

namespace test_support {

// The timed side of a repairable building for tests that run no repair: none is held.
class IdleRepairableBuilding : public game::IRepairableBuilding {
public:
    const engine::AssetRef<engine::Sprite>& BuildingSprite() const override { return sprite; }
    bool IsRepairInProgress() const override { return false; }
    float ActionProgress() const override { return 0.0F; }
    int SecondsLeft() const override { return 0; }

    engine::AssetRef<engine::Sprite> sprite;
};

}  // namespace test_support

#pragma once

#include "foundation/contracts/world/IPlayerTeleport.h"

namespace test_support {

// A teleport nobody asks for in the test; a request is counted and moves no one.
class NoTeleport : public game::IPlayerTeleport {
public:
    void Teleport(game::MapLocation, engine::Transform&) override { ++requests; }
    engine::Event<>& OnTeleport() override { return teleported; }

    engine::Event<> teleported;
    int requests = 0;
};

}  // namespace test_support

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The space an agent needs on one grid node: an upright box standing on the node, turned
// with the grid.
struct CellVolume {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
};

// Answers whether anything on the given layers (a 32-bit layer mask) fills a node's volume.
// The grid asks it about the nodes it scans, first about what lies near a block of them;
// physics colliders answer in the game, a script in tests.
class IWalkabilityProbe {
public:
    virtual ~IWalkabilityProbe() = default;
    virtual bool IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const = 0;
    // The world bounds of everything on the layers that may reach into the box (world axes),
    // so a scan asks only about the nodes one of them meets; none when the probe cannot
    // tell, and then every node is asked.
    virtual std::optional<std::vector<Bounds>> BoundsWithin(const Bounds& /*box*/,
                                                            std::uint32_t /*layerMask*/) const {
        return std::nullopt;
    }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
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

// What may block the nodes of one block of a grid, found once for the block.
class INearbyObstacles {
public:
    virtual ~INearbyObstacles() = default;
    // The world bounds of everything found; a node's volume whose box meets none is open.
    virtual const std::vector<Bounds>& Found() const = 0;
    // The probe's answer for a volume of the block.
    virtual bool IsBlocked(const CellVolume& volume) const = 0;
};

// Answers whether anything on the given layers (a 32-bit layer mask) fills a node's volume.
// The grid asks it about the nodes it scans, first about what lies near a block of them;
// physics colliders answer in the game, a script in tests.
class IWalkabilityProbe {
public:
    virtual ~IWalkabilityProbe() = default;
    virtual bool IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const = 0;
    // What on the layers may reach into the box (world axes), to answer for the volumes inside
    // it, all of those half extents and that turn; none when the probe cannot tell, and then
    // every node is asked of IsBlocked.
    virtual std::unique_ptr<INearbyObstacles> Near(const Bounds& /*box*/,
                                                   const Vector3& /*halfExtents*/,
                                                   const Quaternion& /*rotation*/,
                                                   std::uint32_t /*layerMask*/) const {
        return nullptr;
    }
};

}  // namespace engine

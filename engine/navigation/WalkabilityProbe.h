#pragma once

#include <cstdint>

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
// The grid asks it for every node it scans; physics colliders answer in the game, a script
// in tests.
class IWalkabilityProbe {
public:
    virtual ~IWalkabilityProbe() = default;
    virtual bool IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const = 0;
};

}  // namespace engine

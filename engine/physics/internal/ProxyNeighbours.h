#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/IndexedPairCache.h"

namespace engine::physics_detail {

// Gives the callback every proxy whose broadphase volume meets min..max, as the broadphase's
// own box query would, the proxy itself perhaps among them, and returns true; or returns false
// untouched when the proxy's own volume does not hold the box (its body moved after the volume
// was set). The broadphase pairs two proxies whose volumes meet as soon as one of them grows, so
// when the proxy's volume holds the box they are all among its pairs and refused overlaps.
bool VisitMeeting(IndexedPairCache& pairs, btBroadphaseProxy& proxy, const btVector3& min,
                  const btVector3& max, btBroadphaseAabbCallback& callback);

}  // namespace engine::physics_detail

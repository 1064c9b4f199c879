#pragma once

namespace game {

class ResourceBehaviour;

// A rule on a resource's object that may take over a harvest hit before it is applied.
class ICustomOnHitResource {
public:
    virtual ~ICustomOnHitResource() = default;
    virtual bool CanHit() const = 0;
    // True when it consumed the hit: no damage and no too-low-level hint follow.
    virtual bool TryOnHit(ResourceBehaviour& resourceBehaviour) = 0;
};

}  // namespace game

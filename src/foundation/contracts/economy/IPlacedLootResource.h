#pragma once

#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// A resource placed in a scene to be picked up once, as the world's lookups see it.
class IPlacedLootResource {
public:
    virtual ~IPlacedLootResource() = default;
    // Run once by the chunk that holds it.
    virtual void Init() = 0;
    // Empty when the placed object names no resource.
    virtual std::string GrantedResourceKey() const = 0;
    virtual engine::Transform& PlacedTransform() = 0;
};

}  // namespace game

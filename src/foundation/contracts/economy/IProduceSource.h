#pragma once

#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// A building that produces resources, as the world's guidance finds it under a chunk.
class IProduceSource {
public:
    virtual ~IProduceSource() = default;
    // Whether its produce list holds a resource of the key (ordinal text).
    virtual bool Produces(const std::string& resourceKey) const = 0;
    virtual engine::Transform& ProduceTransform() = 0;
};

}  // namespace game

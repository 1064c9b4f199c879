#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// A trader standing in a scene, as the world's guidance finds it under a chunk.
class IWorldTrader {
public:
    virtual ~IWorldTrader() = default;
    virtual engine::Transform& TraderTransform() = 0;
};

}  // namespace game

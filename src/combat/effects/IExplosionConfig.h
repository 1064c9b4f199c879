#pragma once

namespace game {

// The shape of an explosion, as weapons and enemies configure it.
class IExplosionConfig {
public:
    virtual ~IExplosionConfig() = default;

    virtual float Radius() const = 0;
    virtual float LifeTime() const = 0;
    virtual float KnockbackForce() const = 0;
};

}  // namespace game

#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IDamageable;

// A pooled explosion. Activate places it and keeps what it was started with, for the combat
// code that runs it and for the checks of those who start it.
class Explosion : public engine::Component {
public:
    struct Activation {
        float radius = 0.0F;
        float lifeTime = 0.0F;
        float knockbackForce = 0.0F;
        IDamageable* owner = nullptr;
        engine::Vector3 position = engine::Vector3::zero;
        int damage = 0;

        friend bool operator==(const Activation&, const Activation&) = default;
    };

    static void Describe(engine::Schema<Explosion>&) {}

    void Activate(float radius, float lifeTime, float knockbackForce, IDamageable* owner,
                  engine::Vector3 position, int damage);
    const Activation& LastActivation() const { return activation_; }

private:
    Activation activation_;
};

}  // namespace game

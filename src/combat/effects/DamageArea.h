#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IDamageable;

// A pooled lingering damage zone. Activate places it and keeps what it was started with, for
// the combat code that runs it and for the checks of those who start it.
class DamageArea : public engine::Component {
public:
    struct Activation {
        IDamageable* owner = nullptr;
        engine::Vector3 position = engine::Vector3::zero;
        float radius = 0.0F;
        float lifeTime = 0.0F;
        float interval = 0.0F;
        int damage = 0;

        friend bool operator==(const Activation&, const Activation&) = default;
    };

    static void Describe(engine::Schema<DamageArea>&) {}

    void Activate(IDamageable* owner, engine::Vector3 position, float radius, float lifeTime,
                  float interval, int damage);
    const Activation& LastActivation() const { return activation_; }

private:
    Activation activation_;
};

}  // namespace game

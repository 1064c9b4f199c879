#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IDamageEffectAreaPool;

// The marking of a damage zone on the ground. At the end of its lifetime it goes back to the
// pool it came from, or, made without one, is only hidden.
class DamageEffectArea : public engine::Component {
public:
    static void Describe(engine::Schema<DamageEffectArea>&) {}

    void SetPool(IDamageEffectAreaPool* pool) { pool_ = pool; }
    void EndLifetime();

private:
    IDamageEffectAreaPool* pool_ = nullptr;
};

}  // namespace game

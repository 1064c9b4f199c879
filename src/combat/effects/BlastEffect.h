#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace game {

// The particle effect of a blast on its template: scaled to the blast's size, and given one
// and a half times its longest particle system's duration before the blast goes back to its
// pool, so its tail fades in view.
struct BlastEffect {
    static constexpr double kStayFactor = 1.5;

    engine::Ref<engine::Transform> effect;

    static void Describe(engine::Schema<BlastEffect>& s);
    // Plays the effect from its start; nothing without an effect.
    void Play() const;
    // Uniform scale size / ratio first (a ratio of 0 keeps the scale).
    void PlayAt(float size, float ratio) const;
    // 0 without an effect or particle systems.
    double StaySeconds() const;
};

}  // namespace game

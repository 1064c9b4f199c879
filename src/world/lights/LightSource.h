#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// One light that its owner switches on and off, following a target. The darkness it cuts
// into is not built yet, so for now it only keeps whether it is lit, what it follows and its
// size. It lights with its object and goes out with it.
class LightSource final : public engine::Component {
public:
    static constexpr float kDefaultRadius = 1.0F;

    float radius = kDefaultRadius;

    static void Describe(engine::Schema<LightSource>& s) {
        s.Field("radius", &LightSource::radius);
    }

    // Ignored while lit, so a second request does not restart a light that is on.
    void Enable(engine::Transform* target);
    void Enable() { lit_ = true; }
    void Disable() { lit_ = false; }
    bool Lit() const { return lit_; }
    // What the light follows; its own object when none was given.
    engine::Transform* Target() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Disable(); }

private:
    bool lit_ = false;
    engine::Ref<engine::Transform> target_;
};

}  // namespace game

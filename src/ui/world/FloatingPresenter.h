#pragma once

#include <functional>
#include <limits>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

// A pooled floating element of the world dialog: shown at full opacity for its hold time,
// faded out, then deactivated, after which its on-hidden callback runs once. Runs on scaled
// time, so a paused game keeps it on screen.
class FloatingPresenter : public engine::Component {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    float Alpha() const { return alpha_; }
    engine::Vector3 Position() const { return position_; }
    bool Fading() const { return fadeLeft_ >= 0.0F; }
    // Starts the fade now; nothing while already fading.
    void EndLifetime();

protected:
    void Begin(float holdSeconds, float fadeSeconds, std::function<void()> onHidden);
    void SetPosition(const engine::Vector3& position) { position_ = position; }

    void Update() override;
    void OnDisable() override;

private:
    float holdLeft_ = 0.0F;
    float fadeSeconds_ = 0.0F;
    float fadeLeft_ = -1.0F;
    float alpha_ = 1.0F;
    engine::Vector3 position_;
    std::function<void()> onHidden_;
};

}  // namespace game

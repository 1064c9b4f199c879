#pragma once

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// A text floating over a world object for a moment: it faces the camera, grows, drifts up,
// fades and deactivates itself, which hands it back to its pool. Runs on game time.
class FloatingTextInfo : public engine::Component, public IPoolable {
public:
    static constexpr float kUseDuration = -1.0F;
    static constexpr float kSpreadX = 0.6F;
    static constexpr float kStartHeight = 1.8F;
    static constexpr float kRise = 1.2F;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float duration = 0.6F;

    static void Describe(engine::Schema<FloatingTextInfo>& s);

    // An overrideLifetime of kUseDuration means `duration`; no attach object means the origin.
    void Init(std::string text, const engine::Transform* attachToObject,
              float overrideLifetime = kUseDuration);
    void RotateToCamera();

    const std::string& Text() const { return text_; }
    float Alpha() const { return alpha_; }
    float Lifetime() const { return lifetime_; }

protected:
    virtual void Animate(float lifetime);
    virtual engine::Vector3 AnimationMoveOffset() const;
    virtual engine::Vector3 StartOffset() const;

    void SetAlpha(float alpha);
    engine::Tween FadeTo(float end, float seconds);
    // The text deactivates when the sequence ends.
    void HideWhenDone(engine::Sequence& sequence);
    // Stops the running animations of this text where they are.
    void StopAnimations();
    void OnDestroy() override;

private:
    std::string text_;
    float alpha_ = 1.0F;
    float lifetime_ = 0.0F;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "ui/controls/ProgressBar.h"

namespace game {

// What ShowHealthbar is asked to show.
struct HealthbarRequest {
    engine::Vector3 offset;
    engine::Color mainColor = engine::Color::white;
    engine::Color secondaryColor = engine::Color::white;
    bool followTarget = true;
    bool constantLifetime = false;
    std::function<void()> onHide;
};

// A health bar over a health source: the main bar shows the current health, the ghost bar
// behind it trails as its template animates it. It stays `lifetime` seconds after the last
// change, then fades; a constant bar stays until told to go, or until its source is at 0.
class FloatingHealthbar : public engine::Component, public IPoolable {
public:
    static constexpr float kTimedLifetime = 2.0F;
    static constexpr float kFadeSeconds = 0.2F;
    static constexpr float kEmptyEndDelay = 0.5F;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ProgressBar> healthbar;
    engine::Ref<ProgressBar> healthbarGhost;
    float lifetime = kTimedLifetime;
    engine::Ref<engine::Image> mainBarImage;
    engine::Ref<engine::Image> ghostBarImage;
    engine::Ref<engine::Text> healthText;

    static void Describe(engine::Schema<FloatingHealthbar>& s);

    void Setup(IActorHealth& source, HealthbarRequest request);
    void UpdateHealth();
    void UpdatePosition();
    void UpdateRotation();
    void RefreshLifetime();
    // Fades out now, whatever the lifetime.
    void EndLifetime();
    void Disable();

    std::int32_t ShownHealth() const { return shownHealth_; }
    // The health before the last change.
    std::int32_t TrailingHealth() const { return trailingHealth_; }
    std::int32_t ShownMaxHealth() const { return shownMaxHealth_; }
    float ShownFraction() const { return fraction_; }
    engine::Color MainColor() const { return mainColor_; }
    engine::Color SecondaryColor() const { return secondaryColor_; }
    bool ConstantLifetime() const { return constantLifetime_; }
    bool Fading() const { return hideTween_.IsActive(); }
    float Alpha() const { return alpha_; }
    // The source it shows, or nullptr once that is gone.
    IActorHealth* Source() const { return source_.Get(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // current / maximum; 0 for a source without a maximum.
    float FractionOf(const IActorHealth& source) const;
    void SetAlpha(float alpha);

    engine::Ref<IActorHealth> source_;
    engine::ScopedSubscription healthChanged_;
    engine::Vector3 offset_;
    bool followParent_ = false;
    bool constantLifetime_ = false;
    float lifetimeTimer_ = 0.0F;
    float alpha_ = 1.0F;
    engine::Tween hideTween_;
    engine::RoutineHandle emptyEnd_;
    std::function<void()> onHide_;
    engine::Color mainColor_;
    engine::Color secondaryColor_;
    std::int32_t shownHealth_ = 0;
    std::int32_t trailingHealth_ = 0;
    std::int32_t shownMaxHealth_ = 0;
    float fraction_ = 0.0F;
};

}  // namespace game

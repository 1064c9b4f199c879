#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "ui/world/FloatingPresenter.h"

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

// A health bar over a health source: the main bar shows the current health, the trailing
// bar the health before the last change. A timed bar hides itself a while after it was shown.
class FloatingHealthbar : public FloatingPresenter {
public:
    static constexpr float kTimedLifetime = 3.0F;
    static constexpr float kFadeSeconds = 0.2F;

    void Show(IActorHealth& source, HealthbarRequest request);

    std::int32_t ShownHealth() const { return shownHealth_; }
    std::int32_t TrailingHealth() const { return trailingHealth_; }
    std::int32_t ShownMaxHealth() const { return shownMaxHealth_; }
    engine::Color MainColor() const { return mainColor_; }
    engine::Color SecondaryColor() const { return secondaryColor_; }
    bool ConstantLifetime() const { return constantLifetime_; }
    // The source it shows, or nullptr once that is gone.
    IActorHealth* Source() const { return source_.Get(); }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Refresh();
    void Place();

    engine::Ref<IActorHealth> source_;
    engine::ScopedSubscription healthChanged_;
    engine::Vector3 offset_;
    bool followTarget_ = true;
    bool constantLifetime_ = false;
    engine::Color mainColor_;
    engine::Color secondaryColor_;
    std::int32_t shownHealth_ = 0;
    std::int32_t trailingHealth_ = 0;
    std::int32_t shownMaxHealth_ = 0;
};

}  // namespace game

/*
 * Runs an element through its hold and fade, then deactivates it, and OnDisable reports the end. A
 * negative fadeLeft_ marks the hold, so Begin has to reset it before an element is reused.
 */
#include "ui/world/FloatingPresenter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void FloatingPresenter::Begin(float holdSeconds, float fadeSeconds,
                              std::function<void()> onHidden) {
    holdLeft_ = holdSeconds;
    fadeSeconds_ = fadeSeconds;
    fadeLeft_ = -1.0F;
    alpha_ = 1.0F;
    onHidden_ = std::move(onHidden);
}

void FloatingPresenter::EndLifetime() {
    if (!Fading()) {
        holdLeft_ = 0.0F;
        fadeLeft_ = fadeSeconds_;
    }
}

void FloatingPresenter::Update() {
    const float dt = engine::Time::DeltaTime();
    if (!Fading()) {
        // An infinite hold stays infinite here, so only EndLifetime can start its fade.
        holdLeft_ -= dt;
        if (holdLeft_ > 0.0F) {
            return;
        }
        fadeLeft_ = fadeSeconds_;
        return;
    }
    fadeLeft_ -= dt;
    // With a 0.5 s fade and 0.2 s left alpha is 0.4; a zero fade skips the division.
    alpha_ = fadeSeconds_ > 0.0F ? std::max(fadeLeft_, 0.0F) / fadeSeconds_ : 0.0F;
    if (fadeLeft_ <= 0.0F) {
        gameObject()->SetActive(false);
    }
}

void FloatingPresenter::OnDisable() {
    // Taken: a callback may show this presenter again at once.
    if (auto onHidden = std::exchange(onHidden_, nullptr)) {
        onHidden();
    }
}

}  // namespace game

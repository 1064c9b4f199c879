/*
 * Shows how near a target is, as a number and as a row of bars. SetText turns a distance and its
 * range into the text and a nearness from 0 to 1, then hands the nearness to SetProgressbar. The
 * lit state of a bar is its object's active flag, so no second copy of it is held here. The pool
 * comes in through injection and is needed only when Hide gives the widget back.
 */
#include "world/MetalDetectorWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/pools/IUiPool.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kPunch = 0.2F;
constexpr float kPunchSeconds = 0.2F;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0F;

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

void MetalDetectorWidget::Describe(engine::Schema<MetalDetectorWidget>& s) {
    s.Field("distanceText", &MetalDetectorWidget::distanceText);
    s.Field("bars", &MetalDetectorWidget::bars);
    s.Field("target", &MetalDetectorWidget::target);
}

void MetalDetectorWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MetalDetectorWidget::ConstructMetalDetector);
}

void MetalDetectorWidget::ConstructMetalDetector(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

void MetalDetectorWidget::SetText(float distance, float maxDistance) {
    // A distance that is not a number reads as too far rather than lighting the gauge.
    const bool tooFar = !(distance < maxDistance);
    if (engine::Text* text = distanceText.Get()) {
        text->SetText(tooFar ? std::string(kTooFar) : OneDecimal(distance));
    }
    if (tooFar) {
        SetProgressbar(0.0F);
        return;
    }
    // Nearness is the unused share of the range: 5 out of 20 gives 1 - 0.25 = 0.75. The clamp
    // keeps a negative distance from raising it above 1.
    SetProgressbar(1.0F - std::clamp(distance / maxDistance, 0.0F, 1.0F));
}

void MetalDetectorWidget::SetProgressbar(float normalizedValue) {
    const auto count = static_cast<float>(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        engine::Image* bar = bars[i].Get();
        if (bar == nullptr) {
            continue;
        }
        engine::GameObject* object = bar->gameObject();
        // With four bars the thresholds are 0, 0.25, 0.5 and 0.75, so a nearness of 0.6 lights
        // bars 0 to 2. An empty row never reaches this division.
        const bool lit = normalizedValue >= static_cast<float>(i) / count;
        // Must be read before SetActive below changes the flag, or a newly lit bar could not be
        // told from one that was already lit.
        const bool lightsUp = lit && !object->ActiveSelf();
        object->SetActive(lit);
        if (lightsUp) {
            engine::Transform& shape = *object->transform();
            // Stops any tween still running on this transform, so two punches never drive the same
            // scale together.
            engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&shape));
            engine::DoPunchScale(shape, {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato,
                                 kPunchElasticity);
        }
    }
}

void MetalDetectorWidget::Hide() {
    if (uiPool_ == nullptr) {
        engine::log::Error("[MetalDetectorWidget] " + gameObject()->Name() +
                           " has no widget pool to go back to; it is switched off");
        gameObject()->SetActive(false);
        return;
    }
    uiPool_->Put(this);
}

}  // namespace game

/*
 * Drives shader floats from the parent controller's elapsed time. OnEnable finds the controller
 * and renderer, lists this component among the controller's modules and subscribes to restarts;
 * Update then writes the current values into the property block and applies it. Restart, Stop and
 * destruction all go through Reset.
 */
#include "audiofx/vfx/ShaderAnimation.h"

#include <algorithm>

#include "audiofx/vfx/ParticleController.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ShaderProperty::Describe(engine::Schema<ShaderProperty>& s) {
    s.Field("property", &ShaderProperty::property);
    s.Field("animationCurve", &ShaderProperty::animationCurve);
    s.Field("startValue", &ShaderProperty::startValue);
    s.Field("endValue", &ShaderProperty::endValue);
    s.Field("length", &ShaderProperty::length);
    s.Field("delay", &ShaderProperty::delay);
    s.Field("selected", &ShaderProperty::selected);
}

void ShaderAnimation::Describe(engine::Schema<ShaderAnimation>& s) {
    s.Field("shaderProperties", &ShaderAnimation::shaderProperties);
}

void ShaderAnimation::OnEnable() {
    auto* controller = GetComponentInParent<ParticleController>(true);
    if (controller == nullptr) {
        return;
    }
    particleController_ = controller;
    engine::ParticleSystem* system = controller->ParticleSystem();
    particleSystem_ = system;
    renderer_ = system != nullptr ? system->GetComponent<engine::Renderer>() : nullptr;
    auto& modules = controller->ParticleModules();
    // Enabling can happen many times while the entry is taken out only in OnDestroy, so without
    // this check the module would be listed again each time.
    const bool listed = std::any_of(
        modules.begin(), modules.end(),
        [this](const engine::Ref<IParticleModule>& module) { return module.Get() == this; });
    if (!listed) {
        modules.emplace_back(this);
    }
    if (controller->IsPlaying() && system != nullptr) {
        system->Play();
    }
    restart_ = engine::ScopedSubscription(controller->Restart.OnValueSet,
                                          [this](const bool&) { Reset(); });
}

void ShaderAnimation::Update() {
    const ParticleController* controller = particleController_.Get();
    const engine::ParticleSystem* system = particleSystem_.Get();
    if (controller == nullptr || system == nullptr || !system->IsPlaying()) {
        return;
    }
    const float t = controller->timeLapsed;
    for (ShaderProperty& entry : shaderProperties) {
        // Written as a negated comparison so that zero, negative and NaN lengths are all skipped
        // before the division by length.
        if (!entry.selected || !(entry.length > 0.0f)) {
            continue;
        }
        // True on the entry's first run and whenever its property name changes. Reset empties the
        // block, so a value written under the old name does not linger.
        if (entry.property != entry.cachedProperty) {
            Reset();
            entry.cachedProperty = entry.property;
        }
        // Both ends of the window count. Outside it nothing is written, so after the window the
        // block keeps the last value until a reset.
        if (t < entry.delay || t > entry.delay + entry.length) {
            continue;
        }
        // With delay 0.5 and length 2, a time of 1.5 evaluates the curve at 0.5; if that gives
        // 0.25, start 0 and end 4 yield 1. The clamp keeps a curve that overshoots 0 to 1 from
        // leaving the range between start and end.
        const float k = entry.animationCurve.Evaluate((t - entry.delay) / entry.length);
        const float value =
            entry.startValue + (entry.endValue - entry.startValue) * std::clamp(k, 0.0f, 1.0f);
        propertyBlock_.SetFloat(entry.property, value);
        Apply();
    }
}

void ShaderAnimation::Stop() {
    Reset();
}

void ShaderAnimation::OnDestroy() {
    // The controller may be destroyed first, in which case there is no list to leave.
    if (ParticleController* controller = particleController_.Get()) {
        auto& modules = controller->ParticleModules();
        std::erase_if(modules, [this](const engine::Ref<IParticleModule>& module) {
            return module.Get() == this;
        });
    }
    Reset();
}

void ShaderAnimation::Reset() {
    if (renderer_.Get() == nullptr) {
        return;
    }
    for (const ShaderProperty& entry : shaderProperties) {
        if (!entry.property.empty()) {
            propertyBlock_.SetFloat(entry.property, entry.startValue);
        }
    }
    Apply();
    // The empty block replaces the start values just applied, so no override remains on the
    // renderer.
    propertyBlock_ = {};
    Apply();
}

void ShaderAnimation::Apply() {
    if (engine::Renderer* renderer = renderer_.Get()) {
        renderer->SetPropertyBlock(propertyBlock_);
    }
}

}  // namespace game

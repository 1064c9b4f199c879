#pragma once

#include <string>
#include <vector>

#include "audiofx/vfx/IParticleModule.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyValues.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ParticleController;

// One animated shader float: from start to end value along the curve, within its window of
// the effect's time.
struct ShaderProperty {
    std::string property;
    std::string cachedProperty;
    engine::AnimationCurve animationCurve;
    float startValue = 0.0f;
    float endValue = 0.0f;
    float length = 0.0f;
    float delay = 0.0f;
    bool selected = false;

    static void Describe(engine::Schema<ShaderProperty>& s);
};

// Animates shader floats of its effect's renderer over the effect's elapsed time, through a
// property block of the renderer's own; each restart and end of play puts the material's own
// values back. Without a particle controller above it, it does nothing.
class ShaderAnimation : public engine::Component, public IParticleModule {
public:
    std::vector<ShaderProperty> shaderProperties;

    static void Describe(engine::Schema<ShaderAnimation>& s);

    void Stop() override;
    const engine::MaterialPropertyBlock& PropertyBlock() const { return propertyBlock_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void Apply();

    engine::MaterialPropertyBlock propertyBlock_;
    engine::Ref<ParticleController> particleController_;
    engine::Ref<engine::Renderer> renderer_;
    engine::Ref<engine::ParticleSystem> particleSystem_;
    engine::ScopedSubscription restart_;
};

}  // namespace game

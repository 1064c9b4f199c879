#pragma once

#include <memory>
#include <vector>

#include "config/records/LightConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/AnimationArgs.h"
#include "foundation/utils/TweenGroup.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IConfigsService;
class ILightService;
class LightCutout;
class ISceneService;

enum class LightType { Spotlight = 0, Pulse = 1, Flash = 2, Custom = 3 };

// One light in the dark: while on, it holds a cutout of the darkness and shows it the way of its
// kind (a steady spotlight, a looping pulse, a one-shot flash). It asks for the cutout when it is
// switched on or, with `autoEnable`, when darkness comes on, and lets it go when darkness or the
// light goes off. It lights with its object and goes out with it.
class LightSource final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kDefaultRadius = 1.0F;

    // Set in the scene or template.
    LightType lightType = LightType::Spotlight;
    bool autoEnable = false;
    // A flash that stays lit until switched off.
    bool manualFlash = false;
    // A round cutout instead of the ground ellipse.
    bool orthographic = false;
    float radius = kDefaultRadius;
    float alpha = 1.0F;
    float softness = 1.0F;
    float fadeOutDuration = 0.0F;
    engine::Vector3 offset;
    engine::Vector2 inScaleValues;
    engine::Vector2 outScaleValues;
    engine::Vector2 inAlphaValues;
    engine::Vector2 outAlphaValues;
    AnimationArgs inScaleArgs;
    AnimationArgs outScaleArgs;
    AnimationArgs inAlphaArgs;
    AnimationArgs outAlphaArgs;
    // The cutout's sprite; empty takes the light configuration's.
    SpriteAddress customSprite;

    static void Describe(engine::Schema<LightSource>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Lights sit on objects that are also built where the darkness is missing; there the first
    // one bound of each is used, and without a light service the light never shows.
    void Construct(std::vector<ILightService*> lightServices,
                   std::vector<ISceneService*> sceneServices,
                   std::vector<IConfigsService*> configsServices);

    // Ignored while lit, so a second request does not restart a light that is on.
    void Enable(engine::Transform* target);
    void Enable();
    void Disable();
    void HandleLightState(bool value);
    bool Lit() const { return isActive_; }
    // What the light follows; its own object when none was given.
    engine::Transform* Target() const;
    // The cutout held, if it still exists.
    LightCutout* Cutout() const;
    // As a flat offset: the depth becomes 0.
    void SetOffset(const engine::Vector2& flat) { offset = {flat.x, flat.y, 0.0F}; }

protected:
    void OnEnable() override;
    void OnDisable() override { Disable(); }
    void OnDestroy() override;

private:
    // A held reference counts even once its cutout is gone.
    bool HoldsCutout() const { return lightCutout_.Key() != 0; }
    bool TryAddLight(bool single);
    void RemoveLight();
    void HandleType(bool enable);
    void HandleSpotlight(bool enable);
    void HandlePulse(bool enable);
    void HandleFlash(bool enable);
    void DressCutout();
    void UnSubscribe();

    bool isActive_ = false;
    engine::Ref<engine::Transform> target_;
    engine::Ref<LightCutout> lightCutout_;
    TweenGroup tweenGroup_;
    std::shared_ptr<const LightConfig> config_;
    ILightService* lightService_ = nullptr;
    bool missingConfigLogged_ = false;
    engine::ScopedSubscription toggled_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class AnimationEvents;
class CombatWeaponView;
class IAssets;

// The weapon model itself: muzzle effect, moving slide, magazine swap, physics when dropped
// and the weapon shader on its renderers. Every part may be missing; each operation checks.
class CombatWeaponVisual final : public engine::Component, public engine::IInjectable {
public:
    static constexpr int kCarriedLayer = 12;
    static constexpr int kDroppedLayer = 6;
    static constexpr int kRenderQueue = 2002;
    static constexpr float kClipLifetime = 5.0F;
    static constexpr const char* kPreviewShader = "LightGradientSurf";
    static constexpr const char* kCarriedShader = "LightGradientSurf_Siluette";

    // The model's own collider, found at Init like its body.
    engine::Ref<engine::Collider> physicsCollider;
    engine::Ref<engine::ParticleSystem> attackVfx;
    engine::Ref<engine::Transform> slideTransform;
    engine::Ref<engine::GameObject> attachedMagObject;
    engine::AssetRef<engine::Template> clipPrefab;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;

    engine::Event<> OnShoot;
    engine::Event<> OnReload;
    engine::Event<> OnResetSlide;
    // Every animation event of the character that carries this model, passed on to the
    // model's other parts.
    engine::Event<const std::string&> OnAnimationEvent;

    static void Describe(engine::Schema<CombatWeaponVisual>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAssets& assets);
    // Completes its shader swap later, once each load is in; a destroyed model drops the rest.
    void Init(CombatWeaponView& view, AnimationEvents* events, bool isPreview);
    // None when the catalog has no such shader.
    engine::Task<std::shared_ptr<engine::Shader>> GetShader(bool isPreview);

    void AnimationEvent(const std::string& eventName);
    void ReleaseMag();
    void CreateMag();
    void UpdateSlide();
    void ResetSlide();
    void PlayShootVfx();
    void Drop();
    void ResetToPlayer();

protected:
    void OnDestroy() override { animationEvent_.Reset(); }

private:
    engine::Rigidbody* Body() const;

    IAssets* assets_ = nullptr;
    engine::Ref<CombatWeaponView> combatWeaponView_;
    engine::ScopedSubscription animationEvent_;
};

}  // namespace game

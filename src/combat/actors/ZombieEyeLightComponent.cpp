/*
 * Gives each eye of a zombie a light cutout and sets how bright it looks from the camera. Setup
 * places the eyes from the skin's variation, then applies the light service's current state; later
 * toggles and the owner's death reach the same HandleLightState. That method fills lightSources_,
 * whose slots match the indices of eyes. On each fixed update ProcessEyeLight works out one alpha
 * from line of sight and facing, and SetAlpha gives it to the cutouts held.
 */
#include "combat/actors/ZombieEyeLightComponent.h"

#include <algorithm>

#include "combat/actors/IActorSkin.h"
#include "config/records/EnemyVariation.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/world/ILightCutout.h"
#include "foundation/contracts/world/ILightService.h"

namespace game {

void ZombieEyeLightComponent::Describe(engine::Schema<ZombieEyeLightComponent>& s) {
    s.Field("eyes", &ZombieEyeLightComponent::eyes);
    s.Field("glowEyes", &ZombieEyeLightComponent::glowEyes);
    s.Field("eyeMask", &ZombieEyeLightComponent::eyeMask);
    s.Field("customLight", &ZombieEyeLightComponent::customLight);
}

void ZombieEyeLightComponent::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieEyeLightComponent::ConstructEyes);
}

// Taking a list lets injection succeed with no service bound; the pointer then stays null and the
// other methods test for it. With several services the first is used.
void ZombieEyeLightComponent::ConstructEyes(std::vector<ILightService*> lightServices) {
    lightService_ = lightServices.empty() ? nullptr : lightServices.front();
}

void ZombieEyeLightComponent::Awake() {
    actorHealth_ = GetComponent<IActorHealth>();
    actorSkin_ = GetComponent<IActorSkin>();
}

void ZombieEyeLightComponent::OnEnable() {
    if (actorHealth_ != nullptr) {
        death_ = engine::ScopedSubscription(
            actorHealth_->OnDeath(),
            [this](ActorView*, const DamageArgs&) { HandleLightState(false); });
    }
    if (lightService_ != nullptr) {
        toggled_ = engine::ScopedSubscription(lightService_->OnToggle(),
                                              [this](bool value) { HandleLightState(value); });
    }
}

void ZombieEyeLightComponent::OnDisable() {
    death_.Reset();
    toggled_.Reset();
}

// The skin's variation is read here and not in Awake, which gives other components time to set it.
void ZombieEyeLightComponent::Start() {
    Setup();
}

void ZombieEyeLightComponent::Setup() {
    const EnemyVariation* variation = actorSkin_ != nullptr ? actorSkin_->Variation() : nullptr;
    if (variation != nullptr && !variation->eyeLocalPosition.empty()) {
        // The shorter list decides: 2 eyes with 1 position move the first eye and leave the second
        // where the template put it.
        const std::size_t placed = std::min(eyes.size(), variation->eyeLocalPosition.size());
        for (std::size_t i = 0; i < placed; ++i) {
            if (engine::Transform* eye = eyes[i].Get()) {
                eye->SetLocalPosition(variation->eyeLocalPosition[i]);
            }
        }
    }
    if (lightService_ != nullptr) {
        // The subscription reports toggles, so a state already on at this point has to be applied
        // by hand.
        HandleLightState(lightService_->IsActive());
    }
}

void ZombieEyeLightComponent::HandleLightState(bool value) {
    // Switching off hides the glow particles and disables the cutouts but keeps their slots; the
    // next switch to on replaces the list.
    if (!value) {
        for (const engine::Ref<engine::ParticleSystem>& glow : glowEyes) {
            if (glow) {
                glow->gameObject()->SetActive(false);
            }
        }
        for (const engine::Ref<ILightCutout>& cutout : lightSources_) {
            if (ILightCutout* held = cutout.Get()) {
                held->Disable(0.0F);
            }
        }
        return;
    }
    const EnemyVariation* variation = actorSkin_ != nullptr ? actorSkin_->Variation() : nullptr;
    const std::vector<engine::Vector3>* scales =
        variation != nullptr && !variation->eyeScale.empty() ? &variation->eyeScale : nullptr;
    // An empty list means that the look sets nothing and is not short. A filled one is short when
    // it has fewer entries than eyes, such as 1 scale for 2 eyes.
    const bool shortLists =
        variation != nullptr && ((!variation->eyeLocalPosition.empty() &&
                                  variation->eyeLocalPosition.size() < eyes.size()) ||
                                 (scales != nullptr && scales->size() < eyes.size()));
    if (shortLists && !shortListLogged_) {
        // Logged once per component, or each toggle would repeat the warning.
        shortListLogged_ = true;
        engine::log::Warning("[ZombieEyeLightComponent] " + gameObject()->Name() + ": look \"" +
                             variation->variationName +
                             "\" lists fewer eye positions or scales than eyes; the rest keep "
                             "their own");
    }
    // Sized to the eyes up front so that indices stay aligned: if the second of three eyes gets no
    // light, the slots are held, empty, held.
    lightSources_.assign(eyes.size(), {});
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        engine::Transform* eye = eyes[i].Get();
        ILightCutout* cutout = nullptr;
        if (eye == nullptr || lightService_ == nullptr || !lightService_->TryAddLight(cutout)) {
            continue;
        }
        lightSources_[i] = cutout;
        cutout->SetTarget(*eye);
        cutout->SetOffset({});
        cutout->SetImage(customLight);
        // Eyes past the end of the scale list keep the cutout's own scale.
        if (scales != nullptr && i < scales->size()) {
            cutout->CutoutObject().transform()->SetLocalScale((*scales)[i]);
        }
    }
    for (const engine::Ref<engine::ParticleSystem>& glow : glowEyes) {
        if (glow) {
            glow->gameObject()->SetActive(true);
        }
    }
}

float ZombieEyeLightComponent::EyeAlpha(const engine::Vector3& position,
                                        const engine::Vector3& forward,
                                        const engine::Vector3& camera) {
    engine::Vector3 toCamera = camera - position;
    // Height is dropped so that a camera high above does not dim the eyes by itself.
    toCamera.y = 0.0F;
    const float length = toCamera.Magnitude();
    // A camera straight above or at the same point leaves no direction; the zero vector gives a
    // dot of 0 and so an alpha of 0.
    const engine::Vector3 direction =
        length > 0.00001F ? toCamera / length : engine::Vector3{0.0F, 0.0F, 0.0F};
    const float dot = engine::Vector3::Dot(forward, direction);
    // For a level unit forward, 45 degrees off gives a cosine of about 0.707 and full brightness,
    // 60 degrees gives 0.5 / 0.7, about 0.71, and 90 degrees or more gives 0.
    return dot > kFullBrightnessDot ? 1.0F : std::clamp(dot / kFullBrightnessDot, 0.0F, 1.0F);
}

void ZombieEyeLightComponent::ProcessEyeLight() {
    // The first eye stands for the whole face in the sight test, so without it the alpha is left
    // alone.
    if (lightService_ == nullptr || !lightService_->IsActive() || eyes.empty() || !eyes[0]) {
        return;
    }
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 cameraPosition = camera->Rig().Position();
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    engine::RaycastHit hit;
    // With no physics world the view counts as clear, and facing alone decides the alpha.
    if (physics != nullptr &&
        physics->Linecast(eyes[0]->Position(), cameraPosition, hit, eyeMask)) {
        const engine::GameObject* wall = hit.collider->gameObject();
        const auto* renderer = wall->GetComponent<engine::Renderer>();
        // A see-through wall whose renderer is on leaves the alpha as last set. Other hits,
        // including that layer with its renderer off or absent, darken the eyes.
        if (wall->Layer() == kSeeThroughLayer && renderer != nullptr && renderer->Enabled()) {
            return;
        }
        SetAlpha(0.0F);
        return;
    }
    // Facing is measured from the zombie's own transform, not from the eye, so the eyes share one
    // value.
    SetAlpha(EyeAlpha(transform()->Position(), transform()->Forward(), cameraPosition));
}

void ZombieEyeLightComponent::SetAlpha(float alpha) {
    for (const engine::Ref<ILightCutout>& cutout : lightSources_) {
        if (ILightCutout* held = cutout.Get()) {
            held->SetAlpha(alpha);
        }
    }
}

std::vector<ILightCutout*> ZombieEyeLightComponent::HeldCutouts() const {
    std::vector<ILightCutout*> held;
    for (const engine::Ref<ILightCutout>& cutout : lightSources_) {
        // Empty slots are kept as null so that an index here still names the same eye.
        held.push_back(cutout.Get());
    }
    return held;
}

}  // namespace game

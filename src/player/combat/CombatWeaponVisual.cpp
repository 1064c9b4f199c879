/*
 * Sets up one weapon model and works its parts: shots, magazine swaps, dropping and coming back.
 * Init parents the model to its view, disables its collider, listens to the character's animation
 * events and starts the shader loads. Shots and reloads are announced through events that other
 * components can follow, and these are raised even where the matching part is absent. Drop and
 * ResetToPlayer are opposites: one hands the model to physics, the other returns it to the view.
 */
#include "player/combat/CombatWeaponVisual.h"

#include "assets/IAssets.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/tasks/Settled.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/combat/CombatWeaponView.h"

namespace game {

namespace {

constexpr float kSlideBack = -0.1F;
constexpr float kSlideReturnTime = 0.1F;
constexpr float kDropLift = 10.0F;
constexpr float kDropSpin = 180.0F;

void ResetLocalPose(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::zero);
    transform.SetLocalRotation(engine::Quaternion::identity);
    transform.SetLocalScale(engine::Vector3::one);
}

}  // namespace

void CombatWeaponVisual::Describe(engine::Schema<CombatWeaponVisual>& s) {
    s.Field("attackVfx", &CombatWeaponVisual::attackVfx);
    s.Field("slideTransform", &CombatWeaponVisual::slideTransform);
    s.Field("attachedMagObject", &CombatWeaponVisual::attachedMagObject);
    s.Field("clipPrefab", &CombatWeaponVisual::clipPrefab);
    s.Field("meshRenderers", &CombatWeaponVisual::meshRenderers);
}

void CombatWeaponVisual::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CombatWeaponVisual::Construct);
}

void CombatWeaponVisual::Construct(IAssets& assets) {
    assets_ = &assets;
}

engine::Rigidbody* CombatWeaponVisual::Body() const {
    return gameObject()->GetComponent<engine::Rigidbody>();
}

void CombatWeaponVisual::Init(CombatWeaponView& view, AnimationEvents* events, bool isPreview) {
    physicsCollider = gameObject()->GetComponent<engine::Collider>();
    if (engine::Collider* collider = physicsCollider.Get()) {
        collider->SetEnabled(false);
    }
    combatWeaponView_ = &view;
    transform()->SetParent(view.transform(), false);
    ResetLocalPose(*transform());
    // The old subscription goes first, so a second Init with null events ends up listening to
    // nothing.
    animationEvent_.Reset();
    if (events != nullptr) {
        animationEvent_ = engine::ScopedSubscription(
            events->OnEvent, [this](const std::string& name) { AnimationEvent(name); });
    }
    const int layer = isPreview ? view.gameObject()->Layer() : kCarriedLayer;
    for (const engine::Ref<engine::MeshRenderer>& ref : meshRenderers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (renderer == nullptr) {
            continue;
        }
        renderer->gameObject()->SetLayer(layer);
        // A model part drawn without a material has nothing to take the weapon shader.
        if (renderer->MaterialCount() == 0) {
            continue;
        }
        renderer->InstanceMaterial();
        // The load may settle after this renderer is gone, so the callback holds a reference it
        // can test and does not touch the model itself.
        const engine::Ref<engine::Renderer> alive(ref.Get());
        engine::WhenSettled(GetShader(isPreview), [alive](const auto& load) {
            engine::Renderer* target = alive.Get();
            // A failed load and the null result GetShader gives for an unknown key both leave the
            // renderer with its own shader and queue.
            if (target == nullptr || !load.IsCompleted() || load.Result() == nullptr) {
                return;
            }
            if (engine::Material* material = target->InstanceMaterial()) {
                material->SetShader(load.Result());
                material->SetRenderQueue(kRenderQueue);
            }
        });
    }
}

engine::Task<std::shared_ptr<engine::Shader>> CombatWeaponVisual::GetShader(bool isPreview) {
    const std::string key = isPreview ? kPreviewShader : kCarriedShader;
    if (assets_ == nullptr || !assets_->Contains(key)) {
        return engine::Task<std::shared_ptr<engine::Shader>>::FromResult(nullptr);
    }
    return assets_->LoadAsync<engine::Shader>(key, IAssets::kCommonCategory);
}

void CombatWeaponVisual::AnimationEvent(const std::string& eventName) {
    // The model's own swap runs first, so listeners to OnAnimationEvent find the magazine already
    // hidden or shown.
    if (eventName == "ReleaseMag") {
        ReleaseMag();
    } else if (eventName == "CreateMag") {
        CreateMag();
    }
    OnAnimationEvent.Raise(eventName);
}

// Hides the attached magazine and leaves a loose clip at its position, gone after 5 s. Without an
// attached magazine there is no place to spawn from, so no clip appears.
void CombatWeaponVisual::ReleaseMag() {
    engine::GameObject* mag = attachedMagObject.Get();
    if (mag == nullptr) {
        return;
    }
    mag->SetActive(false);
    if (const engine::Template* clip = clipPrefab.Get()) {
        engine::GameObject* loose = engine::Instantiate(
            GetWorld(), *clip,
            {.position = mag->transform()->Position(), .rotation = engine::Quaternion::identity});
        if (loose != nullptr) {
            loose->DestroyAfter(kClipLifetime);
        }
    }
}

void CombatWeaponVisual::CreateMag() {
    if (engine::GameObject* mag = attachedMagObject.Get()) {
        mag->SetActive(true);
    }
    OnReload.Raise();
}

void CombatWeaponVisual::UpdateSlide() {
    if (engine::Transform* slide = slideTransform.Get()) {
        // At a shot less than 0.1 s after the last, the running return tween would pull the slide
        // away from its back position.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(slide));
        slide->SetLocalPosition({kSlideBack, 0.0F, 0.0F});
    }
}

void CombatWeaponVisual::ResetSlide() {
    OnResetSlide.Raise();
    if (engine::Transform* slide = slideTransform.Get()) {
        // InBack starts by moving away from its goal, so the slide dips a little past -0.1 before
        // it returns to 0.
        engine::DoLocalMoveX(*slide, 0.0F, kSlideReturnTime)
            .SetEase(engine::Ease::InBack)
            .SetLink(Watch());
    }
}

void CombatWeaponVisual::PlayShootVfx() {
    if (engine::ParticleSystem* vfx = attackVfx.Get()) {
        vfx->Play();
    }
    OnShoot.Raise();
}

void CombatWeaponVisual::Drop() {
    transform()->SetParent(nullptr, true);
    gameObject()->SetLayer(kDroppedLayer);
    if (engine::Collider* collider = physicsCollider.Get()) {
        collider->SetEnabled(true);
    }
    if (engine::Rigidbody* body = Body()) {
        // A kinematic body does not react to forces, so this comes before them. The impulse is
        // scaled by mass to give the same lift to light and heavy models: at mass 2 it is 20,
        // which adds 10 units of upward speed, just as at mass 1.
        body->SetKinematic(false);
        body->AddForce(engine::Vector3::up * (kDropLift * body->Mass()),
                       engine::ForceMode::Impulse);
        body->AddTorque({engine::Random::Range(-kDropSpin, kDropSpin),
                         engine::Random::Range(-kDropSpin, kDropSpin),
                         engine::Random::Range(-kDropSpin, kDropSpin)});
    }
}

void CombatWeaponVisual::ResetToPlayer() {
    gameObject()->SetLayer(kCarriedLayer);
    gameObject()->SetActive(true);
    // Physics is stopped before the reparenting so that the body no longer moves the model once it
    // hangs on the view. If the view is gone, the model stays unparented.
    if (engine::Rigidbody* body = Body()) {
        body->SetKinematic(true);
    }
    if (engine::Collider* collider = physicsCollider.Get()) {
        collider->SetEnabled(false);
    }
    if (CombatWeaponView* view = combatWeaponView_.Get()) {
        transform()->SetParent(view->transform(), false);
        ResetLocalPose(*transform());
    }
}

}  // namespace game

/*
 * Drives the "_Dissolve" value of the goo, either over time through a tween sequence that ends by
 * destroying the game object, or at once when the puddle is switched. Meshes get the value through
 * their property blocks, the decal through its material. The sequence is kept as a member so that
 * a new dissolve or the component's destruction can kill the one before.
 */
#include "nests/gameplay/ZombieNestGooPuddleAnimator.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

// The ids are looked up once here, so the tween setters that run over and over need no search by
// name.
const int kDissolve = engine::ShaderProperty::PropertyToId("_Dissolve");
const int kMainTexIndex = engine::ShaderProperty::PropertyToId("_MainTexIndex");
const int kMainTex = engine::ShaderProperty::PropertyToId("_MainTex");

// Reads the value back from the renderer's block. A mesh whose block has no such float counts as
// fully shown, 1.
float Dissolve(const engine::MeshRenderer& renderer) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    const engine::PropertyValue* value = block.Find(kDissolve);
    const float* shown = value != nullptr ? std::get_if<float>(value) : nullptr;
    return shown != nullptr ? *shown : 1.0F;
}

}  // namespace

void ZombieNestGooPuddleAnimatorData::Describe(engine::Schema<ZombieNestGooPuddleAnimatorData>& s) {
    s.Field("renderer", &ZombieNestGooPuddleAnimatorData::renderer);
    s.Field("textureIndex", &ZombieNestGooPuddleAnimatorData::textureIndex);
    s.Field("dissolveDuration", &ZombieNestGooPuddleAnimatorData::dissolveDuration);
    s.Field("dissolveDelay", &ZombieNestGooPuddleAnimatorData::dissolveDelay);
}

void ZombieNestGooPuddleAnimator::Describe(engine::Schema<ZombieNestGooPuddleAnimator>& s) {
    s.Field("projector", &ZombieNestGooPuddleAnimator::projector);
    s.Field("projectorTexture", &ZombieNestGooPuddleAnimator::projectorTexture);
    s.Field("projectorDissolveDuration", &ZombieNestGooPuddleAnimator::projectorDissolveDuration);
    s.Field("destroyDelayAfterDissolve", &ZombieNestGooPuddleAnimator::destroyDelayAfterDissolve);
    s.Field("vfxToStopOnDissolve", &ZombieNestGooPuddleAnimator::vfxToStopOnDissolve);
    s.Field("gooData", &ZombieNestGooPuddleAnimator::gooData);
}

void ZombieNestGooPuddleAnimator::Start() {
    SetUpProjector();
    for (const ZombieNestGooPuddleAnimatorData& data : gooData) {
        if (engine::MeshRenderer* renderer = data.renderer.Get()) {
            engine::MaterialPropertyBlock block;
            // The block is read before it is written, so the index joins what the renderer already
            // carries, such as a "_Dissolve" value set earlier.
            renderer->GetPropertyBlock(block);
            block.SetFloat(kMainTexIndex, static_cast<float>(data.textureIndex));
            renderer->SetPropertyBlock(block);
        }
    }
}

// The projector draws its own copy of its material, so the texture stays this puddle's.
void ZombieNestGooPuddleAnimator::SetUpProjector() {
    engine::Projector* decal = projector.Get();
    engine::Material* material = decal != nullptr ? decal->GetMaterial() : nullptr;
    // With no texture assigned, the material keeps the one it has.
    if (material != nullptr && projectorTexture.Get() != nullptr) {
        material->SetTexture(kMainTex, projectorTexture.Shared());
    }
}

void ZombieNestGooPuddleAnimator::SetDissolve(engine::MeshRenderer& renderer, float value) {
    engine::MaterialPropertyBlock block;
    // Reading first keeps the other properties, above all the texture index that Start wrote.
    renderer.GetPropertyBlock(block);
    block.SetFloat(kDissolve, value);
    renderer.SetPropertyBlock(block);
}

void ZombieNestGooPuddleAnimator::PlayDissolve() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // Two live sequences would write the same values against each other, and each would ask for
    // the destruction on completion.
    dissolve_.Kill();
    dissolve_ = tweens.CreateSequence();
    if (engine::Material* material =
            projector.Get() != nullptr ? projector.Get()->GetMaterial() : nullptr) {
        // The decal starts at time 0 from whatever value its material holds now; it is not reset
        // to 1 as the meshes are.
        dissolve_.Insert(
            0.0F, tweens.To<float>(
                      [material] { return material->GetFloat(kDissolve); },
                      [material](const float& value) { material->SetFloat(kDissolve, value); },
                      0.0F, projectorDissolveDuration));
    }
    for (const ZombieNestGooPuddleAnimatorData& data : gooData) {
        engine::MeshRenderer* renderer = data.renderer.Get();
        if (renderer == nullptr) {
            continue;
        }
        // Makes the mesh whole right away, so it stays fully shown through its own delay and the
        // tween then runs from 1 to 0.
        SetDissolve(*renderer, 1.0F);
        dissolve_.Insert(
            data.dissolveDelay,
            tweens
                .To<float>([renderer] { return Dissolve(*renderer); },
                           [renderer](const float& value) { SetDissolve(*renderer, value); }, 0.0F,
                           data.dissolveDuration)
                .SetTarget(*renderer));
    }
    // The effects stop when the dissolve begins, without waiting for any mesh delay.
    for (const engine::Ref<engine::ParticleSystem>& vfx : vfxToStopOnDissolve) {
        if (engine::ParticleSystem* system = vfx.Get()) {
            system->Stop(true);
        }
    }
    // The delay counts from the end of the longest part. A mesh with delay 0.5 and duration 1 ends
    // at 1.5, so with a destroy delay of 2 and no longer part the visual goes at 3.5. The closure
    // takes copies of the delay and the object pointer and does not need this component.
    const float destroyDelay = destroyDelayAfterDissolve;
    engine::GameObject* visual = gameObject();
    dissolve_.SetTarget(*this).OnComplete(
        [visual, destroyDelay] { visual->DestroyAfter(destroyDelay); });
    dissolve_.Play();
}

void ZombieNestGooPuddleAnimator::SetActive(bool state) {
    // Only the meshes take this value; the decal's own "_Dissolve" is left as it is.
    const float value = state ? 1.0F : 0.0F;
    for (const ZombieNestGooPuddleAnimatorData& data : gooData) {
        if (engine::MeshRenderer* renderer = data.renderer.Get()) {
            SetDissolve(*renderer, value);
        }
    }
    for (const engine::Ref<engine::ParticleSystem>& vfx : vfxToStopOnDissolve) {
        if (engine::ParticleSystem* system = vfx.Get()) {
            if (state) {
                system->Play(true);
            } else {
                system->Stop(true);
            }
        }
    }
    gameObject()->SetActive(state);
}

void ZombieNestGooPuddleAnimator::OnDestroy() {
    // The tween closures hold plain pointers to renderers and the material, so the sequence must
    // not run on after the visual is gone.
    dissolve_.Kill();
}

}  // namespace game

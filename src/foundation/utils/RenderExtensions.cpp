/*
 * Animates projector values, swaps renderer materials and starts particle effects. Both projector
 * functions go through TweenProjector, which checks the value, clears the projector's running
 * tweens and starts a linear one. The material functions take a copy of the slot list, edit it and
 * hand the whole list back. Refused input is logged and leaves the object as it was.
 */
#include "foundation/utils/RenderExtensions.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game::Extensions {
namespace {

engine::Tween TweenProjector(engine::Projector& projector, float value, float time,
                             std::function<float()> get, std::function<void(const float&)> set,
                             const char* what) {
    // Refusing comes before the kill, so a bad value leaves a running tween alone.
    if (!std::isfinite(value) || value < 0.0f) {
        engine::log::Error(std::string("Projector \"") + projector.Name() + "\": refused " + what +
                           " " + std::to_string(value));
        return {};
    }
    auto& tweens = engine::TweenManager::Current();
    // Must precede the new tween, which gets the same target below and would otherwise be killed
    // with the rest. The size and the aspect ratio share that target, so starting one stops the
    // other.
    tweens.KillTarget(static_cast<const engine::Object*>(&projector));
    return tweens.To<float>(std::move(get), std::move(set), value, time)
        .SetEase(engine::Ease::Linear)
        .SetTarget(projector);
}

}  // namespace

engine::Tween SetOrthographicSize(engine::Projector& projector, float value, float time) {
    // The lambdas outlive this call, so they carry the projector's address; they do not keep it
    // alive.
    engine::Projector* target = &projector;
    return TweenProjector(
        projector, value, time, [target] { return target->OrthographicSize(); },
        [target](const float& size) { target->SetOrthographicSize(size); }, "orthographic size");
}

engine::Tween SetAspectSize(engine::Projector& projector, float value, float time) {
    engine::Projector* target = &projector;
    return TweenProjector(
        projector, value, time, [target] { return target->AspectRatio(); },
        [target](const float& aspect) { target->SetAspectRatio(aspect); }, "aspect ratio");
}

void SetMaterial(engine::SkinnedMeshRenderer& skinnedMesh,
                 const std::shared_ptr<engine::Material>& material, int index) {
    auto materials = skinnedMesh.SharedMaterials();
    // With 3 slots, 0 to 2 pass; a renderer with no slots refuses every index.
    if (index < 0 || index >= static_cast<int>(materials.size())) {
        engine::log::Error("SetMaterial on \"" + skinnedMesh.Name() + "\": no material slot " +
                           std::to_string(index) + " of " + std::to_string(materials.size()));
        return;
    }
    materials[static_cast<std::size_t>(index)] = material;
    // The edit above touched only a local copy, so without this call the renderer keeps its old
    // material.
    skinnedMesh.SetSharedMaterials(std::move(materials));
}

void SetMaterials(engine::SkinnedMeshRenderer& skinnedMesh,
                  const std::shared_ptr<engine::Material>& material) {
    auto materials = skinnedMesh.SharedMaterials();
    for (auto& slot : materials) {
        slot = material;
    }
    skinnedMesh.SetSharedMaterials(std::move(materials));
}

engine::ParticleSystem& ForcePlay(engine::ParticleSystem& particleSystem) {
    engine::GameObject& object = *particleSystem.gameObject();
    if (object.ActiveInHierarchy()) {
        particleSystem.Restart(true);
    } else {
        // Set before the activation, which is what starts the effect here. The flag stays set
        // afterwards.
        particleSystem.playOnAwake = true;
        object.SetActive(true);
    }
    return particleSystem;
}

}  // namespace game::Extensions

#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {
class Material;
class ParticleSystem;
class Projector;
class SkinnedMeshRenderer;
}  // namespace engine

// Projector sizes, skinned-mesh materials and particle effects.
namespace game::Extensions {

// Kill every tween of the projector, then move its orthographic size (or its aspect ratio)
// linearly to `value` over `time` seconds. A negative or non-finite value is refused (logged)
// and gives no tween.
engine::Tween SetOrthographicSize(engine::Projector& projector, float value, float time);
engine::Tween SetAspectSize(engine::Projector& projector, float value, float time);

// One slot's shared material (a slot outside the list is refused, logged), or every slot's.
void SetMaterial(engine::SkinnedMeshRenderer& skinnedMesh,
                 const std::shared_ptr<engine::Material>& material, int index);
void SetMaterials(engine::SkinnedMeshRenderer& skinnedMesh,
                  const std::shared_ptr<engine::Material>& material);

// An active effect starts again from time 0, children included; an inactive one is set to play
// when enabled and its object is activated.
engine::ParticleSystem& ForcePlay(engine::ParticleSystem& particleSystem);

}  // namespace game::Extensions

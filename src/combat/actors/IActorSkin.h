#pragma once

#include <memory>
#include <vector>

#include "combat/actors/IActorComponent.h"
#include "engine/render/PropertyValues.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
struct Texture;
}  // namespace engine

namespace game {

struct EnemyVariation;

// An actor's look: its model, its renderers and the variation it wears.
class IActorSkin : public virtual IActorComponent {
public:
    // One block reused for every read and write of a renderer slot.
    virtual engine::MaterialPropertyBlock& PropertyBlock() = 0;
    virtual engine::Transform* Model() const = 0;
    virtual const std::vector<engine::SkinnedMeshRenderer*>& Renderers() const = 0;
    // None before the first spawn.
    virtual const EnemyVariation* Variation() const = 0;
    virtual engine::SkinnedMeshRenderer* SkinRenderer() const = 0;
    // The see-through outline shown while the actor stands behind something.
    virtual void ToggleSilluette(bool value) = 0;
    virtual void SetTexture(std::shared_ptr<const engine::Texture> texture) = 0;
};

}  // namespace game

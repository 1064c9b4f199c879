#pragma once

#include <memory>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
class BoxCollider;
class MeshRenderer;
struct Mesh;
}  // namespace engine

namespace game {

class Button;
class IParticleEffect;
class ITreasureDigs;
class ModularPopupBridge;
class PlayerProximityTrigger;

// A hole of the treasure hunt, placed by its objective and put back into the environment
// factory when it is done with: its indicator shows once the player has come to it, its popup's
// button digs it out, and the end of the dig tells the objective.
class TreasureHole : public engine::Component,
                     public engine::IInjectable,
                     public engine::ITriggerHandler {
public:
    static constexpr int kPlayerLayer = 8;

    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::MeshRenderer> modelMeshFilter;
    engine::Ref<engine::GameObject> indicator;
    engine::ClipTransition digAnimation;
    engine::Ref<IParticleEffect> digVFX;

    static void Describe(engine::Schema<TreasureHole>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITreasureDigs& treasureDigs);
    void SetModelMesh(std::shared_ptr<const engine::Mesh> mesh);
    void OnButtonClicked();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CompleteObjective();

    ITreasureDigs* treasureDigs_ = nullptr;
    engine::BoxCollider* boxCollider_ = nullptr;
    engine::AnimationPlayer* animationPlayer_ = nullptr;
    ModularPopupBridge* modularPopupBridge_ = nullptr;
    PlayerProximityTrigger* playerProximityTrigger_ = nullptr;
    Button* primaryButton_ = nullptr;
    engine::ScopedSubscription clicked_;
};

}  // namespace game

#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/physics/Layers.h"
#include "engine/schema/Schema.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class CharacterConfig;
class IActorHealth;
struct DamageArgs;

// Pushes the actor away from where a hit came from, over 0.15 s, stopping short of the
// blocking layers; walking and the locomotion blend pause for the push. An explosive hit also
// marks the actor knocked down for its behaviour to play.
class Knockback final : public ActorComponent {
public:
    static constexpr float kPushDuration = 0.15F;

    engine::LayerMask knockbackCollisionLayers = 0;  // set on the template

    static void Describe(engine::Schema<Knockback>& s);

    bool IsKnocked() const { return isKnocked_; }
    void SetIsKnocked(bool value) { isKnocked_ = value; }

    // How far a push of `distance` along the flat `direction` may go before a blocking layer.
    float CheckKnockbackDistance(const engine::Vector3& direction, float distance) const;

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override { hit_.Reset(); }

private:
    void OnHit(const DamageArgs& hit);
    void EndPush();

    bool isKnocked_ = false;
    engine::Collider* collider_ = nullptr;
    const CharacterConfig* config_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    engine::ScopedSubscription hit_;
};

}  // namespace game

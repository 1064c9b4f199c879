#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IActorHealth;
struct DamageArgs;

// One bone a stuck projectile may hang on.
struct EnemyBoneInfo {
    engine::Ref<engine::Transform> boneTransform;
    engine::Ref<engine::GameObject> attachedObject;

    bool IsEmpty() const { return attachedObject.Get() == nullptr; }
    void Attach(engine::GameObject& object) {
        attachedObject = engine::Ref<engine::GameObject>(&object);
    }

    static void Describe(engine::Schema<EnemyBoneInfo>& s);
};

// Makes projectiles stick: a hit that carries a projectile template leaves a copy of it on the
// first free bone; with every bone taken nothing sticks. Disabling the enemy removes them all.
class EnemyStickyHolder final : public ActorComponent {
public:
    std::vector<EnemyBoneInfo> boneInfos;

    static void Describe(engine::Schema<EnemyStickyHolder>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    std::size_t StuckCount() const { return stickyObjects_.size(); }

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override { hit_.Reset(); }
    void OnDisable() override;

private:
    void OnDamageTaken(const DamageArgs& hit);

    std::vector<engine::Ref<engine::GameObject>> stickyObjects_;
    engine::IInstantiator* instantiator_ = nullptr;
    engine::ScopedSubscription hit_;
};

}  // namespace game

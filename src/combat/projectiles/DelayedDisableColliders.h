#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

// Switches the listed colliders off a while after each launch, and on again at the next.
class DelayedDisableColliders final : public ActorComponent, public IProcessable {
public:
    std::vector<engine::Ref<engine::Collider>> colliders;
    float disableDelay = 0.0F;  // seconds

    static void Describe(engine::Schema<DelayedDisableColliders>& s);

    void Reset();
    void Process(float& deltaTime) override;

private:
    void SetCollidersEnabled(bool value);

    float timer_ = 0.0F;
};

}  // namespace game

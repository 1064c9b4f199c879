#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcSequenceElementKinds.h"

namespace game {

// The hermit's step that ends in a vanishing: done, he disappears in a puff, shows up by the
// second puff and runs to `teleportPosition`, where he halts facing its direction. A load
// stands him there.
class NPCHermitTeleportWithVFXOnCompleteSequenceElement final : public NpcHermitSequenceElement {
public:
    static constexpr float kArrivalTurnDelay = 0.1F;

    engine::Ref<engine::GameObject> disappearStartVFX;  // set in the scene
    engine::Ref<engine::GameObject> disappearEndVFX;
    engine::Ref<engine::Transform> teleportPosition;

    static void Describe(engine::Schema<NPCHermitTeleportWithVFXOnCompleteSequenceElement>& s);

protected:
    void LoadIdleSequenceState() override;
    void SetCompletedState() override;

private:
    void OnArrivedAtTeleportPosition();

    engine::ScopedSubscription arrival_;
};

}  // namespace game

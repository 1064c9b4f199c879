#pragma once

#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcHubAnimations.h"

namespace game {

// The garage mechanic: walks to the garage once its gates are open and works there with the
// wrench in his hand, also from the start of any later scene.
class NpcMechanicAnimations final : public NpcHubAnimations {
public:
    engine::Ref<engine::GameObject> wrench;  // set in the scene
    engine::Ref<engine::Transform> wrenchHolder;
    engine::LinearMixerTransition movementWithWrench;

    static void Describe(engine::Schema<NpcMechanicAnimations>& s);

    void EnableWrench(bool value);

protected:
    std::string GetTargetObjectiveGuid() const override;
    void OnObjectiveCompleted() override { EnableWrench(true); }
    void OnStartMoving() override { EnableWrench(true); }
};

}  // namespace game

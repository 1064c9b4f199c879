/*
 * Puts a wrench in the mechanic's hand and switches him to a matching walk. The base class calls
 * this when he starts moving, or at scene start once the garage objective is complete.
 */
#include "hub/npcs/NpcMechanicAnimations.h"

#include "engine/math/Quaternion.h"
#include "foundation/utils/Constants.h"

namespace game {

void NpcMechanicAnimations::Describe(engine::Schema<NpcMechanicAnimations>& s) {
    s.Base<NpcHubAnimations>();
    s.Field("wrench", &NpcMechanicAnimations::wrench);
    s.Field("wrenchHolder", &NpcMechanicAnimations::wrenchHolder);
    s.Field("movementWithWrench", &NpcMechanicAnimations::movementWithWrench);
}

std::string NpcMechanicAnimations::GetTargetObjectiveGuid() const {
    return std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID);
}

void NpcMechanicAnimations::EnableWrench(bool value) {
    engine::GameObject* tool = wrench.Get();
    if (tool == nullptr) {
        return;
    }
    tool->SetActive(value);
    // Hiding the wrench leaves the current locomotion as it is.
    if (!value) {
        return;
    }
    if (engine::Transform* holder = wrenchHolder.Get()) {
        // With false the wrench keeps its local values instead of its world pose; the two lines
        // after it then zero them, so it sits exactly on the holder.
        tool->transform()->SetParent(holder, false);
        tool->transform()->SetLocalPosition(engine::Vector3::zero);
        tool->transform()->SetLocalRotation(engine::Quaternion::identity);
    }
    // A blend with no clips would leave nothing to play, so the current one stays.
    if (!movementWithWrench.inputs.empty()) {
        PlayLocomotion(movementWithWrench);
    }
}

}  // namespace game

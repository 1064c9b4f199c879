/*
 * Moves an effect from its part to the avatar: Attach looks the bone up through the rig and makes
 * it the effect's parent.
 */
#include "player/rig/RigEffect.h"

#include "engine/schema/Schema.h"
#include "player/rig/Rig.h"

namespace game {

void RigEffect::Describe(engine::Schema<RigEffect>& s) {
    s.Field("armatureTypeId", &RigEffect::armatureTypeId);
}

void RigEffect::Attach(Rig& rig) {
    engine::Transform* bone = rig.GetArmatureByType(armatureTypeId);
    if (bone == nullptr) {
        return;
    }
    engine::Transform& self = *transform();
    // Read before the parent changes and written back after it, so the same numbers now count from
    // the bone.
    const engine::Vector3 position = self.LocalPosition();
    const engine::Quaternion rotation = self.LocalRotation();
    const engine::Vector3 scale = self.LocalScale();
    self.SetParent(bone, false);
    self.SetLocalPosition(position);
    self.SetLocalRotation(rotation);
    self.SetLocalScale(scale);
}

}  // namespace game

#pragma once

#include <map>

#include "config/records/ItemType.h"
#include "engine/di/Injectable.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "player/rig/ArmaturePartTypeId.h"
#include "player/rig/RigPartData.h"

namespace engine {
template <typename T>
class Schema;
class Transform;
}  // namespace engine

namespace game {

class RigPart;

// The avatar root: its bones by type and, per slot, how a part's mesh binds to them. Parts are
// swapped one slot at a time; the replaced part is destroyed.
class Rig final : public engine::Component, public engine::IInjectable {
public:
    engine::LayerMask layer = 0;          // set on the template: the layer of new parts
    engine::Ref<engine::Transform> root;  // set on the template: parent of every part
    bool enableSilhouette = true;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct() { Initialize(); }
    // Indexes the avatar's own parts and bones; false (logged, naming the avatar) when the
    // model lacks either.
    bool Initialize();
    // Puts the part on in place of its slot's one; throws (the slot left as it was) when the
    // part has no skinned mesh or the avatar no binding for its slot.
    void SetRigPart(RigPart& part);
    // The bone, or null (logged) when the avatar has none of that type.
    engine::Transform* GetArmatureByType(ArmaturePartTypeId type) const;
    // The part worn in the slot, or null.
    RigPart* GetRigPart(ItemType slot) const;

    static void Describe(engine::Schema<Rig>& s);

private:
    std::map<ArmaturePartTypeId, engine::Ref<engine::Transform>> armatureTransforms_;
    std::map<ItemType, RigPartData> rigPartDataMap_;
    std::map<ItemType, engine::Ref<RigPart>> rigPartMap_;
};

}  // namespace game

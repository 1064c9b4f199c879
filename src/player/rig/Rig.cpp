/*
 * Indexes the avatar's model on injection, then swaps parts on it. Initialize records the worn
 * part of each slot with the bones and bounds of its mesh, and the transform of each bone by type.
 * SetRigPart gives a new part the recorded binding of its slot; that record is not rewritten by a
 * swap, so it stays the model's own however often parts change. The bone index serves the effects
 * that parts bring along.
 */
#include "player/rig/Rig.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/EnumInfo.h"
#include "player/rig/ArmaturePart.h"
#include "player/rig/RigPart.h"

namespace game {

void Rig::Describe(engine::Schema<Rig>& s) {
    s.Field("layer", &Rig::layer);
    s.Field("root", &Rig::root);
    s.Field("enableSilhouette", &Rig::enableSilhouette);
}

void Rig::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Rig::Construct);
}

bool Rig::Initialize() {
    const std::vector<RigPart*> parts = gameObject()->GetComponentsInChildren<RigPart>(true);
    if (parts.empty()) {
        engine::log::Error("Rig: No rig parts assigned on \"" + gameObject()->Name() + "\"");
        return false;
    }
    for (RigPart* part : parts) {
        // When two parts share a slot, the later one wins in both maps.
        rigPartMap_[part->GetItemType()] = part;
        RigPartData data;
        // A part without a mesh still gets an entry, with no bones, so that its slot is known to
        // SetRigPart.
        if (part->HasRenderer()) {
            const engine::SkinnedMeshRenderer& renderer = part->Renderer();
            data = {renderer.RootBone(), renderer.Bones(), renderer.WorldBounds(),
                    renderer.GetLocalBounds()};
        }
        rigPartDataMap_[part->GetItemType()] = data;
    }
    const std::vector<ArmaturePart*> bones =
        gameObject()->GetComponentsInChildren<ArmaturePart>(true);
    if (bones.empty()) {
        engine::log::Error("Rig: No armature parts assigned on \"" + gameObject()->Name() + "\"");
        return false;
    }
    for (ArmaturePart* bone : bones) {
        armatureTransforms_[bone->TypeId()] = bone->transform();
    }
    return true;
}

void Rig::SetRigPart(RigPart& part) {
    const ItemType slot = part.GetItemType();
    const auto data = rigPartDataMap_.find(slot);
    // The slots are fixed by Initialize: one that the model had no part for cannot be filled
    // later.
    if (data == rigPartDataMap_.end()) {
        throw std::logic_error("Rig \"" + gameObject()->Name() + "\" has no " + EnumText(slot) +
                               " slot for \"" + part.gameObject()->Name() + "\"");
    }
    part.Renderer();  // a part without a mesh leaves the worn one on
    if (const auto worn = rigPartMap_.find(slot); worn != rigPartMap_.end()) {
        // The identity test lets the worn part be put on again without being destroyed first.
        if (worn->second && worn->second.Get() != &part) {
            worn->second->gameObject()->Destroy();
        }
        rigPartMap_.erase(worn);
    }
    engine::Transform& placed = *part.transform();
    placed.SetParent(root ? root.Get() : transform(), false);
    // Reset after the parenting, so that it counts from the new parent: the root, or the avatar
    // itself when no root is set.
    placed.ResetLocal();
    part.Apply(*this, data->second);
    part.EnableSilhouette(enableSilhouette);
    // The mask becomes a layer index through its lowest set bit: 256 gives layer 8. Zero has no
    // set bit and would give the mask's width in bits, so it leaves the part's layer alone.
    if (layer != 0) {
        part.gameObject()->SetLayer(std::countr_zero(layer));
    }
    rigPartMap_[slot] = &part;
}

engine::Transform* Rig::GetArmatureByType(ArmaturePartTypeId type) const {
    const auto found = armatureTransforms_.find(type);
    // A bone destroyed since Initialize is still in the map but its reference tests false, so it
    // counts as missing too.
    if (found == armatureTransforms_.end() || !found->second) {
        engine::log::Error("Armature with type " + EnumText(type) + " not found");
        return nullptr;
    }
    return found->second.Get();
}

RigPart* Rig::GetRigPart(ItemType slot) const {
    const auto found = rigPartMap_.find(slot);
    return found != rigPartMap_.end() ? found->second.Get() : nullptr;
}

}  // namespace game

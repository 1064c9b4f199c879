/*
 * Binds a clothing mesh to the avatar it is put on and controls its silhouette colour. Awake
 * collects the part's effects and that colour, which Apply and EnableSilhouette use later. Apply
 * gives the mesh the slot's bones and bounds, then sends the effects to the avatar's bones. They
 * leave the part's hierarchy that way, so the list from Awake is how OnDestroy still finds them.
 */
#include "player/rig/RigPart.h"

#include <stdexcept>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "player/rig/Rig.h"
#include "player/rig/RigEffect.h"
#include "player/rig/RigPartData.h"

namespace game {
namespace {

// The lookup goes by this exact text, so it must match the property name in the shader.
constexpr const char* kSilhouetteProperty = "_SiluetteColor";

}  // namespace

void RigPart::Describe(engine::Schema<RigPart>& s) {
    s.Field("itemType", &RigPart::itemType);
    s.Field("skinnedMeshRenderer", &RigPart::skinnedMeshRenderer);
}

bool RigPart::HasRenderer() {
    // The first successful search is kept in the field, so later calls do not search again.
    if (!skinnedMeshRenderer) {
        skinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
    }
    return static_cast<bool>(skinnedMeshRenderer);
}

engine::SkinnedMeshRenderer& RigPart::Renderer() {
    if (!HasRenderer()) {
        throw std::logic_error("No SkinnedMeshRenderer found on \"" + gameObject()->Name() + "\"");
    }
    return *skinnedMeshRenderer.Get();
}

void RigPart::Awake() {
    silhouetteShaderPropertyId_ = engine::ShaderProperty::PropertyToId(kSilhouetteProperty);
    // Collected while the effects are still below this object; after Attach a search from here
    // would not find them.
    for (RigEffect* effect : gameObject()->GetComponentsInChildren<RigEffect>(true)) {
        avatarEffects_.emplace_back(effect);
    }
    // Tested rather than calling Renderer(), which would throw: a part without a mesh still wakes
    // with its effects collected.
    if (!HasRenderer()) {
        return;
    }
    const engine::SkinnedMeshRenderer& renderer = *skinnedMeshRenderer.Get();
    for (const auto& material : renderer.SharedMaterials()) {
        if (material != nullptr && material->HasProperty(silhouetteShaderPropertyId_)) {
            silhouetteColor_ = renderer.SharedMaterial()->GetColor(silhouetteShaderPropertyId_);
            break;
        }
    }
}

void RigPart::OnDestroy() {
    // The effects hang under the avatar's bones now, no longer under this object.
    for (engine::Ref<RigEffect>& effect : avatarEffects_) {
        // An effect already destroyed, for instance along with the bone it hung under, tests false
        // and is skipped.
        if (effect) {
            effect->gameObject()->Destroy();
        }
    }
    avatarEffects_.clear();
}

void RigPart::Apply(Rig& rig, const RigPartData& data) {
    // The mesh goes first: without a renderer this throws before any effect has moved.
    UpdateRendererData(data);
    for (engine::Ref<RigEffect>& effect : avatarEffects_) {
        if (effect) {
            effect->Attach(rig);
        }
    }
}

void RigPart::UpdateRendererData(const RigPartData& data) {
    engine::SkinnedMeshRenderer& renderer = Renderer();
    renderer.SetBones(data.bones);
    renderer.SetRootBone(data.root);
    renderer.SetWorldBounds(data.bounds);
    renderer.SetLocalBounds(data.localBounds);
    // The renderer computes its bounds itself from here on.
    renderer.ResetBounds();
    renderer.ResetLocalBounds();
}

void RigPart::EnableSilhouette(bool enable) {
    engine::SkinnedMeshRenderer& renderer = Renderer();
    // Switching off writes a colour with zero alpha instead of removing the property.
    const engine::Color color = enable ? silhouetteColor_ : engine::Color(0.0F, 0.0F, 0.0F, 0.0F);
    engine::MaterialPropertyBlock block;
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        // The slot's present block is read first, since writing a block replaces the whole of it
        // and other overrides would be lost. Using blocks leaves the shared material itself
        // unchanged.
        renderer.GetPropertyBlock(block, slot);
        block.SetColor(silhouetteShaderPropertyId_, color);
        renderer.SetPropertyBlock(block, slot);
    }
}

}  // namespace game

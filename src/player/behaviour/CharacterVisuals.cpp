/*
 * Swaps meshes and materials on four skinned renderers, picking the renderer and the bare mesh by
 * item type. A full update first returns all four parts to their default look and then applies the
 * body pieces in the list, so a part without a piece ends up bare. Item types outside the four
 * slots map to null, and equipping or unequipping them does nothing.
 */
#include "player/behaviour/CharacterVisuals.h"

#include "config/records/EquipmentConfigs.h"
#include "engine/render/Material.h"
#include "foundation/utils/RenderExtensions.h"

namespace game {

namespace {

// Materials are named by address; the headless renderer knows them by name.
std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) {
    return std::make_shared<engine::Material>(name);
}

}  // namespace

void CharacterVisuals::Describe(engine::Schema<CharacterVisuals>& s) {
    s.Field("isPreview", &CharacterVisuals::isPreview);
    s.Field("topRenderer", &CharacterVisuals::topRenderer);
    s.Field("pantsRenderer", &CharacterVisuals::pantsRenderer);
    s.Field("glovesRenderer", &CharacterVisuals::glovesRenderer);
    s.Field("shoesRenderer", &CharacterVisuals::shoesRenderer);
    s.Field("defaultTop", &CharacterVisuals::defaultTop);
    s.Field("defaultPants", &CharacterVisuals::defaultPants);
    s.Field("defaultGloves", &CharacterVisuals::defaultGloves);
    s.Field("defaultShoes", &CharacterVisuals::defaultShoes);
    s.Field("defaultMaterial", &CharacterVisuals::defaultMaterial);
}

void CharacterVisuals::DisplayEquipment(const std::vector<const EquipmentConfig*>& equipment,
                                        bool isEquipmentPreview) {
    // The list names only what is worn, so without this step a piece that was taken off would stay
    // visible.
    UnEquipAll();
    for (const EquipmentConfig* config : equipment) {
        // Null entries and configs that are not body equipment fail the cast and are skipped. If
        // two pieces share a slot, the later one's mesh stays.
        if (const auto* body = dynamic_cast<const BodyEquipmentConfig*>(config)) {
            Equip(*body, isEquipmentPreview);
        }
    }
}

void CharacterVisuals::UnEquipAll() {
    for (ItemType type : {ItemType::Shirt, ItemType::Pants, ItemType::Gloves, ItemType::Boots}) {
        UnEquip(type);
    }
}

void CharacterVisuals::Equip(const BodyEquipmentConfig& equipmentConfig, bool isEquipmentPreview) {
    engine::SkinnedMeshRenderer* renderer = RendererOf(equipmentConfig.GetType());
    if (renderer == nullptr) {
        return;
    }
    // The mesh is left alone, so after UnEquipAll the preview material is applied over the bare
    // mesh.
    if (isEquipmentPreview) {
        Extensions::SetMaterial(*renderer, MaterialNamed(equipmentConfig.previewMaterial), 1);
        return;
    }
    // The new mesh is made from a name and takes over the bounds of the mesh it replaces, or
    // default bounds when there is none. The raw pointer is read before SetSharedMesh swaps that
    // mesh out.
    const engine::Mesh* shown = renderer->SharedMesh().get();
    renderer->SetSharedMesh(std::make_shared<const engine::Mesh>(engine::Mesh{
        equipmentConfig.equipmentMesh, shown != nullptr ? shown->bounds : engine::Bounds()}));
    // isPreview belongs to the whole figure; the isEquipmentPreview argument concerns a single
    // piece and has been handled above.
    Extensions::SetMaterials(*renderer,
                             MaterialNamed(isPreview ? equipmentConfig.noSillueteMaterial
                                                     : equipmentConfig.equipmentMaterial));
}

void CharacterVisuals::UnEquip(ItemType type) {
    engine::SkinnedMeshRenderer* renderer = RendererOf(type);
    const engine::AssetRef<engine::Mesh>* bare = BareMeshOf(type);
    if (renderer == nullptr || bare == nullptr) {
        return;
    }
    renderer->SetSharedMesh(bare->Shared());
    Extensions::SetMaterials(*renderer, MaterialNamed(defaultMaterial));
}

engine::SkinnedMeshRenderer* CharacterVisuals::RendererOf(ItemType type) const {
    switch (type) {
        case ItemType::Shirt:
            return topRenderer.Get();
        case ItemType::Pants:
            return pantsRenderer.Get();
        case ItemType::Gloves:
            return glovesRenderer.Get();
        case ItemType::Boots:
            return shoesRenderer.Get();
        default:
            return nullptr;
    }
}

// Must cover the same types as RendererOf, since UnEquip needs both results. A new body slot also
// has to join the list in UnEquipAll, or its old piece would remain.
const engine::AssetRef<engine::Mesh>* CharacterVisuals::BareMeshOf(ItemType type) const {
    switch (type) {
        case ItemType::Shirt:
            return &defaultTop;
        case ItemType::Pants:
            return &defaultPants;
        case ItemType::Gloves:
            return &defaultGloves;
        case ItemType::Boots:
            return &defaultShoes;
        default:
            return nullptr;
    }
}

}  // namespace game

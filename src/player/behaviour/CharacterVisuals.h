#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/ItemType.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {
class Material;
}

namespace game {

class BodyEquipmentConfig;
class EquipmentConfig;

// Dresses a character's four body meshes (shirt, pants, gloves, boots) with equipment meshes
// and materials; a preview figure wears the no-silhouette material.
class CharacterVisuals : public engine::Component {
public:
    // Set in the template; each renderer has two material slots.
    bool isPreview = false;
    engine::Ref<engine::SkinnedMeshRenderer> topRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> pantsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> glovesRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> shoesRenderer;
    engine::AssetRef<engine::Mesh> defaultTop;
    engine::AssetRef<engine::Mesh> defaultPants;
    engine::AssetRef<engine::Mesh> defaultGloves;
    engine::AssetRef<engine::Mesh> defaultShoes;
    std::string defaultMaterial;

    static void Describe(engine::Schema<CharacterVisuals>& s);

    // Bares every body part, then puts on each worn piece in list order.
    void DisplayEquipment(const std::vector<const EquipmentConfig*>& equipment,
                          bool isEquipmentPreview);
    void UnEquipAll();
    // A preview of the piece changes only material slot 1.
    void Equip(const BodyEquipmentConfig& equipmentConfig, bool isEquipmentPreview);
    void UnEquip(ItemType type);

protected:
    // The body renderer of the slot; none for other types.
    engine::SkinnedMeshRenderer* RendererOf(ItemType type) const;

private:
    const engine::AssetRef<engine::Mesh>* BareMeshOf(ItemType type) const;
};

}  // namespace game

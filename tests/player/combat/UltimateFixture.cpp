/*
 * Builds the arena the ultimate tests share: four configurations made in code, empty templates for
 * the thrown and laid objects, and an expedition map. The worn pieces go into the save data before
 * the player is made, and a later change is saved before the equipped event is raised, so
 * listeners find the new piece already worn.
 */
#include "tests/player/combat/UltimateFixture.h"

namespace game::ultimate_test {

std::shared_ptr<const engine::Template> EmptyTemplate(const std::string& name) {
    // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    return engine::ParseTemplate(R"({"objects":[{"name":")" + name + R"("}]})", name + ".json")
        .value;
}

UltimateFixture::UltimateFixture() {
    mapType.SetMapType(MapType::Expedition);
    grenade->Id = "grenade";
    assets.templates["Grenade"] = EmptyTemplate("Grenade");
    assets.templates["Charge"] = EmptyTemplate("Charge");
    grenade->grenadePrefab = "Grenade";
    grenade->explosionPrefab = kBlast;
    grenade->attackAnimation = player_test::Transition(throwClip);
    grenade->radius = 3.0F;
    grenade->lifetime = 0.5F;
    grenade->knockbackForce = 5.0F;
    charge->Id = "charge";
    charge->placedExplosivePrefab = "Charge";
    charge->explosionPrefab = kBlast;
    adrenaline->Id = "adrenaline";
    drone->Id = "drone";
}

UltimateFixture::~UltimateFixture() = default;

PlayerBehaviour& UltimateFixture::PlayerWith(std::shared_ptr<const EquipmentConfig> kind,
                                             QualityGrade quality) {
    // Growing the list would invalidate references to earlier pieces; eight places cover the two
    // added here and six calls of Wear.
    inventory.items.reserve(8);
    auto& worn = saves.LoadData<InventorySaveData>()->playerEquipmentData;
    worn.EquipItem(inventory.items.emplace_back(core_test::Piece("gun-1", weapon)));
    worn.EquipItem(inventory.items.emplace_back(core_test::Piece("ult-1", kind, quality)));
    PlayerBehaviour& player = UnarmedPlayer();
    combat->vision.visibilityLayerMask = engine::LayerBit(kEnemyLayer);
    return player;
}

void UltimateFixture::Wear(std::shared_ptr<const EquipmentConfig> kind) {
    auto& worn = saves.LoadData<InventorySaveData>()->playerEquipmentData;
    // The size is read before the piece is added: two after PlayerWith, so the first change makes
    // "ult-2", distinct from "ult-1".
    worn.EquipItem(inventory.items.emplace_back(
        core_test::Piece("ult-" + std::to_string(inventory.items.size()), kind)));
    core.equipment.equipped.Raise(ItemType::Ultimate);
}

}  // namespace game::ultimate_test

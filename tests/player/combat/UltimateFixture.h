#pragma once

#include <memory>
#include <string>

#include "config/records/UltimateKindConfigs.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/world/MapType.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/PlayerCombatUltimate.h"
#include "player/combat/UltimateAction.h"
#include "tests/player/combat/CombatFixture.h"

namespace game::ultimate_test {

// A template of one empty object, for the thrown and laid objects whose looks play no part.
inline std::shared_ptr<const engine::Template> EmptyTemplate(const std::string& name) {
    return engine::ParseTemplate(R"({"objects":[{"name":")" + name + R"("}]})", name + ".json")
        .value;
}

// The combat arena with a player wearing the weapon and one of four ultimates made in code,
// in an expedition unless a test moves it.
class UltimateFixture : public combat_test::CombatFixture {
protected:
    static constexpr const char* kBlast = "blast-template";

    UltimateFixture() {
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

    // Wears the weapon and the ultimate, then makes the player facing +z at the origin.
    PlayerBehaviour& PlayerWith(std::shared_ptr<const EquipmentConfig> kind,
                                QualityGrade quality = {}) {
        inventory.items.reserve(8);
        auto& worn = saves.LoadData<InventorySaveData>()->playerEquipmentData;
        worn.EquipItem(inventory.items.emplace_back(core_test::Piece("gun-1", weapon)));
        worn.EquipItem(inventory.items.emplace_back(core_test::Piece("ult-1", kind, quality)));
        PlayerBehaviour& player = UnarmedPlayer();
        combat->vision.visibilityLayerMask = engine::LayerBit(kEnemyLayer);
        return player;
    }
    // Wears another ultimate and says so, as the equipment service does.
    void Wear(std::shared_ptr<const EquipmentConfig> kind) {
        auto& worn = saves.LoadData<InventorySaveData>()->playerEquipmentData;
        worn.EquipItem(inventory.items.emplace_back(
            core_test::Piece("ult-" + std::to_string(inventory.items.size()), kind)));
        core.equipment.equipped.Raise(ItemType::Ultimate);
    }
    PlayerCombatUltimate& Ultimate() { return combat->Ultimate(); }
    UltimateAction& Action() { return *Ultimate().GetCurrentUltimateAction(); }
    float CooldownLeft() { return Ultimate().TimeLeftUntilUltimateAttack(); }
    // A percent bonus at Great quality on the ultimate: its kind grants it and the balance
    // sets its size.
    QualityGrade GreatWith(EquipmentConfig& kind, EquipmentBonus bonus) {
        kind.greatQualityBonus = bonus;
        return QualityGrade{ItemQuality::Great, Grade::GradeI};
    }
    QualityUpgradeValues& GreatValues() {
        return configs.service.RemoteGameConfig().upgradeBalance.greatUpgradeValues;
    }

    std::shared_ptr<engine::AnimationClip> throwClip =
        player_test::MakeClip("Throw", 0.6F, false, {{0.35F, "Event", "UltimateAttack"}});
    std::shared_ptr<GrenadeUltimateWeaponConfig> grenade =
        std::make_shared<GrenadeUltimateWeaponConfig>();
    std::shared_ptr<PlantedExplosiveUltimateWeaponConfig> charge =
        std::make_shared<PlantedExplosiveUltimateWeaponConfig>();
    std::shared_ptr<AdrenalineUltimateWeaponConfig> adrenaline =
        std::make_shared<AdrenalineUltimateWeaponConfig>();
    std::shared_ptr<DroneUltimateWeaponConfig> drone =
        std::make_shared<DroneUltimateWeaponConfig>();
};

}  // namespace game::ultimate_test

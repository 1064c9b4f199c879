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
std::shared_ptr<const engine::Template> EmptyTemplate(const std::string& name);

// The combat arena with a player wearing the weapon and one of four ultimates made in code,
// in an expedition unless a test moves it.
class UltimateFixture : public combat_test::CombatFixture {
protected:
    static constexpr const char* kBlast = "blast-template";

    UltimateFixture();
    ~UltimateFixture() override;

    // Wears the weapon and the ultimate, then makes the player facing +z at the origin.
    PlayerBehaviour& PlayerWith(std::shared_ptr<const EquipmentConfig> kind,
                                QualityGrade quality = {});
    // Wears another ultimate and says so, as the equipment service does.
    void Wear(std::shared_ptr<const EquipmentConfig> kind);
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

#pragma once

#include <memory>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "persistence/records/InventorySaveData.h"
#include "player/combat/PlayerCombat.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "tests/player/core/EquipmentItems.h"
#include "world/destructibles/Destructable.h"

namespace game::combat_test {

// An arena seen from above, enemies standing in it and a player wearing a weapon made in code:
// a pistol-like one without spread unless a test changes it before the player is made.
class CombatFixture : public player_test::PlayerFixture {
protected:
    static constexpr int kEnemyLayer = 11;
    static constexpr int kWallLayer = 0;

    CombatFixture();
    ~CombatFixture() override;

    Destructable& AddEnemy(const engine::Vector3& at, int health = 1000000);
    void AddWall(const engine::Vector3& at);

    // Wears the weapon, then makes the player facing +z at the origin.
    PlayerBehaviour& ArmedPlayer();
    PlayerBehaviour& UnarmedPlayer();

    static double Now() { return engine::Time::TimeSinceStart(); }
    // Whole frames of the scene's loop, tweens and routines included, then the animation tick.
    void Frame();
    void Frames(int count);
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

    std::shared_ptr<engine::AnimationClip> shootClip =
        player_test::MakeClip("Shoot", 0.3F, false, {{0.05F, "Event", "BulletShoot"}});
    std::shared_ptr<engine::AnimationClip> takeOutClip =
        player_test::MakeClip("TakeOut", 0.4F, false);
    std::shared_ptr<CombatWeaponConfig> weapon = [] {
        auto config = std::make_shared<CombatWeaponConfig>();
        config->Id = "gun";
        return config;
    }();
    PlayerCombat* combat = nullptr;
    std::vector<double> shotTimes;
    engine::SubscriptionBag shots;
};

}  // namespace game::combat_test

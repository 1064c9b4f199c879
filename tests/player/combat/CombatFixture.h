#pragma once

#include <memory>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "persistence/records/InventorySaveData.h"
#include "player/combat/PlayerCombat.h"
#include "tests/player/behaviour/PlayerFixture.h"
#include "tests/player/core/EquipmentItems.h"
#include "world/destructibles/Destructable.h"

namespace game::combat_test {

// An arena seen from above, enemies standing in it and a player wearing a weapon made in code:
// a pistol-like one without spread unless a test changes it before the player is made.
class CombatFixture : public player_test::PlayerFixture {
protected:
    static constexpr int kEnemyLayer = 11;
    static constexpr int kWallLayer = 0;

    CombatFixture() {
        engine::GameObject* eye = scene.GetWorld().CreateGameObject("MainCamera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0F, 30.0F, -10.0F});
        eye->transform()->SetForward(engine::Vector3(0.0F, -30.0F, 10.0F).Normalized());
        eye->AddComponent<engine::Camera>();
        weapon->shootClip = player_test::Transition(shootClip);
        weapon->takeOutGunClip = player_test::Transition(takeOutClip);
        weapon->spreadAngle = 0.0F;
        weapon->damagePerBullet = 10;
    }

    Destructable& AddEnemy(const engine::Vector3& at, int health = 1000000) {
        Destructable& enemy = Make<Destructable>("Enemy", at);
        enemy.gameObject()->SetLayer(kEnemyLayer);
        auto* body = enemy.gameObject()->AddComponent<engine::BoxCollider>();
        body->SetCenter({0.0F, 1.0F, 0.0F});
        body->SetSize({0.8F, 2.0F, 0.8F});
        enemy.team = Team::Enemy;
        enemy.InitHealth(health);
        enemies.enemies.push_back(&enemy);
        return enemy;
    }

    void AddWall(const engine::Vector3& at) {
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize({4.0F, 4.0F, 0.2F});
    }

    // Wears the weapon, then makes the player facing +z at the origin.
    PlayerBehaviour& ArmedPlayer() {
        inventory.items.reserve(4);
        Equipment& held = inventory.items.emplace_back(core_test::Piece("gun-1", weapon));
        saves.LoadData<InventorySaveData>()->playerEquipmentData.EquipItem(held);
        return UnarmedPlayer();
    }
    PlayerBehaviour& UnarmedPlayer() {
        PlayerBehaviour& player = MakePlayer();
        gameplay.player = &player;
        combat = player.GetPlugin<PlayerCombat>();
        shots.Add(combat->TakeShot(), [this] { shotTimes.push_back(Now()); });
        return player;
    }

    static double Now() { return engine::Time::TimeSinceStart(); }
    // Whole frames of the scene's loop, tweens and routines included, then the animation tick.
    void Frame() {
        scene.Step(kFrame);
        container.Resolve<UpdateService>().Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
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

/*
 * Builds the arena for combat tests and advances it frame by frame. Weapon settings and equipment
 * go in before the player is made, then the player's combat is hooked up so that shots are timed.
 * Enemies are put both in the scene and in the registry double.
 */
#include "tests/player/combat/CombatFixture.h"

namespace game::combat_test {

CombatFixture::CombatFixture() {
    engine::GameObject* eye = scene.GetWorld().CreateGameObject("MainCamera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0F, 30.0F, -10.0F});
    // Points from the camera's place back to the origin, where the player stands.
    eye->transform()->SetForward(engine::Vector3(0.0F, -30.0F, 10.0F).Normalized());
    eye->AddComponent<engine::Camera>();
    weapon->shootClip = player_test::Transition(shootClip);
    weapon->takeOutGunClip = player_test::Transition(takeOutClip);
    weapon->spreadAngle = 0.0F;
    weapon->damagePerBullet = 10;
}

CombatFixture::~CombatFixture() = default;

Destructable& CombatFixture::AddEnemy(const engine::Vector3& at, int health) {
    Destructable& enemy = Make<Destructable>("Enemy", at);
    enemy.gameObject()->SetLayer(kEnemyLayer);
    auto* body = enemy.gameObject()->AddComponent<engine::BoxCollider>();
    // Centre 1 with height 2 spans 0 to 2, so the box stands on the enemy's position.
    body->SetCenter({0.0F, 1.0F, 0.0F});
    body->SetSize({0.8F, 2.0F, 0.8F});
    enemy.team = Team::Enemy;
    enemy.InitHealth(health);
    // Nothing here takes the pointer out again; a test clears the list before destroying the
    // enemy.
    enemies.enemies.push_back(&enemy);
    return enemy;
}

void CombatFixture::AddWall(const engine::Vector3& at) {
    engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
    wall->SetLayer(kWallLayer);
    wall->transform()->SetPosition(at);
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0F, 4.0F, 0.2F});
}

PlayerBehaviour& CombatFixture::ArmedPlayer() {
    // Reserved first, so adding up to four items never reallocates and references such as held
    // stay valid.
    inventory.items.reserve(4);
    Equipment& held = inventory.items.emplace_back(core_test::Piece("gun-1", weapon));
    saves.LoadData<InventorySaveData>()->playerEquipmentData.EquipItem(held);
    return UnarmedPlayer();
}

// Makes the player with whatever is equipped by then, which is how ArmedPlayer reuses it.
PlayerBehaviour& CombatFixture::UnarmedPlayer() {
    PlayerBehaviour& player = MakePlayer();
    gameplay.player = &player;
    combat = player.GetPlugin<PlayerCombat>();
    shots.Add(combat->TakeShot(), [this] { shotTimes.push_back(Now()); });
    return player;
}

void CombatFixture::Frame() {
    scene.Step(kFrame);
    container.Resolve<UpdateService>().Tick();
}

void CombatFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

}  // namespace game::combat_test

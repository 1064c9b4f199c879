#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/scenes/Scene.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/CombatWeaponVisual.h"
#include "player/combat/CrossbowBehaviour.h"
#include "player/combat/ShotgunShellBehaviour.h"
#include "tests/player/combat/CombatFixture.h"

namespace game::combat_test {
namespace {

// The weapon view on a child of the player, with its holster and grip points, bound to the
// player's combat as the template binds it; model loads are counted, none is made.
class CombatWeaponViewTest : public CombatFixture {
protected:
    CombatWeaponView& ViewOn(PlayerBehaviour& player) {
        engine::World& world = scene.GetWorld();
        for (const char* name : {"Back", "Hip", "Hand"}) {
            points.push_back(world.CreateGameObject(name, *player.transform())->transform());
        }
        CombatWeaponView& view = Make<CombatWeaponView>("CombatWeapon");
        view.weaponBackTransform = points[0];
        view.weaponHipTransform = points[1];
        view.weaponHandTransform = points[2];
        combat->weaponView = &view;
        view.Init(*combat, nullptr);
        combat->UpdateAppearance(ItemType::Weapon);
        return view;
    }
    engine::Transform* Place(const CombatWeaponView& view) { return view.transform()->Parent(); }

    std::vector<engine::Transform*> points;
};

// Out of combat on its holster, in the hand in combat, back when combat ends; a dropped weapon
// ignores moves until it is given back, which puts it on its holster.
TEST_F(CombatWeaponViewTest, TheWeaponFollowsCombatBetweenHolsterAndHand) {
    weapon->visual = "Weapon_Test";
    weapon->holsterType = HolsterType::Hip;
    PlayerBehaviour& player = ArmedPlayer();
    combat->vision.visibilityLayerMask = engine::LayerBit(kEnemyLayer);
    CombatWeaponView& view = ViewOn(player);
    EXPECT_EQ(assets.loads, (std::vector<std::string>{"Weapon_Test"}));
    EXPECT_EQ(Place(view), points[1]);
    AddEnemy({0.0F, 0.0F, 4.0F});
    Frame();
    ASSERT_TRUE(combat->InCombat());
    EXPECT_EQ(Place(view), points[2]);
    enemies.enemies.clear();
    RunFor(2.0F);
    ASSERT_FALSE(combat->InCombat());
    EXPECT_EQ(Place(view), points[1]);

    view.Drop();
    view.Drop();
    EXPECT_TRUE(view.IsDropped());
    view.AppearInHand();
    EXPECT_EQ(Place(view), points[1]);
    view.ResetToPlayer();
    EXPECT_FALSE(view.IsDropped());

    // The same configuration again keeps the model; a Back holster rests on the back.
    combat->UpdateAppearance(ItemType::Weapon);
    EXPECT_EQ(assets.loads.size(), 1U);
    weapon->holsterType = HolsterType::Back;
    view.AppearOnBack();
    EXPECT_EQ(Place(view), points[0]);
}

TEST_F(CombatWeaponViewTest, TheAppearTweenRunsWhileTheGameIsPaused) {
    PlayerBehaviour& player = ArmedPlayer();
    CombatWeaponView& view = ViewOn(player);
    engine::Time::SetTimeScale(0.0F);
    view.AppearInHand();
    EXPECT_EQ(view.transform()->LocalScale(), engine::Vector3::zero);
    Frames(30);
    EXPECT_EQ(view.transform()->LocalScale(), engine::Vector3::one);
    engine::Time::SetTimeScale(1.0F);
}

TEST_F(CombatWeaponViewTest, WithoutAWeaponTheViewIsHidden) {
    PlayerBehaviour& player = UnarmedPlayer();
    CombatWeaponView& view = ViewOn(player);
    EXPECT_FALSE(view.gameObject()->ActiveSelf());
    EXPECT_TRUE(assets.loads.empty());
}

// The shotgun's pump follows the player's shoot clip: "PullSlide" pulls the slide back and
// ejects a shell, "ReleaseSlide" sends the slide home; a destroyed model hears nothing more.
TEST_F(CombatWeaponViewTest, TheShotgunPumpFollowsThePlayersSlideEvents) {
    PlayerBehaviour& player = ArmedPlayer();
    engine::World& world = scene.GetWorld();
    world.CreateGameObject("Scene")->AddComponent<Scene>()->Init();
    engine::GameObject* model = world.CreateGameObject("Shotgun");
    auto* visual = model->AddComponent<CombatWeaponVisual>();
    engine::Transform* slide = world.CreateGameObject("Slide", *model->transform())->transform();
    visual->slideTransform = slide;
    auto* shell = world.CreateGameObject("Shell", *model->transform())
                      ->AddComponent<engine::ParticleSystem>();
    auto* pump = model->AddComponent<ShotgunShellBehaviour>();
    pump->weaponVisual = visual;
    pump->shellVfx = shell;
    AnimationEvents* events = player.GetPlugin<PlayerAnimation>()->AnimationEvents();
    ASSERT_NE(events, nullptr);

    events->OnEvent.Raise("PullSlide");
    EXPECT_EQ(slide->LocalPosition(), engine::Vector3(-0.1F, 0.0F, 0.0F));
    EXPECT_TRUE(shell->IsPlaying()) << "a shell flies out";
    events->OnEvent.Raise("ReleaseSlide");
    RunFor(0.2F);
    EXPECT_EQ(slide->LocalPosition(), engine::Vector3::zero);

    model->Destroy();
    Frame();
    events->OnEvent.Raise("PullSlide");
}

// A crossbow shows its unloaded mesh right after a shot (the slide reset comes first) and the
// loaded one after the reload's "CreateMag".
TEST_F(CombatWeaponViewTest, ACrossbowIsUnloadedAfterAShotUntilItsReload) {
    engine::GameObject* model = scene.GetWorld().CreateGameObject("Crossbow");
    auto* visual = model->AddComponent<CombatWeaponVisual>();
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    auto* crossbow = model->AddComponent<CrossbowBehaviour>();
    const auto loaded = std::make_shared<engine::Mesh>();
    const auto unloaded = std::make_shared<engine::Mesh>();
    crossbow->targetMeshFilter = renderer;
    crossbow->loadedCrossbowMesh = engine::AssetRef<engine::Mesh>("Loaded", loaded);
    crossbow->unloadedCrossbowMesh = engine::AssetRef<engine::Mesh>("Unloaded", unloaded);

    visual->UpdateSlide();
    visual->ResetSlide();
    visual->PlayShootVfx();
    EXPECT_EQ(renderer->SharedMesh(), unloaded);
    visual->AnimationEvent("ReleaseMag");
    EXPECT_EQ(renderer->SharedMesh(), unloaded);
    visual->AnimationEvent("CreateMag");
    EXPECT_EQ(renderer->SharedMesh(), loaded);
}

}  // namespace
}  // namespace game::combat_test

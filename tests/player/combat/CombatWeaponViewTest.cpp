#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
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

// A shotgun model as its template builds it, given to the view with the events of a character.
struct Shotgun {
    engine::GameObject* model = nullptr;
    engine::Transform* slide = nullptr;
    engine::ParticleSystem* shell = nullptr;
};

// The shotgun's pump follows the shoot clip of the character its view was given: "PullSlide"
// pulls the slide back and ejects a shell, "ReleaseSlide" sends the slide home. A second model,
// as a preview's, hears only its own character; a destroyed model stops listening.
TEST_F(CombatWeaponViewTest, TheShotgunPumpFollowsTheSlideEventsOfItsOwnCharacter) {
    PlayerBehaviour& player = ArmedPlayer();
    engine::World& world = scene.GetWorld();
    AnimationEvents* playerEvents = player.GetPlugin<PlayerAnimation>()->AnimationEvents();
    ASSERT_NE(playerEvents, nullptr);
    auto* previewEvents = world.CreateGameObject("PreviewModel")->AddComponent<AnimationEvents>();
    CombatWeaponView& view = Make<CombatWeaponView>("CombatWeapon");
    const auto makeShotgun = [&](AnimationEvents* events) {
        Shotgun gun;
        CombatWeaponVisual* visual = nullptr;
        {
            // Woken once its parts are set, as an instantiated template is.
            auto dormant = world.Dormant();
            gun.model = world.CreateGameObject("Shotgun");
            visual = gun.model->AddComponent<CombatWeaponVisual>();
            gun.slide = world.CreateGameObject("Slide", *gun.model->transform())->transform();
            visual->slideTransform = gun.slide;
            gun.shell = world.CreateGameObject("Shell", *gun.model->transform())
                            ->AddComponent<engine::ParticleSystem>();
            auto* pump = gun.model->AddComponent<ShotgunShellBehaviour>();
            pump->weaponVisual = visual;
            pump->shellVfx = gun.shell;
        }
        visual->Init(view, events, events != playerEvents);
        return gun;
    };
    const Shotgun carried = makeShotgun(playerEvents);
    const Shotgun preview = makeShotgun(previewEvents);
    const engine::Vector3 pulled(-0.1F, 0.0F, 0.0F);

    playerEvents->OnEvent.Raise("PullSlide");
    EXPECT_EQ(carried.slide->LocalPosition(), pulled);
    EXPECT_TRUE(carried.shell->IsPlaying()) << "a shell flies out";
    EXPECT_EQ(preview.slide->LocalPosition(), engine::Vector3::zero)
        << "the preview does not pump with the player";
    EXPECT_FALSE(preview.shell->IsPlaying());
    playerEvents->OnEvent.Raise("ReleaseSlide");
    RunFor(0.2F);
    EXPECT_EQ(carried.slide->LocalPosition(), engine::Vector3::zero);
    previewEvents->OnEvent.Raise("PullSlide");
    EXPECT_EQ(preview.slide->LocalPosition(), pulled);
    EXPECT_TRUE(preview.shell->IsPlaying());

    const std::size_t listeners = playerEvents->OnEvent.Count();
    carried.model->Destroy();
    Frame();
    EXPECT_EQ(playerEvents->OnEvent.Count(), listeners - 1)
        << "the destroyed model stops listening";
}

TEST_F(CombatWeaponViewTest, APumpWithoutItsVisualSaysSo) {
    engine::LogCapture log;
    Make<ShotgunShellBehaviour>("Shotgun");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "weaponVisual"));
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

/*
 * Checks the player as a whole: how its plugins are set up, who holds the single instance, how
 * hits and equipment change its health, and how it and the camera are placed. The tests go through
 * the surrounding fakes, raising equipment and scene events or applying damage through the facade,
 * and then read the player's state. The fixture builds a new player on request, with extra
 * components where a test needs them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/player/behaviour/PlayerRig.h"

namespace game::player_test {
namespace {

using ::testing::ElementsAre;

// A plugin that writes down when it is initialised.
class RecordingPlugin : public engine::Component, public IPlayerPlugin {
public:
    // The journal must be set before the plugins are initialised, as it is null until then.
    void Init(PlayerBehaviour&) override { journal->push_back(label); }
    std::vector<std::string>* journal = nullptr;
    std::string label;
};

using PlayerBehaviourTest = PlayerFixture;

TEST_F(PlayerBehaviourTest, PluginsAreInitialisedOnceInComponentOrderBeforeTheMovement) {
    std::vector<std::string> journal;
    PlayerParts parts;
    // Runs while the player is being built, so the recorders join its components in time for the
    // plugin setup. They take the places between the animation at 0 and the equipment at 3.
    parts.extra = [&](engine::GameObject& root) {
        for (const char* label : {"first", "second"}) {
            auto* plugin = root.AddComponent<RecordingPlugin>();
            plugin->journal = &journal;
            plugin->label = label;
        }
    };
    PlayerBehaviour& player = MakePlayer("Player", parts);
    EXPECT_THAT(journal, ElementsAre("first", "second"));
    const std::vector<IPlayerPlugin*>& plugins = player.Plugins();
    ASSERT_EQ(plugins.size(), 5U);
    EXPECT_NE(dynamic_cast<PlayerAnimation*>(plugins[0]), nullptr);
    EXPECT_NE(dynamic_cast<PlayerEquipment*>(plugins[3]), nullptr);
    EXPECT_NE(dynamic_cast<PlayerCombat*>(plugins[4]), nullptr);
    // A second call must neither initialise a plugin again nor add to the journal.
    player.InitPlugins();
    EXPECT_THAT(journal, ElementsAre("first", "second"));
    EXPECT_EQ(player.GetPlugin<IPlayerCombatPlugin>(),
              dynamic_cast<IPlayerCombatPlugin*>(plugins[4]));
    // The static combat state has to be the very plugin on this player, so the pointers are
    // compared and not just the values.
    EXPECT_EQ(IPlayerCombatState::Current(), dynamic_cast<IPlayerCombatState*>(plugins[4]));
    EXPECT_FALSE(IPlayerCombatState::Current()->InCombat());
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.CurrentHealth(), 100);
    EXPECT_EQ(player.MaxHealth(), 100);
}

TEST_F(PlayerBehaviourTest, ASecondPlayerLosesOnlyItsComponentAndANewSceneClaimsTheInstance) {
    PlayerBehaviour& first = MakePlayer();
    engine::LogCapture log;
    PlayerBehaviour& second = MakePlayer("Intruder");
    // The object is remembered now, because the second player's component is deleted in the coming
    // frame and its reference must not be used after that.
    engine::GameObject* intruder = second.gameObject();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "PlayerBehaviour already exists, deleting this component"));
    EXPECT_EQ(PlayerBehaviour::Instance(), &first);
    EXPECT_EQ(intruder->GetComponent<PlayerBehaviour>(), nullptr);
    EXPECT_NE(intruder->GetComponent<PlayerAnimation>(), nullptr);

    // The scene goes; the next scene's player takes over without a word.
    scenes.started.Raise();
    // The start of a scene change is announced before the old player goes. The frame carries out
    // the destruction and leaves no instance behind.
    first.gameObject()->Destroy();
    Frames(1);
    EXPECT_EQ(PlayerBehaviour::Instance(), nullptr);
    // A second capture, so the error about the intruder above does not count against the new
    // player.
    engine::LogCapture quiet;
    PlayerBehaviour& next = MakePlayer("Next");
    EXPECT_EQ(PlayerBehaviour::Instance(), &next);
    EXPECT_FALSE(quiet.Contains(engine::LogLevel::Error, "already exists"));
}

// Armour of 100 takes a seventh off a hit: 70 becomes 60 and 7000 becomes 6000. The large hits
// make small differences visible, as armour of 99.9 already lets 6007 through.
TEST_F(PlayerBehaviourTest, ArmourTakesItsShareOfEveryHit) {
    struct Case {
        float armor;
        int damage;
        int taken;
    };
    PlayerBehaviour& player = MakePlayer();
    for (const Case& c : {Case{0.0F, 70, 70}, Case{100.0F, 70, 60}, Case{100.0F, 7000, 6000},
                          Case{99.9F, 7000, 6007}}) {
        SCOPED_TRACE(std::to_string(c.armor) + " armour, " + std::to_string(c.damage));
        core.stats.stats[PlayerStatTypeId::Armor] = c.armor;
        // Refilled for each case, so the loss can be read off directly. The last damage must hold
        // the reduced amount, not the one sent.
        player.InitHealth(100000);
        DamageArgs hit;
        hit.damage = c.damage;
        hit.damageTarget = &player;
        facade.ApplyDamage(hit);
        EXPECT_EQ(player.CurrentHealth(), 100000 - c.taken);
        EXPECT_EQ(player.LastDamageArgs().damage, c.taken);
    }
}

// A higher maximum does not heal: it goes from 100 to 150 while the current health stays at 100. A
// lower one cuts the current health down with it, here to 80.
TEST_F(PlayerBehaviourTest, EquippingSetsTheMaximumToTheCalculatedTotalUntilTheSceneChanges) {
    PlayerBehaviour& player = MakePlayer();
    calculator.totalHealth = 150;
    core.equipment.equipped.Raise(ItemType::Shirt);
    EXPECT_EQ(player.MaxHealth(), 150);
    EXPECT_EQ(player.CurrentHealth(), 100);

    calculator.totalHealth = 80;  // an unequip raises nothing
    EXPECT_EQ(player.MaxHealth(), 150);
    core.equipment.equipped.Raise(ItemType::Shirt);
    EXPECT_EQ(player.MaxHealth(), 80);
    EXPECT_EQ(player.CurrentHealth(), 80);

    // From here on the player no longer listens, so the total of 200 is ignored although a piece
    // is equipped. Its subscription to the input must be gone too.
    scenes.started.Raise();
    calculator.totalHealth = 200;
    core.equipment.equipped.Raise(ItemType::Boots);
    EXPECT_EQ(player.MaxHealth(), 80);
    EXPECT_TRUE(input.toggled.Empty());
}

// The jump snaps position and rotation, the second and third flag, while the glide snaps neither.
// Both follow the player's own transform.
TEST_F(PlayerBehaviourTest, TheCameraJumpsToThePlayerOrGlidesThere) {
    test_support::FakeGameCamera& camera = MakeCamera(engine::Vector3::forward);
    PlayerBehaviour& player = MakePlayer();
    player.TeleportCameraToPlayer();
    player.FollowCameraToPlayer();
    EXPECT_EQ(camera.followed, player.transform());
    EXPECT_THAT(camera.follows,
                ElementsAre(ElementsAre(false, true, true), ElementsAre(false, false, false)));
}

TEST_F(PlayerBehaviourTest, PlacingLandsOnTheTargetWithTheControllerBackAndTheCameraSnapped) {
    test_support::FakeGameCamera& camera = MakeCamera(engine::Vector3::forward);
    PlayerBehaviour& player = MakePlayer();
    engine::GameObject* target = scene.GetWorld().CreateGameObject("Target");
    // A turned target away from the origin, so that a position or rotation left out would show.
    target->transform()->SetPositionAndRotation({6.0F, 0.0F, -3.0F},
                                                engine::Quaternion::Euler(0.0F, 90.0F, 0.0F));
    player.PlaceAt(*target->transform());
    EXPECT_EQ(player.transform()->Position(), engine::Vector3(6.0F, 0.0F, -3.0F));
    EXPECT_EQ(player.transform()->Rotation(), target->transform()->Rotation());
    engine::CharacterController* controller = player.Movement().characterController.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Enabled());
    // A step of 1 along x must lead from 6 to 7. A controller that still worked from the old place
    // would end up somewhere else.
    controller->Move({1.0F, 0.0F, 0.0F});
    EXPECT_EQ(player.transform()->Position(), engine::Vector3(7.0F, 0.0F, -3.0F))
        << "the controller moves on from where it was put";
    EXPECT_EQ(camera.followed, player.transform());
    EXPECT_THAT(camera.follows, ElementsAre(ElementsAre(false, true, true)));
}

}  // namespace
}  // namespace game::player_test

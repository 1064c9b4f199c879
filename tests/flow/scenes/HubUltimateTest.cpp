#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PowerupManager.h"
#include "player/behaviour/PowerupTimer.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/UltimateWeaponButton.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/scenes/PoolWalker.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
constexpr const char* kGrenade = "e5db42d4-4978-5ca4-a837-8e229ac5cbbe";

// The whole game over the shipped data, in a hub scene (the camp, or the tutorial zone of a
// player whose opening level is the tutorial), for a player wearing the Pistol and the shipped
// grenade ultimate.
class CampHubUltimate : public session_test::Session {
protected:
    virtual std::string SceneName() const { return "CampHub"; }
    void EnterHub() {
        InventorySaveData inventory;
        inventory.inventoryItems.emplace_back("gun-1", kPistol, QualityGrade{}, false, 1);
        inventory.inventoryItems.emplace_back("ult-1", kGrenade, QualityGrade{}, false, 1);
        inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("gun-1");
        inventory.playerEquipmentData.equippedUltimateItem = std::string("ult-1");
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
        if (SceneName() == "TutorialZone") {
            GameSaveDataV2 progress;
            progress.completedLevel = 1;
            progress.completedTutorials.push_back("BreakingResourceTutorial");
            engine::WriteBatch batch;
            batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
            ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        }
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), SceneName());
        Run(0.5F);
    }
    void Run(float seconds) {
        session->RunUntil([] { return false; }, static_cast<int>(seconds / kFrame), kFrame);
    }
    template <typename T>
    T* OnTheHud() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        return hud != nullptr ? hud->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    // A walker from the pool that stands where it is put.
    ActorEnemy* StandingWalker(const engine::Vector3& at) {
        ActorEnemy* walker = session_test::TakeWalker(*session, Project<IEnemyFacade>(), at);
        if (walker != nullptr) {
            session->StepFrame(kFrame);
            walker->GetComponent<engine::behaviour::BehaviourTreeComponent>()->DisableBehaviour();
        }
        return walker;
    }
};

// Two walkers a few steps away: the player goes into combat and the button shows; a tap arms
// the grenade, which is thrown at the nearest walker, and its blast kills both before the
// Pistol could; the button then counts the cooldown down.
TEST_F(CampHubUltimate, ATapThrowsTheGrenadeWhoseBlastKillsTheWalkersAndTheButtonCoolsDown) {
    EnterHub();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* combat = player->GetPlugin<PlayerCombat>();
    ASSERT_NE(combat, nullptr);
    UltimateWeaponButton* button = OnTheHud<UltimateWeaponButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(combat->Ultimate().GetCurrentUltimateAction(), nullptr) << "the grenade is worn";
    EXPECT_LT(button->canvasGroup->Alpha(), 0.01F) << "hidden in the hub out of combat";

    const engine::Vector3 at = player->transform()->Position();
    ActorEnemy* near = StandingWalker(at + engine::Vector3(2.0F, 0.0F, 2.0F));
    ActorEnemy* beside = StandingWalker(at + engine::Vector3(3.0F, 0.0F, 2.6F));
    ASSERT_NE(near, nullptr);
    ASSERT_NE(beside, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return combat->InCombat(); }, 300, kFrame));
    ASSERT_TRUE(
        session->RunUntil([&] { return button->canvasGroup->Alpha() > 0.99F; }, 60, kFrame));
    ASSERT_EQ(button->CurrentState(), UltimateButtonState::Ready);

    button->ActivationButton()->OnClick.Raise();
    EXPECT_TRUE(combat->Ultimate().UltimateWeaponActivated());
    ASSERT_TRUE(session->RunUntil([&] { return !near->Alive() && !beside->Alive(); }, 300, kFrame));
    Run(0.2F);
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::Cooldown);
    EXPECT_NEAR(combat->Ultimate().TimeLeftUntilUltimateAttack(), 19.0F, 1.0F);
    EXPECT_EQ(button->cooldownText->GetText(),
              std::to_string(
                  static_cast<int>(std::lround(combat->Ultimate().TimeLeftUntilUltimateAttack()))));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Ultimate"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Cannot load"));
}

// The HUD's ultimate and power-up pieces, in each hub scene that carries the HUD. (The grenade's
// throw is the camp's.)
class HubHud : public CampHubUltimate, public ::testing::WithParamInterface<const char*> {
protected:
    std::string SceneName() const override { return GetParam(); }
};

// A damage power-up's timer counts down on the HUD and hides when its thirty seconds are
// over; after a reboot the new HUD shows what the power-up's timer data says.
TEST_P(HubHud, ADamagePowerupsTimerCountsDownOnTheHudAndHidesAtThirtySeconds) {
    EnterHub();
    auto* manager = OnTheHud<PowerupManager>();
    ASSERT_NE(manager, nullptr);
    TimerWidget* timer = manager->DamagePowerTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->gameObject()->ActiveSelf());
    EXPECT_FALSE(manager->SpeedPowerTimer()->gameObject()->ActiveSelf());

    IPlayerStats& stats = Project<IPlayerCoreFacade>().Stats();
    stats.PickupPowerup(true, false);
    session->StepFrame(kFrame);
    EXPECT_TRUE(timer->gameObject()->ActiveSelf());
    EXPECT_EQ(timer->timerText->GetText(), "30s");
    Run(10.05F);
    EXPECT_EQ(timer->timerText->GetText(), "20s");
    EXPECT_FALSE(manager->SpeedPowerTimer()->gameObject()->ActiveSelf());
    Run(20.2F);
    EXPECT_FALSE(timer->gameObject()->ActiveSelf());

    stats.PickupPowerup(true, false);
    Run(1.0F);
    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Run(0.5F);
    auto* again = OnTheHud<PowerupManager>();
    ASSERT_NE(again, nullptr);
    const TimerData& data = stats.DamagePowerup();
    EXPECT_EQ(again->DamagePowerTimer()->gameObject()->ActiveSelf(),
              data.enabled && data.secondsLeft > 0.0F);
}

// A tap on the speed power-up's timer opens its tooltip; the stick held still leaves it open,
// the stick moving closes it.
TEST_P(HubHud, TheSpeedTooltipClosesWhenTheStickMoves) {
    EnterHub();
    auto* manager = OnTheHud<PowerupManager>();
    ASSERT_NE(manager, nullptr);
    auto* timer = dynamic_cast<PowerupTimer*>(manager->SpeedPowerTimer());
    ASSERT_NE(timer, nullptr);
    Project<IPlayerCoreFacade>().Stats().PickupPowerup(false, true);
    session->StepFrame(kFrame);
    ASSERT_TRUE(timer->gameObject()->ActiveSelf());
    engine::PointerEventData tap;
    tap.pointerPress = timer->gameObject();
    timer->OnPointerClick(tap);
    ASSERT_TRUE(timer->TooltipShown());

    engine::Event<engine::Vector2>& stick = Project<IInputService>().OnInputDirectionChanged();
    stick.Raise(engine::Vector2::zero);
    session->StepFrame(kFrame);
    EXPECT_TRUE(timer->TooltipShown()) << "a stick at rest";
    stick.Raise(engine::Vector2(0.0F, 1.0F));
    EXPECT_FALSE(timer->TooltipShown());
}

INSTANTIATE_TEST_SUITE_P(Hubs, HubHud, ::testing::Values("CampHub", "TutorialZone"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game

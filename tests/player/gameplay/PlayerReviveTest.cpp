/*
 * Kills a player under different revive strategies and checks what follows: the hub's defeat
 * screen, a paid offer, a result dialog, or a log entry when no strategy is set. A test sets a
 * strategy, usually calls Kill, then runs frames or calls the service as a dialog's answer would.
 * Results are read from shared records: gameplay.journal tells how the player came back,
 * reviveDialogs.opened which dialogs were asked for, and opened how often the defeat dialog
 * opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "player/dialogs/DefeatDialog.h"
#include "player/gameplay/PlayerReviveService.h"
#include "tests/player/combat/CombatFixture.h"
#include "ui/dialogs/FadeDialog.h"

namespace game::combat_test {
namespace {

// The player, the revive service made through the fixture's container, and the hub's two
// dialogs registered with the scene's UI.
class PlayerReviveTest : public CombatFixture {
protected:
    // The dialogs are given by hand the parts they animate. The campaign object and the defeat
    // dialog start inactive, so a test that finds them active knows the death turned them on. The
    // fade of 0.3 s each way enters the timings below.
    PlayerReviveTest() {
        uiProvider.UIManager = &ui;
        player = &UnarmedPlayer();
        fade = &Make<FadeDialog>("FadeDialog");
        fade->fadeImage = fade->gameObject()->AddComponent<engine::Image>();
        fade->fadeInDuration = 0.3F;
        fade->fadeOutDuration = 0.3F;
        ui.Register(*fade);
        defeat = &Make<DefeatDialog>("DefeatDialog");
        engine::GameObject* panel = scene.GetWorld().CreateGameObject("Panel");
        defeat->defeatPanelRect = panel->AddComponent<engine::RectTransform>();
        defeat->canvasGroup = defeat->gameObject()->AddComponent<engine::CanvasGroup>();
        defeat->campaignObject = scene.GetWorld().CreateGameObject("Campaign");
        defeat->campaignObject->SetActive(false);
        defeat->gameObject()->SetActive(false);
        ui.Register(*defeat);
        openings.Add(defeat->OnOpened, [this] { ++opened; });
    }

    void Kill() { facade.ApplyDamage(DamageArgs(1000000, nullptr, player)); }
    ExpeditionsSaveData& Expeditions() { return *saves.LoadData<ExpeditionsSaveData>(); }

    // Built before the service, which takes it in its constructor; members are made in the order
    // they are declared.
    InstantiatorProvider instantiators{container.Instantiator()};
    PlayerReviveService service{instantiators, reviveDialogs};
    PlayerBehaviour* player = nullptr;
    FadeDialog* fade = nullptr;
    DefeatDialog* defeat = nullptr;
    int opened = 0;
    engine::SubscriptionBag openings;
    engine::LogCapture log;
};

// A hub death fades the defeat screen in, pops its panel, waits two seconds, fades to black,
// revives and closes; setting the strategy twice still gives one dialog per death.
TEST_F(PlayerReviveTest, AHubDeathPlaysTheDefeatDialogAndRevivesOnce) {
    service.SetStrategy(ReviveStrategy::Harvesting);
    service.SetStrategy(ReviveStrategy::Harvesting);
    Kill();
    Frame();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(defeat->IsActive());
    EXPECT_TRUE(defeat->campaignObject->ActiveSelf());
    EXPECT_LT(defeat->canvasGroup->Alpha(), 0.2F);
    EXPECT_LT(defeat->defeatPanelRect->LocalScale().x, 0.9F);
    RunFor(0.6F);
    EXPECT_FLOAT_EQ(defeat->canvasGroup->Alpha(), 1.0F);
    EXPECT_FLOAT_EQ(defeat->defeatPanelRect->LocalScale().x, 1.0F);
    // This brings the clock to about 1.9 s after the death, short of the two-second wait, so
    // nobody is revived yet. The next 0.5 s takes it to about 2.4 s, past the 2.3 s at which a 0.3
    // s fade begun at 2.0 s is complete.
    RunFor(1.3F);
    EXPECT_TRUE(gameplay.journal.empty());
    RunFor(0.5F);  // two seconds and the fade to black
    // The defeat dialog's way back is recorded as a revive, while RevivePlayer in the tests below
    // is recorded as a respawn.
    EXPECT_EQ(gameplay.journal, (std::vector<std::string>{"revive"}));
    EXPECT_FALSE(defeat->campaignObject->ActiveSelf());
    RunFor(1.0F);
    EXPECT_FALSE(defeat->IsActive());
    EXPECT_EQ(opened, 1);
}

TEST_F(PlayerReviveTest, TheHubStrategyRespawnsAndIgnoresARefusal) {
    service.SetStrategy(ReviveStrategy::Harvesting);
    // The refusal comes first, so the single respawn shows both that it adds nothing and that it
    // does not block a later revive.
    service.ReviveRejected();
    service.RevivePlayer();
    EXPECT_EQ(gameplay.journal, (std::vector<std::string>{"respawn"}));
}

TEST_F(PlayerReviveTest, WithoutAStrategyTheCallsAreLoggedAndDoNothing) {
    service.RevivePlayer();
    service.ReviveRejected();
    EXPECT_EQ(log.Count("PlayerReviveService: Strategy is not set"), 2);
    EXPECT_TRUE(gameplay.journal.empty());
}

TEST_F(PlayerReviveTest, TwoPaidRevivesInAnExpeditionAreCountedAndARefusalShowsTheResult) {
    Expeditions().unfinishedExpeditionData = CurrentExpeditionSaveData{};
    Expeditions().unfinishedExpeditionData->isDead = true;
    service.SetStrategy(ReviveStrategy::Expedition);
    Kill();
    service.RevivePlayer();
    service.RevivePlayer();
    service.ReviveRejected();
    EXPECT_EQ(Expeditions().unfinishedExpeditionData->revivesAmount, 2);
    EXPECT_FALSE(Expeditions().unfinishedExpeditionData->isDead);
    EXPECT_EQ(gameplay.journal, (std::vector<std::string>{"respawn", "respawn"}));
    // The one death makes one paid offer, the two revives open nothing more, and the refusal adds
    // the result dialog.
    EXPECT_EQ(
        reviveDialogs.opened,
        (std::vector<std::string>{"PaidReviveDialog", "ExpeditionResultDialog without cancel"}));
    EXPECT_EQ(opened, 0);
}

// No offer after the last boss has died or once the nest's finish screen has shown; a nest
// revive without its record still brings the player back.
TEST_F(PlayerReviveTest, TheOfferWaitsForABossAliveOrANestNotFinished) {
    struct Case {
        ReviveStrategy strategy;
        bool bossAlive;
        bool finishShown;
        std::vector<std::string> opened;
    };
    for (const Case& c : {Case{ReviveStrategy::BossFight, false, false, {}},
                          Case{ReviveStrategy::BossFight, true, false, {"PaidReviveDialog"}},
                          Case{ReviveStrategy::ZombieNests, false, true, {}},
                          Case{ReviveStrategy::ZombieNests,
                               false,
                               false,
                               {"PaidReviveDialog", "ZombieNestsResultDialog"}}}) {
        enemies.bossAlive = c.bossAlive;
        Expeditions().zombieNests.UnfinishedNest = UnfinishedNestData{};
        Expeditions().zombieNests.UnfinishedNest->isFinishScreenShown = c.finishShown;
        reviveDialogs.opened.clear();
        service.SetStrategy(c.strategy);
        // The case before left the player dead, and a new death needs health to lose.
        player->Heal(player->MaxHealth());
        Kill();
        if (c.strategy == ReviveStrategy::ZombieNests && !c.finishShown) {
            service.ReviveRejected();
        }
        EXPECT_EQ(reviveDialogs.opened, c.opened);
    }
    // The strategy is still ZombieNests from the last case, so taking the record away leads
    // RevivePlayer to the error. The single respawn also shows that none of the four deaths above
    // brought the player back by itself.
    Expeditions().zombieNests.UnfinishedNest.reset();
    service.RevivePlayer();
    EXPECT_EQ(log.Count("Unfinished nest data is null, but ZombieNestsReviveStrategy is trying "
                        "to modify it"),
              1);
    EXPECT_EQ(gameplay.journal, (std::vector<std::string>{"respawn"}));
}

}  // namespace
}  // namespace game::combat_test

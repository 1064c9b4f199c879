/*
 * Drives the nests map dialog, the combat power reward dialog and the expandable nests button on
 * test doubles and a test scene. MapRig builds the map with its enter panel and tutorial on top of
 * the core rig, and RewardRig adds the reward dialog to that. A test changes progress, stock or
 * combat power through the rig, opens a dialog, then reads the dialog's public fields and what the
 * doubles recorded. The dialogs are registered with the fake UI manager before a test opens them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "nests/ui/ExpandableZombieNestsButton.h"
#include "nests/ui/ZombieNestsCpBalanceRewardDialog.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "nests/ui/ZombieNestsTutorialDialog.h"
#include "support/FakeLocalization.h"
#include "support/FakeTimeService.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/nests/ui/NestMapDoubles.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::nests_test {
namespace map_dialog {

using Kind = ZombieNestsMapSequence::Kind;

// Counts the calls and drops both arguments, so a callback handed to either method never runs
// here.
class PauseCounting final : public test_support::FakeTimeService {
public:
    void PauseGame(float, std::function<void()>) override { ++pauses; }
    void ResumeGame(float, std::function<void()>) override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

struct MapRig : NestsCoreRig {
    MapRig() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("ZombieNestsMapDialog");
        map = object->AddComponent<ZombieNestsMapDialog>();
        map->Construct(time, core, checkpoints);
        engine::GameObject* enterObject = scene.GetWorld().CreateGameObject("Enter");
        enter = enterObject->AddComponent<ZombieNestsEnterLevelWidget>();
        enter->Construct(core, localization, getMore, paid);
        map->zombieNestsEnterLevelWidget = enter;
        map->tutorialButton = scene.GetWorld().CreateGameObject("Tutorial")->AddComponent<Button>();
        tutorial = scene.GetWorld()
                       .CreateGameObject("ZombieNestsTutorialDialog")
                       ->AddComponent<ZombieNestsTutorialDialog>();
        // Both dialogs are inactive before they are registered, so a test starts with neither of
        // them open.
        object->SetActive(false);
        tutorial->gameObject()->SetActive(false);
        ui.Register(*map);
        ui.Register(*tutorial);
    }
    // Starts at level 1 on each call, so a later call repeats the earlier levels: CompleteUpTo(1)
    // and then CompleteUpTo(10) completes level 1 twice. It marks no area; a test that needs one
    // marked calls CompleteArea itself.
    void CompleteUpTo(int last) {
        for (int level = 1; level <= last; ++level) {
            levels.CompleteLevel(level);
        }
    }
    // The sequence is copied between Open and Close, so an entry keeps what that opening played
    // whatever later openings do.
    void OpenAndClose() {
        map->Open();
        opened.push_back(map->Sequence());
        map->Close();
    }

    engine::UiTestScene scene;
    // Takes the scene's canvas, so it has to stay declared after scene: members are initialised in
    // the order of their declaration.
    game::testing::FakeUiManager ui{scene.RootCanvas()};
    PauseCounting time;
    Checkpoints checkpoints;
    test_support::FakeLocalization localization;
    NoGetMore getMore;
    NoPaid paid;
    ZombieNestsMapDialog* map = nullptr;
    ZombieNestsEnterLevelWidget* enter = nullptr;
    ZombieNestsTutorialDialog* tutorial = nullptr;
    std::vector<ZombieNestsMapSequence> opened;
};

TEST(ZombieNestsMap, EachOpeningPlaysTheSequenceOfTheProgressSinceTheLast) {
    MapRig rig;
    rig.OpenAndClose();   // a new record
    rig.CompleteUpTo(1);  // a level won in a run
    rig.OpenAndClose();
    rig.Nests().LastLevelCompletionProcessed = true;  // the dissolve was shown
    rig.OpenAndClose();
    // Level 10 ends area 1, but the area is not marked yet, so this opening still belongs to area
    // 1 and plays its completion.
    rig.CompleteUpTo(10);  // the area's last level, before the area is marked
    rig.OpenAndClose();
    // With the area marked and the completion flagged as shown, the next opening is a regular one
    // in area 2.
    rig.levels.CompleteArea(1);
    rig.Nests().LastLevelCompletionProcessed = true;
    rig.OpenAndClose();

    const std::vector<std::pair<Kind, int>> expected{{Kind::Regular, 1},
                                                     {Kind::LevelCompleted, 1},
                                                     {Kind::Regular, 1},
                                                     {Kind::AreaCompleted, 1},
                                                     {Kind::Regular, 2}};
    // ASSERT ends the test on a wrong count; the loop below would otherwise index past the end of
    // a shorter list.
    ASSERT_EQ(rig.opened.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rig.opened[i].kind, expected[i].first) << "opening " << i;
        EXPECT_EQ(rig.opened[i].area, expected[i].second) << "opening " << i;
    }
}

TEST(ZombieNestsMap, TheTutorialOpensByItselfOnceAndFromItsButtonAlways) {
    MapRig rig;
    rig.map->Open();
    EXPECT_TRUE(rig.tutorial->IsActive());
    // Checked before the tutorial is closed: the opening itself completes the checkpoint.
    EXPECT_EQ(rig.checkpoints.completions, std::vector<std::string>{"ZOMBIE_NESTS_TUTORIAL_SEEN"});
    rig.tutorial->Close();
    rig.map->Close();

    rig.map->Open();
    EXPECT_FALSE(rig.tutorial->IsActive()) << "seen once";
    rig.map->tutorialButton.Get()->OnClick.Raise();
    EXPECT_TRUE(rig.tutorial->IsActive());
    EXPECT_EQ(rig.checkpoints.completions.size(), 1U) << "the button leaves the checkpoint";
}

TEST(ZombieNestsMap, GameTimeStandsWhileOpenAndTheEnterPanelGoesWithTheLastLevel) {
    MapRig rig;
    rig.map->Open();
    EXPECT_EQ(rig.time.pauses, 1);
    EXPECT_EQ(rig.time.resumes, 0);
    EXPECT_TRUE(rig.enter->gameObject()->ActiveSelf());
    rig.map->Close();
    EXPECT_EQ(rig.time.resumes, 1);

    // Three levels in total with levels 1 to 3 completed leave no next one. Both change while the
    // map is closed, so the second Open has to work out the panel's state again.
    rig.Balance().totalNestsCount = 3;
    rig.CompleteUpTo(3);
    rig.map->Open();
    EXPECT_FALSE(rig.enter->gameObject()->ActiveSelf()) << "no level left to enter";
}

struct RewardRig : MapRig {
    RewardRig() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Reward");
        reward = object->AddComponent<ZombieNestsCpBalanceRewardDialog>();
        reward->Construct(core, localization);
        reward->mutagenRewardText =
            scene.GetWorld().CreateGameObject("M")->AddComponent<engine::Text>();
        object->SetActive(false);
        ui.Register(*reward);
        // Still fits a 32-bit int, whose maximum is 2,147,483,647, and puts the player beyond what
        // the area's remaining levels ask.
        power.combatPower = 2'000'000'000;
        // With 30 levels, finishing level 10 leaves more to play, so the map has an area 2 to move
        // on to.
        Balance().totalNestsCount = 30;
    }
    // Opens, fills and reads the dialog, in that order. std::stoi throws on text that does not
    // start with a number, so an unfilled text fails the test instead of reading as 0.
    int Shown() {
        reward->Open();
        reward->Setup();
        return std::stoi(reward->mutagenRewardText.Get()->GetText());
    }
    ZombieNestsCpBalanceRewardDialog* reward = nullptr;
};

TEST(ZombieNestsCpBalanceReward, ShowsTheAreasRestWithTheFirstLevelsBoostedAndGrantsAsShown) {
    int plain = 0;
    {
        // The inner scope ends this rig before the boosted one is built, so only the plain sum
        // carries over. Both rigs have the same six levels completed and differ in their boosters.
        RewardRig rig;
        rig.CompleteUpTo(6);  // levels 7 .. 10 remain
        plain = rig.Shown();
        int expected = 0;
        for (int level = 7; level <= 10; ++level) {
            expected += rig.calculator.CalculateTotalMutagensToCollect(level);
        }
        EXPECT_EQ(plain, expected) << "no booster: the normal totals";
    }
    RewardRig rig;
    rig.CompleteUpTo(6);
    // Two boosters cover the first two remaining levels, 7 and 8; levels 9 and 10 keep their
    // normal totals.
    rig.stock.Set("MutagenBooster", 2);
    // The map is open before the auto complete, because the last checks expect its sequence to
    // move on without another Open.
    rig.map->Open();
    const int shown = rig.Shown();
    // The plain sum already counts levels 7 and 8 once, so only the difference between boosted and
    // normal is added. The expected total is boosted 7 and 8 plus normal 9 and 10.
    const int boostGain = rig.calculator.CalculateBoostedMutagenAmount(7) -
                          rig.calculator.CalculateTotalMutagensToCollect(7) +
                          rig.calculator.CalculateBoostedMutagenAmount(8) -
                          rig.calculator.CalculateTotalMutagensToCollect(8);
    EXPECT_EQ(shown, plain + boostGain) << "levels 7 and 8 boosted";

    rig.reward->HandleAutoComplete();

    // Equality holds only if the grant is the shown sum and nothing else was credited, the six
    // levels from CompleteUpTo included.
    EXPECT_EQ(rig.stock.Amount("Mutagen"), shown);
    EXPECT_EQ(rig.stock.Amount("MutagenBooster"), 0);
    // Levels 1 to 6 come from CompleteUpTo and 7 to 10 from the auto complete, each listed once
    // and in order.
    EXPECT_EQ(rig.Nests().CompletedZombieNestsLevels,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rig.Nests().CompletedZombieNestsAreas, std::vector<int>{1});
    EXPECT_FALSE(rig.reward->IsActive());
    EXPECT_EQ(rig.map->Sequence().kind, Kind::Regular);
    EXPECT_EQ(rig.map->Sequence().area, 2) << "the open map moved on to the next area";
}

// A player beyond the area's rest: the enter panel opens the offer, filled, and starts nothing.
TEST(ZombieNestsCpBalanceReward, TheEnterPanelOfAPlayerBeyondTheAreaOpensItFilled) {
    RewardRig rig;
    rig.stock.Set("ZombieNestsGasMask", 3);
    rig.enter->Init(rig.map, rig.ui);
    rig.map->Open();

    EXPECT_EQ(rig.enter->EnterZombieNest(), ZombieNestsLevelEntry::Outcome::CombatPowerReward);

    EXPECT_TRUE(rig.reward->IsActive());
    // This test never calls Setup, unlike Shown, so the text can only have been filled on the
    // panel's own path.
    EXPECT_FALSE(rig.reward->mutagenRewardText.Get()->GetText().empty());
    // Loading a nest writes "load nest" to the journal, as the next test shows, so an empty one
    // means no run was started.
    EXPECT_TRUE(rig.flow.journal.empty());
    EXPECT_EQ(rig.stock.Amount("ZombieNestsGasMask"), 3);
}

TEST(ZombieNestsCpBalanceReward, ItsStartSpendsNoMask) {
    RewardRig rig;
    // An ordinary entry without a mask leads to the offer of more masks; this start has to load
    // the nest even with none in stock.
    rig.stock.Set("ZombieNestsGasMask", 0);
    rig.reward->HandleStartLevel();
    EXPECT_EQ(rig.flow.journal, std::vector<std::string>{"load nest"});
    EXPECT_EQ(rig.globalProgress.GetCurrentLevel(), 1);
    EXPECT_EQ(rig.stock.Amount("ZombieNestsGasMask"), 0);
}

// One object answers for all three interfaces. The pages and page rewards are private bases, so a
// caller reaches them only through Page() and PageReward().
class NoBattlepass final : public ISkinsBattlepassFacade,
                           ISkinsBattlepassPages,
                           ISkinsBattlepassPageRewards {
public:
    ISkinsBattlepassPages& Page() override { return *this; }
    ISkinsBattlepassPageRewards& PageReward() override { return *this; }
    // There is no screens object to return, so code that asks for one ends the whole test program.
    ISkinsBattlepassScreens& Screens() override { std::abort(); }
    int GetPageIndexWithSkin(SkinTypeId) override { return -1; }
    bool IsPageWithSkinUnlocked(SkinTypeId) override { return false; }
    bool IsSkinClaimed(SkinTypeId) override { return false; }
    bool IsAnyRewardCanBeClaimed() override { return false; }
    int GetRequiredShardAmount(SkinTypeId) override { return 0; }
    int GetAcquiredShardAmount(SkinTypeId) override { return 0; }
};

TEST(ExpandableZombieNestsButton,
     ItsDotShowsAnUnseenBankWithoutALevelToEnterAndItsPressOpensTheMap) {
    MapRig rig;
    NoBattlepass battlepass;
    // Level 1 is out of reach without combat power, so the dot can come only from the bank.
    rig.power.combatPower = 0;
    rig.piggyBank.Initialize();
    engine::GameObject* object = rig.scene.GetWorld().CreateGameObject("Nests");
    // The object stays inactive until the dot and the dependencies are set, so activating it later
    // finds them in place.
    object->SetActive(false);
    auto* button = object->AddComponent<ExpandableZombieNestsButton>();
    button->notification = rig.scene.GetWorld().CreateGameObject("Dot");
    button->Construct(rig.ui, rig.core, battlepass);
    int clicks = 0;
    button->OnClick.Subscribe([&clicks] { ++clicks; });

    object->SetActive(true);
    EXPECT_FALSE(button->notification.Get()->ActiveSelf()) << "nothing new";
    rig.piggyBank.StoreMutagenToPiggyBank(200);
    button->CheckNotificationState();
    EXPECT_TRUE(button->notification.Get()->ActiveSelf()) << "an unseen bank";
    EXPECT_EQ(button->Order(), ExpandableZombieNestsButton::kOrder);

    // The press is performed directly and opens the registered map without raising OnClick, so the
    // subscriber counts nothing.
    button->ClickPerformed();
    EXPECT_TRUE(rig.map->IsActive());
    EXPECT_EQ(clicks, 0);
}

}  // namespace map_dialog
}  // namespace game::nests_test

/*
 * Runs the composed game through zombie nests: entering one from the camp, winning it, pausing it,
 * and continuing it after a reboot. A test boots a session, applies a save batch to its settings
 * and only then starts the game, so start-up finds either the camp with masks or an unfinished
 * nest. From there it drives the game through the nests facade or the dialogs' buttons, steps
 * frames until a state or dialog appears, and reads the result from the save record, the inventory
 * and the UI. The reboot tests ask for a save and step more frames before Stop, because the second
 * run knows nothing but what the folder holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/nests/IMutagenBurstTarget.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/skinspass/ui/SkinsBattlepassOpenButtons.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "nests/gameplay/ZombieNestCompletableHandler.h"
#include "nests/ui/ExpandableZombieNestsButton.h"
#include "nests/ui/MutagenBoosterWidget.h"
#include "nests/ui/ZombieNestsAreaParticleBurst.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsGasMasksWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "nests/ui/ZombieNestsPiggyBankButton.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "nests/ui/ZombieNestsResultMutagenWidget.h"
#include "nests/ui/ZombieNestsTutorialDialog.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ZombieNestsData.h"
#include "shop/offers/dialogs/MutagenBoostersOfferDialog.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"
#include "ui/popups/ICompletable.h"

namespace game {
namespace {

// Runs of the game from one save folder into the camp, with three gas masks held.
class ZombieNestsInGame : public session_test::RestartableSession {
protected:
    ZombieNestsInGame() : RestartableSession("zombie-nests") {}

    // Returns the batch without applying it, so that BootIntoNest can add the expedition record
    // and store both in one Apply.
    engine::WriteBatch CampWithMasks() {
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("ZombieNestsGasMask", 3, false);
        return CompleteHubSave({}, inventory);
    }
    // Boots into the nest: the given one, saved first with the masks, or without one the nest
    // the folder's save holds.
    void BootIntoNest(const std::optional<UnfinishedNestData>& nest) {
        // Boot creates the session whose settings are written here, and Start comes last so that
        // it reads them. Without a nest nothing is written, since a new batch would replace the
        // inventory that the previous run left in the folder.
        Boot();
        if (nest.has_value()) {
            engine::WriteBatch batch = CampWithMasks();
            ExpeditionsSaveData expeditions;
            expeditions.zombieNests.UnfinishedNest = nest;
            batch.SetString(ExpeditionsSaveData::Type().Key(),
                            ExpeditionsSaveData::Type().Write(expeditions));
            ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        }
        session->Start();
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(RunUntilState("ZombieNestState")) << session->ActiveStateName();
    }
    IZombieNestsCoreFacade& Nests() {
        return session->Project()->Resolve<IZombieNestsCoreFacade>();
    }
    ZombieNestsData& Record() {
        return session->Project()
            ->Resolve<ISaveDataService>()
            .LoadData<ExpeditionsSaveData>()
            ->zombieNests;
    }
    int Held(const std::string& key) {
        return session->Project()->Resolve<IInventory>().GetResource(key)->Amount();
    }
    // Gives up after 900 frames of 1/60 s, which is 15 s of game time, and then returns false.
    bool RunUntilState(const std::string& state) {
        return session->RunUntil([&] { return session->ActiveStateName() == state; }, 900,
                                 1.0F / 60.0F);
    }
    template <typename T>
    T* FindDialog() {
        // Null when there is no UI manager yet, or when it has no dialog registered under exactly
        // this type. A dialog that is found may still be closed: the pause test finds its dialog
        // first and opens it afterwards.
        IUIManager* ui = session->Project()->Resolve<UIManagerProvider>().UIManager;
        return ui == nullptr ? nullptr : dynamic_cast<T*>(ui->FindDialog(typeid(T)));
    }
    template <typename T>
    bool DialogOpen() {
        T* dialog = FindDialog<T>();
        return dialog != nullptr && dialog->IsActive();
    }
    bool MapDialogOpen() { return DialogOpen<ZombieNestsMapDialog>(); }
    // An unset reference gives a placeholder, so the comparison fails with a readable message
    // instead of dereferencing null.
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text.Get() != nullptr ? text.Get()->GetText() : "(no text)";
    }
};

TEST_F(ZombieNestsInGame, ANestWonFromTheCampIsPaidAndKeptAcrossAReboot) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CampWithMasks()).Ok());
    RunToHub();

    // As the map's enter widget starts the next level.
    Nests().StartZombieNest(1, false, -1);
    ASSERT_TRUE(RunUntilState("ZombieNestState")) << session->ActiveStateName();
    EXPECT_EQ(session->ActiveSceneName(), "ZombieNests");
    // The nest is recorded as unfinished on entry, not on leaving; this record is what a reboot
    // continues from.
    ASSERT_TRUE(Record().UnfinishedNest.has_value());
    EXPECT_EQ(Record().UnfinishedNest->seed, 50U);
    EXPECT_TRUE(Record().IsPlayedAtLeastOnce);

    // As the debug panel finishes it.
    Nests().FinishZombieNest();
    ASSERT_TRUE(RunUntilState("HarvestingState")) << session->ActiveStateName();
    EXPECT_EQ(session->ActiveSceneName(), "CampHub");
    EXPECT_TRUE(session->RunUntil([&] { return MapDialogOpen(); }, 60, 1.0F / 60.0F));
    session->Project()->Resolve<ISaveDataService>().SaveLocalProgress(true);
    // The map's burst lands its mutagen on the map's two buttons, each popping by at most 8 %
    // and settling back once the icons are in.
    auto* map = FindDialog<ZombieNestsMapDialog>();
    ASSERT_NE(map, nullptr);
    auto* burst = map->gameObject()->GetComponentInChildren<ZombieNestsAreaParticleBurst>(true);
    auto* pass = map->gameObject()->GetComponentInChildren<SkinsBattlepassOpenButton>(true);
    auto* bank = map->gameObject()->GetComponentInChildren<ZombieNestsPiggyBankButton>(true);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(bank, nullptr);
    // The burst reaches its buttons through an interface looked up on their game objects. These
    // checks tie that lookup to the two components whose scale is measured below.
    EXPECT_EQ(burst->skinsBattlepassOpenButton->gameObject()->GetComponent<IMutagenBurstTarget>(),
              pass);
    EXPECT_EQ(burst->piggyBankButton->gameObject()->GetComponent<IMutagenBurstTarget>(), bank);
    engine::Transform* buttons[] = {pass->transform(), bank->transform()};
    // Peaks are kept per button over all frames, because a pop is brief and the two buttons need
    // not be enlarged in the same frame.
    float largest[] = {0.0F, 0.0F};
    const auto bothPopped = [&] {
        for (int i = 0; i < 2; ++i) {
            largest[i] = std::max(largest[i], buttons[i]->LocalScale().x);
        }
        return largest[0] > 1.02F && largest[1] > 1.02F;
    };
    // The icons hold 0.3 s and cross the map in about two seconds.
    EXPECT_TRUE(session->RunUntil(bothPopped, 300, 1.0F / 60.0F))
        << "battle pass " << largest[0] << ", piggy bank " << largest[1];
    // Two more seconds that never end early. bothPopped is called for its side effect of updating
    // the peaks, so the upper limit below also covers the pops that come after both buttons first
    // passed 1.02.
    session->RunUntil(
        [&] {
            bothPopped();
            return false;
        },
        120, 1.0F / 60.0F);
    for (int i = 0; i < 2; ++i) {
        EXPECT_LE(largest[i], 1.08F + 1e-4F) << buttons[i]->gameObject()->Name();
        EXPECT_NEAR(buttons[i]->LocalScale().x, 1.0F, 1e-4F) << buttons[i]->gameObject()->Name();
    }
    // Ten further seconds of frames between the save asked for above and Stop, as the next run
    // depends on what was written.
    session->RunUntil([] { return false; }, 600, 1.0F / 60.0F);
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(Record().CompletedZombieNestsLevels, (std::vector<int>{1}));
    EXPECT_FALSE(Record().UnfinishedNest.has_value());
    // The one win pays 200 mutagen to the inventory and also counts 200 in the piggy bank. Of the
    // three masks one was spent on entering, so 3 - 1 = 2 are left.
    EXPECT_EQ(Held("Mutagen"), 200);
    EXPECT_EQ(Held("ZombieNestsGasMask"), 2);
    // Has to be an ASSERT: calling front() on an empty vector is undefined.
    ASSERT_FALSE(Record().PiggyBanks.empty());
    EXPECT_EQ(Record().PiggyBanks.front().collectedMutagen, 200);
    Stop();
}

// The first level's seed places the defend-area chunk; its valve's mini-game opens the way.
TEST_F(ZombieNestsInGame, TheWayTheValveOpenedIsOpenAgainWhenTheNestIsContinued) {
    // Searches the current world on each call, so the same lambda serves both boots; a pointer
    // kept from the first run would not outlive it.
    const auto valve = [&]() -> ZombieNestCompletableHandler* {
        return session->World().FindObjectOfType<ZombieNestCompletableHandler>();
    };
    // Open means both that the way is active and that the blockage is not. It dereferences the
    // valve, so the tests for null must come first.
    const auto wayOpen = [&] {
        engine::Transform* way = valve()->transform()->Find("Way");
        engine::Transform* blockage = valve()->transform()->Find("Blockage");
        return way->gameObject()->ActiveSelf() && !blockage->gameObject()->ActiveSelf();
    };

    UnfinishedNestData nest;
    nest.level = 1;
    nest.seed = 50;
    ASSERT_NO_FATAL_FAILURE(BootIntoNest(nest));
    ASSERT_NE(valve(), nullptr);
    EXPECT_FALSE(wayOpen());
    // As a won mini-game completes its starter.
    valve()->gameObject()->GetComponent<ICompletable>()->Complete();
    EXPECT_TRUE(wayOpen());
    ASSERT_TRUE(Record().UnfinishedNest.has_value());
    // Exactly one entry, the valve's own guid: this is how the next run can tell which completable
    // was done.
    EXPECT_EQ(Record().UnfinishedNest->completedCompletables,
              (std::vector<std::string>{valve()->Guid()}));
    session->Project()->Resolve<ISaveDataService>().SaveLocalProgress(true);
    session->RunUntil([] { return false; }, 600, 1.0F / 60.0F);
    Stop();

    // Passing no nest keeps the folder's save. Complete is not called in this run, so an open way
    // can only come from the stored guid.
    ASSERT_NO_FATAL_FAILURE(BootIntoNest(std::nullopt));
    ASSERT_NE(valve(), nullptr);
    EXPECT_TRUE(wayOpen());
    Stop();
}

TEST_F(ZombieNestsInGame, ASaveWithAnUnfinishedNestBootsBackIntoIt) {
    UnfinishedNestData nest;
    nest.level = 2;
    nest.seed = 2;
    nest.collectedMutagen = 40;
    ASSERT_NO_FATAL_FAILURE(BootIntoNest(nest));
    EXPECT_EQ(session->ActiveSceneName(), "ZombieNests");
    EXPECT_TRUE(Nests().GlobalProgress().IsNestsActive());
    EXPECT_EQ(Nests().GlobalProgress().GetCurrentNestCollectedMutagen(), 40);
    // Continuing a nest costs no mask: all three are still held, whereas entering from the camp
    // leaves two.
    EXPECT_EQ(Held("ZombieNestsGasMask"), 3);
    Stop();
}

// The map's booster counter leads to the mutagen boosters' offer.
TEST_F(ZombieNestsInGame, TheMapsBoosterCounterOpensTheBoostersOffer) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CampWithMasks()).Ok());
    RunToHub();
    session->World().FindObjectOfType<ExpandableZombieNestsButton>()->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return MapDialogOpen(); }, 60, 1.0F / 60.0F));
    session->RunUntil([] { return false; }, 10, 1.0F / 60.0F);
    // The tutorial opens over the map and has to be gone before the tap below, which goes by a
    // point on the screen and not by a chosen button.
    FindDialog<ZombieNestsTutorialDialog>()->closeButton.Get()->ForceClick();
    session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
    auto* boosters =
        FindDialog<ZombieNestsMapDialog>()->GetComponentInChildren<MutagenBoosterWidget>();
    ASSERT_NE(boosters, nullptr);

    session_test::TapAt(*session, session_test::ScreenMiddle(*boosters));
    EXPECT_TRUE(session->RunUntil([&] { return DialogOpen<MutagenBoostersOfferDialog>(); }, 60,
                                  1.0F / 60.0F));
    Stop();
}

// The unlocked nests put the travel panel on the camp's HUD; its nests entry opens the map on
// the first level with the masks, boosters and power at the top, and the tutorial over it once.
TEST_F(ZombieNestsInGame, TheCampsTravelPanelOpensTheMapWhoseEnterPanelStartsTheFirstLevel) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CampWithMasks()).Ok());
    RunToHub();
    auto* entry = session->World().FindObjectOfType<ExpandableZombieNestsButton>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->gameObject()->ActiveInHierarchy()) << "the travel panel shows";

    entry->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return MapDialogOpen(); }, 60, 1.0F / 60.0F));
    session->RunUntil([] { return false; }, 10, 1.0F / 60.0F);

    auto* map = FindDialog<ZombieNestsMapDialog>();
    EXPECT_TRUE(DialogOpen<ZombieNestsTutorialDialog>());
    ZombieNestsEnterLevelWidget* enter = map->zombieNestsEnterLevelWidget.Get();
    ASSERT_NE(enter, nullptr);
    EXPECT_TRUE(enter->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(TextOf(enter->levelNumberText), "Level 1");
    EXPECT_EQ(TextOf(enter->gasMasksRequirementText), "1");
    ASSERT_NE(map->gasMasksWidget.Get(), nullptr);
    EXPECT_EQ(TextOf(map->gasMasksWidget.Get()->currentEntryTicketsText), "3/3");
    auto* boosters = map->GetComponentInChildren<MutagenBoosterWidget>(true);
    ASSERT_NE(boosters, nullptr);
    EXPECT_EQ(TextOf(boosters->currentMutagenBoostersText), "0");
    FindDialog<ZombieNestsTutorialDialog>()->closeButton.Get()->ForceClick();
    session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
    // Closing the upper dialog must not take the map with it, since the enter button pressed next
    // belongs to the map.
    EXPECT_TRUE(MapDialogOpen()) << "the tutorial closes alone";
    enter->enterZombieNestButton.Get()->ForceClick();
    EXPECT_TRUE(RunUntilState("ZombieNestState")) << session->ActiveStateName();
    // The panel asked for 1 mask out of 3, and 2 remain after entering.
    EXPECT_EQ(Held("ZombieNestsGasMask"), 2);
    Stop();
}

// Leave area in the nest's pause: the pause closes and the result shows what the run holds.
TEST_F(ZombieNestsInGame, LeavingTheAreaFromThePauseShowsTheResultSoFar) {
    UnfinishedNestData nest;
    nest.level = 1;
    nest.seed = 50;
    nest.collectedMutagen = 40;
    ASSERT_NO_FATAL_FAILURE(BootIntoNest(nest));
    auto* pause = FindDialog<ZombieNestsPauseDialog>();
    ASSERT_NE(pause, nullptr);
    pause->Open();
    session->RunUntil([] { return false; }, 5, 1.0F / 60.0F);
    ASSERT_TRUE(pause->IsActive());
    ASSERT_NE(pause->leaveAreaButton.Get(), nullptr);

    pause->leaveAreaButton.Get()->ForceClick();
    ASSERT_TRUE(
        session->RunUntil([&] { return DialogOpen<ZombieNestsResultDialog>(); }, 60, 1.0F / 60.0F));

    EXPECT_FALSE(pause->IsActive());
    ZombieNestsResultMutagenWidget* mutagen =
        FindDialog<ZombieNestsResultDialog>()->mutagenWidget.Get();
    ASSERT_NE(mutagen, nullptr);
    // The 40 comes from the stored nest, and 200 is the same amount that winning this level pays
    // out in the first test.
    EXPECT_EQ(TextOf(mutagen->incompleteStateMutagenText), "<color=yellow>40</color>/200");
    EXPECT_EQ(session->ActiveStateName(), "ZombieNestState") << "leaving is the result's";
    Stop();
}

}  // namespace
}  // namespace game

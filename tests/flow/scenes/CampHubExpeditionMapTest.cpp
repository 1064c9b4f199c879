/*
 * Drives the expedition map of the shipped camp from a stored save through a booted session to
 * what the player sees. StartInCamp runs first in each test: it writes the save, boots, and fills
 * the map and levels pointers that the rest of the fixture uses. From there a test opens the map
 * or presses a HUD button, lets frames run so scrolls, panels and animations can progress, and
 * reads back widgets, gas, recorded session states or the stored record. OnLevelLoadingStarted
 * serves as the sign that travel began, so a press meant to do nothing is checked by a count of
 * zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/CombatPowerWidget.h"
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/buttons/ExpandableTravelButton.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/utils/DebugToolsBuild.h"
#if ASHCAMP_DEBUG_TOOLS
#include "config/IRemoteGameConfigSource.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugTabExpeditions.h"
#endif
#include "expeditions/run/IExpeditionEntryFee.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "hub/garage/GarageDialog.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "shop/offers/triggers/OfferButtons.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/NestsLockedData.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ExpandableWidget.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

using Zone = ExpeditionZoneName;
// Handed to StoreHubPlayer before the boot. The garage button test depends on it, since that
// button leads to the garage only past this objective.
constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The camp with the garage door open, the first level of the first zone done and 10 gas.
class CampHubExpeditionMap : public session_test::HubStage {
protected:
    // Has to be spelled out: the constructor below suppresses the implicit default one, and TEST_F
    // needs a fixture it can construct without arguments.
    CampHubExpeditionMap() = default;
    explicit CampHubExpeditionMap(const std::filesystem::path& dataFolder) : HubStage(dataFolder) {}

    // Brings the session to a camp whose map is ready. The order matters: the save is written
    // before Start so that the boot reads it, the dialogs are looked up only once the camp is in
    // play, and the last wait gives the map up to 120 frames to initialize before a test reads its
    // layout.
    void StartInCamp() {
        StoreHubPlayer({kGarageDoorObjective});
        ExpeditionsSaveData expeditions;
        ExpeditionLevelSaveData first;
        first.isCompleted = true;
        // Level indices count from 0, so this marks the level titled "Level 1" as completed. That
        // makes index 1 the highest unlocked one and leaves index 2 locked, which the card tests
        // build on.
        expeditions.expeditionsData.Add(ExpeditionsDictionary::Key(Zone::VacationDistrict, 0),
                                        first);
        InventorySaveData inventory;
        // The amounts are chosen for the tests below. A level card costs 5 gas, so 10 pays for one
        // and leaves 5, and it is also under the limit of 20, so there is room for the gas offer.
        // The single token lets the HUD test go from one to none and back.
        inventory.collectedResources.emplace_back("Gas", 10, false);
        inventory.collectedResources.emplace_back("BossToken", 1, false);
        // Both records go in as one batch, each under its own type's key and in its own type's
        // format, the same pair that StoredButtonPressed uses to read a record back.
        engine::WriteBatch batch;
        batch.SetString(ExpeditionsSaveData::Type().Key(),
                        ExpeditionsSaveData::Type().Write(expeditions));
        batch.SetString(InventorySaveData::Type().Key(),
                        InventorySaveData::Type().Write(inventory));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        map = SceneUi().GetDialog<ExpeditionMapDialog>();
        levels = SceneUi().GetDialog<ExpeditionZoneLevelsDialog>();
        ASSERT_NE(map, nullptr) << "placed in the camp";
        ASSERT_NE(levels, nullptr) << "placed in the camp";
        ASSERT_TRUE(session->RunUntil([this] { return map->IsInitialized(); }, 120, kFrame));
    }
    // Opens the map and gives it 20 frames, after which tests expect the nodes on screen to carry
    // their info panels.
    void OpenMap() {
        SceneUi().OpenDialog(*map);
        Frames(20);
    }
    ExpeditionMapZoneWidget& Node(Zone zone) {
        ExpeditionMapZoneWidget* node = map->GetZoneWidget(zone);
        EXPECT_NE(node, nullptr);
        return *node;
    }
    // Returns -1 when the inventory has no gas resource, so a missing resource can't be mistaken
    // for an empty tank.
    int Gas() {
        const Resource* gas = Project<IInventory>().GetResource("Gas");
        return gas != nullptr ? gas->Amount() : -1;
    }

    GameplayDialog& Hud() {
        GameplayDialog* hud = SceneUi().GetDialog<GameplayDialog>();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // The map button the player sees: the travel panel's once the nests unlock it.
    ExpeditionMapButton& HudMapButton() {
        // The false argument leaves inactive objects out of the search. The HUD holds more than
        // one map button, the stand-alone one and the travel panel's, and the size check demands
        // that exactly one of them is showing.
        const auto shown = Hud().gameObject()->GetComponentsInChildren<ExpeditionMapButton>(false);
        EXPECT_EQ(shown.size(), 1U);
        return *shown.front();
    }
    // The floating messages on screen.
    std::vector<InfoText*> Messages() {
        InformationalDialog* messages = SceneUi().GetDialog<InformationalDialog>();
        EXPECT_NE(messages, nullptr) << "placed in the camp";
        // The pool's object is the parent of its messages. Searching it for active ones only keeps
        // idle pooled instances out of the count, so the size of the result is the number of
        // messages showing.
        return messages != nullptr
                   ? messages->infoTextPool->gameObject()->GetComponentsInChildren<InfoText>(false)
                   : std::vector<InfoText*>();
    }
    // Reads the flag from the settings store and not from the running game's record, so a true
    // result proves the press was written out. A record that can't be read counts as not pressed.
    bool StoredButtonPressed() {
        auto record = ExpeditionsSaveData::Type().Create();
        const std::string stored =
            session->Host().Settings().GetString(ExpeditionsSaveData::Type().Key());
        return ExpeditionsSaveData::Type().Read(stored, *record).Ok() &&
               static_cast<const ExpeditionsSaveData&>(*record).expeditionsButtonPressed;
    }

    // Both stay null until StartInCamp finds them. They are plain pointers to dialogs that stand
    // in the camp, so the fixture neither creates nor deletes them.
    ExpeditionMapDialog* map = nullptr;
    ExpeditionZoneLevelsDialog* levels = nullptr;
};

// The camp's map shows its own hub and its three zones, then the airport's hub, spaced as the
// third map, and above it the island's; the hidden maps have none.
TEST_F(CampHubExpeditionMap, LaysOutTheShippedMapsAndJumpsToTheZoneToPlayWithTimePaused) {
    // Positions are read before the map opens, so the layout has to be complete once the map is
    // initialized, without waiting for the first opening.
    StartInCamp();

    // The hubs come in the order camp, airport, island, and other tests index this list by that
    // order. The sums give y = 630 for the camp, 2298 + 506 + 150 = 2954 for the airport and 4060
    // for the island.
    ASSERT_EQ(map->HubWidgets().size(), 3U);
    EXPECT_EQ(map->HubWidgets()[0]->GetRectTransform()->AnchoredPosition(),
              engine::Vector2(0.0F, 630.0F));
    EXPECT_EQ(map->HubWidgets()[1]->GetRectTransform()->AnchoredPosition(),
              engine::Vector2(0.0F, 2298.0F + 506.0F + 150.0F));
    EXPECT_EQ(map->HubWidgets()[2]->GetRectTransform()->AnchoredPosition(),
              engine::Vector2(0.0F, 2298.0F + 506.0F + 806.0F + 2 * 150.0F + 150.0F));
    // Zones climb in steps of 506 above the first: 1286, 1792, 2298. Their x alternates between
    // -200 and 200, which makes the path zigzag. The first zone itself stands 656 above the camp's
    // hub at 630.
    const std::vector<std::pair<Zone, engine::Vector2>> zones = {
        {Zone::VacationDistrict, {-200.0F, 1286.0F}},
        {Zone::ShoppingMall, {200.0F, 1792.0F}},
        {Zone::TrainCrash, {-200.0F, 2298.0F}},
    };
    ASSERT_EQ(map->ZoneWidgets().size(), zones.size());
    for (const auto& [zone, position] : zones) {
        EXPECT_EQ(Node(zone).GetRectTransform()->AnchoredPosition(), position) << EnumText(zone);
    }
    // The content's height adds up to 260 + 1968 + 1518 + 1286 = 5032. A map, hub or zone added to
    // the shipped data would change this sum along with the positions above.
    EXPECT_FLOAT_EQ(map->content->SizeDelta().y, 260.0F + 3 * 656.0F + 3 * 506.0F + 1286.0F);

    OpenMap();

    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
    // The content moves opposite to its nodes, so each expected value is an offset less the node's
    // y: 260 - 1286 = -1026 on opening, 520 - 1792 = -1272 for the mall and 740 - 630 = 110 for
    // the camp's hub. The offset differs from case to case. No frames run between ScrollTo and the
    // check, so without a callback the scroll has to land at once.
    EXPECT_FLOAT_EQ(map->ContentY(), 260.0F - 1286.0F);
    map->ScrollTo(Zone::ShoppingMall);
    EXPECT_FLOAT_EQ(map->ContentY(), 520.0F - 1792.0F);
    map->ScrollTo(MapType::CampHub);
    EXPECT_FLOAT_EQ(map->ContentY(), 740.0F - 630.0F);
    map->Close();
    Frames(5);
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused());
}

// A smooth scroll always ends for whoever waits on it: with the node once reached, or with
// none when there is no node or the scroll is cut short by another.
TEST_F(CampHubExpeditionMap, ASmoothScrollEndsWithItsNodeOrWithNone) {
    StartInCamp();
    OpenMap();
    Frames(600);  // the first opening's boss introduction scrolls the map too; let it end
    // Collects the callback's argument for each scroll in order of ending. The checks on its size
    // catch a callback that never comes as well as one that comes twice.
    std::vector<ExpeditionMapZoneWidget*> ends;
    const auto record = [&ends](ExpeditionMapZoneWidget* zone) { ends.push_back(zone); };

    map->ScrollTo(Zone::ShoppingMall, record);
    Frames(120);
    ASSERT_EQ(ends, std::vector<ExpeditionMapZoneWidget*>{&Node(Zone::ShoppingMall)});
    EXPECT_FLOAT_EQ(map->ContentY(), 520.0F - 1792.0F);

    // A capture local to this test, which hides the fixture's log of the same name from here on.
    engine::LogCapture log;
    map->ScrollTo(Zone::Museum, record);
    ASSERT_EQ(ends.size(), 2U) << "a zone with no node ends at once";
    EXPECT_EQ(ends[1], nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot scroll to zone"));

    // No frame runs between these two calls, so the first scroll can't have reached its node when
    // the second replaces it. Its null end must therefore come before the second's node, as
    // entries 2 and 3 of the list.
    map->ScrollTo(Zone::TrainCrash, record);
    map->ScrollTo(Zone::VacationDistrict, record);
    Frames(120);
    ASSERT_EQ(ends.size(), 4U);
    EXPECT_EQ(ends[2], nullptr) << "cut short by the newer scroll";
    EXPECT_EQ(ends[3], &Node(Zone::VacationDistrict));
}

TEST_F(CampHubExpeditionMap, TheFirstZonesPanelIsOpenWithItsProgressAndTheNextZoneIsLocked) {
    StartInCamp();
    OpenMap();

    ExpeditionMapAreaInfoWidget* first = Node(Zone::VacationDistrict).AttachedInfoWidget();
    ASSERT_NE(first, nullptr) << "a node on screen carries a panel";
    EXPECT_EQ(first->ShownSection(), AreaInfoSection::Unlocked);
    // One stored level out of the zone's three. With the zone unfinished, the next one shows the
    // section for locked by progress.
    EXPECT_EQ(first->progressText->GetText(), "1/3");
    EXPECT_EQ(first->variationsTitleTexts[0]->GetText(), "Vacation District");
    ExpeditionMapAreaInfoWidget* second = Node(Zone::ShoppingMall).AttachedInfoWidget();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ShownSection(), AreaInfoSection::LockedByProgress);

    // Closing must detach the panels from their nodes, so a panel pointer taken while the map was
    // open is not to be relied on afterwards; the node has to be asked again.
    map->Close();
    Frames(2);
    EXPECT_EQ(Node(Zone::VacationDistrict).AttachedInfoWidget(), nullptr)
        << "closing gives the panels back";
}

// The second card enters: its gas held for its level, the zoom starts at once, and the run's
// loading state follows when the pan and the curtain's cut-out are over.
TEST_F(CampHubExpeditionMap, ACardHoldsItsGasAndTheMapZoomsIntoTheRun) {
    StartInCamp();
    OpenMap();
    // The call isn't waited for, so the 40 frames below give the dialog time to build its cards.
    // With -1 as the level the focus falls on index 1, the highest unlocked one, as LastFocus
    // confirms.
    levels->Open(Zone::VacationDistrict, -1, false).Forget();
    Frames(40);

    ASSERT_EQ(levels->Cards().size(), 3U);
    EXPECT_EQ(levels->HighestUnlockedLevelIndex(), 1);
    EXPECT_EQ(levels->LastFocus().index, 1);
    EXPECT_TRUE(levels->LastFocus().smooth) << "the first zone guides an early player";
    ExpeditionZoneLevelWidget& second = *levels->Cards()[1];
    EXPECT_EQ(second.levelText->GetText(), "Level 2");
    ASSERT_GE(second.ObjectiveLines().size(), 2U);
    EXPECT_EQ(second.ObjectiveLines()[0]->Amount(), 10) << "the level's kill goal";
    EXPECT_EQ(second.ObjectiveLines()[0]->ShownIcon(), "Sprites/Objectives/Enemy");
    EXPECT_EQ(second.ObjectiveLines()[1]->ShownSecondaryIcon(), "Sprites/Objectives/Loupe");
    EXPECT_TRUE(levels->Cards()[2]->overlayLocked->ActiveSelf()) << "level 3 is locked";

    // Counts how often travel starts. The subscription is scoped, so it ends with the test body,
    // before the counter it captures by reference goes away.
    int zooms = 0;
    const engine::ScopedSubscription started(map->OnLevelLoadingStarted, [&] { ++zooms; });
    second.OnEnterLevelClicked();

    EXPECT_EQ(Gas(), 10) << "spent once the level stands";
    EXPECT_EQ(zooms, 1);
    EXPECT_FALSE(levels->IsActive());
    EXPECT_FALSE(map->closeButton->gameObject()->ActiveSelf());
    // The cut-out starts 0.2 s after the pan less its own length, and the state follows it.
    const float cutout = Project<ILoadingCurtain>().GetCutoutTransitionDuration();
    // The cut-out's length is subtracted and then added again, so the expected time comes to the
    // pan's duration plus the close delay, whatever the cut-out lasts. The terms are kept apart to
    // follow the sequence: wait, delay, cut-out.
    const float expected = map->cameraPanDuration - cutout + map->cutoutCloseDelay + cutout;
    const auto entered = [this] {
        return std::find(states.begin(), states.end(), "LoadExpeditionState") != states.end();
    };
    // Steps one frame at a time so that the count measures the delay since the click. The limit of
    // 300 frames ends the loop if the state never comes, and the assertion after it then reports
    // that. The comparison allows three frames either way.
    int frames = 0;
    while (!entered() && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(entered());
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, expected, 3 * kFrame)
        << "a cut-out of " << cutout << " s";
    EXPECT_EQ(zooms, 1);
    // The test makes the payment itself, for the same zone and level index as the card. It takes
    // the 5 gas that the click had only held, which brings the tank from 10 to 5.
    EXPECT_TRUE(Project<IExpeditionEntryFee>().Pay(Zone::VacationDistrict, 1));
    EXPECT_EQ(Gas(), 5) << "the card's price, held for its level";
}

#if ASHCAMP_DEBUG_TOOLS
// The debug panel's auto-complete: a card the player has the power for completes its level in
// place of entering it, spending no gas.
TEST_F(CampHubExpeditionMap, WithAutoCompleteACardCompletesItsLevelInsteadOfEntering) {
    StartInCamp();
    Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 1;
    auto* panel = SceneUi().GetDialog<debugpanel::DebugDialog>();
    ASSERT_NE(panel, nullptr) << "a tools build places the panel";
    auto* page = panel->GetComponentInChildren<debugpanel::DebugTabExpeditions>(true);
    ASSERT_NE(page, nullptr);
    page->ToggleExpeditionAutoComplete(true);
    OpenMap();
    levels->Open(Zone::VacationDistrict, -1, false).Forget();
    Frames(40);
    ASSERT_EQ(levels->Cards().size(), 3U);
    auto& zones = Project<IZonesFacade>();
    // Guards the result below: the level has to be unfinished before the click, or its completion
    // afterwards would prove nothing.
    ASSERT_FALSE(zones.IsLevelCompleted(Zone::VacationDistrict, 1));

    int zooms = 0;
    const engine::ScopedSubscription started(map->OnLevelLoadingStarted, [&] { ++zooms; });
    levels->Cards()[1]->OnEnterLevelClicked();
    Frames(10);

    EXPECT_TRUE(zones.IsLevelCompleted(Zone::VacationDistrict, 1));
    // In the card test above the count is already 1 right after the click, before any frame runs.
    // Zero after ten frames therefore means that travel was not started, not that it is still to
    // come.
    EXPECT_EQ(zooms, 0);
    EXPECT_EQ(Gas(), 10);
    EXPECT_EQ(std::find(states.begin(), states.end(), "LoadExpeditionState"), states.end());
    page->ToggleExpeditionAutoComplete(false);
}
#endif

// Past the garage door the panel's garage button hands over to the garage and closes the map,
// which reopens when the garage closes; a locked card answers with its warning for its
// lifetime.
TEST_F(CampHubExpeditionMap, TheGarageButtonAndALockedCardAnswerAsTheyShould) {
    StartInCamp();
    OpenMap();
    levels->Open(Zone::VacationDistrict, -1, false).Forget();
    Frames(40);

    // The same handler is called on a locked card and on an unlocked one. Only index 2 may answer,
    // so one message in total shows that index 1 stayed silent.
    levels->Cards()[2]->OnLockedOverlayClicked();
    levels->Cards()[1]->OnLockedOverlayClicked();

    const std::vector<InfoText*> shown = Messages();
    ASSERT_EQ(shown.size(), 1U) << "only the locked card";
    EXPECT_EQ(shown[0]->text->GetText(), "Complete the previous level first");
    EXPECT_FLOAT_EQ(shown[0]->lifetime, 2.0F);
    levels->Close();
    Frames(10);
    // Asked for after the levels dialog has closed, while the map is still open, since a node
    // carries its panel only during that time.
    ExpeditionMapAreaInfoWidget* panel = Node(Zone::VacationDistrict).AttachedInfoWidget();
    ASSERT_NE(panel, nullptr);
    panel->HandleGoToGarageButtonClick();
    Frames(5);
    EXPECT_FALSE(map->IsActive());
    auto* garage = SceneUi().GetDialog<GarageDialog>();
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(garage->IsActive());
    garage->Close();
    Frames(5);
    EXPECT_TRUE(map->IsActive()) << "the map comes back once the garage closes";
}

// The camp's own hub node carries a panel that says the player is here and enters nothing;
// closing the map gives the panel back.
TEST_F(CampHubExpeditionMap, TheCampsHubNodeSaysYouAreHere) {
    StartInCamp();
    OpenMap();
    map->ScrollTo(MapType::CampHub);
    Frames(10);

    ExpeditionMapHubWidget& hub = *map->HubWidgets()[0];
    ExpeditionMapHubInfoWidget* panel = hub.AttachedInfoWidget();
    ASSERT_NE(panel, nullptr) << "a hub node on screen carries a panel";
    EXPECT_EQ(panel->ParentHub(), &hub);
    EXPECT_EQ(panel->title->GetText(), "Camp");
    EXPECT_EQ(hub.ShownSprite(), "Sprites/ExpeditionMap/Hubs/CampHub");
    EXPECT_EQ(panel->ShownIcon(), "Sprites/ExpeditionMap/HubIcons/CampHub");
    EXPECT_EQ(panel->ShownBackground(), "Sprites/ExpeditionMap/HubBackgrounds/CampHub");
    // The sprite name carries the node's state: the open zone uses its plain name, the locked one
    // the same pattern with "_Locked" added.
    EXPECT_EQ(Node(Zone::VacationDistrict).ShownSprite(),
              "Sprites/ExpeditionMap/Zones/VacationDistrict");
    EXPECT_EQ(Node(Zone::TrainCrash).ShownSprite(),
              "Sprites/ExpeditionMap/Zones/TrainCrash_Locked");
    EXPECT_TRUE(panel->youAreHereObject->ActiveSelf());
    auto* pulse = panel->youAreHereObject->GetComponent<engine::AnimationPlayer>();
    ASSERT_TRUE(pulse != nullptr && pulse->CurrentState() != nullptr);
    EXPECT_EQ(pulse->CurrentClip()->name, "ExpeditionMapHubInfo_YouAreHerePulse");
    // Opening the map pauses game time, so an animation driven by it would stand still. Comparing
    // the clip's time across ten frames shows that the pulse keeps running.
    const float pulsed = pulse->CurrentState()->Time();
    Frames(10);
    EXPECT_GT(pulse->CurrentState()->Time(), pulsed) << "the map pauses the game, not the pulse";
    EXPECT_FALSE(panel->enterHubContent->ActiveSelf());
    EXPECT_FALSE(panel->destinationObject->ActiveSelf());
    EXPECT_FALSE(panel->lockIcon->ActiveSelf());
    EXPECT_FALSE(panel->newIcon->ActiveSelf());

    int zooms = 0;
    const engine::ScopedSubscription started(map->OnLevelLoadingStarted, [&] { ++zooms; });
    // The enter handler is called directly, although its content is hidden, to show that the
    // refusal lies in the handler and not just in the hidden button.
    panel->OnEnterClicked();
    Frames(2);
    EXPECT_EQ(zooms, 0) << "the current hub is not travelled to";

    map->Close();
    Frames(2);
    EXPECT_EQ(hub.AttachedInfoWidget(), nullptr);
}

// The airport's hub node, before the camp opens its road, is a locked destination whose enter
// button travels nowhere.
TEST_F(CampHubExpeditionMap, TheAirportsHubNodeIsALockedDestination) {
    StartInCamp();
    OpenMap();
    map->ScrollTo(MapType::AirportHub);
    Frames(10);

    // Index 1 is the airport, second in the order that the layout test fixes. Its panel is there
    // only because the scroll above brought the node on screen.
    ExpeditionMapHubWidget& hub = *map->HubWidgets()[1];
    ExpeditionMapHubInfoWidget* panel = hub.AttachedInfoWidget();
    ASSERT_NE(panel, nullptr) << "scrolled on screen";
    EXPECT_EQ(panel->title->GetText(), "Airport");
    EXPECT_EQ(panel->ShownIcon(), "Sprites/ExpeditionMap/HubIcons/AirportHub");
    EXPECT_TRUE(panel->destinationObject->ActiveSelf());
    EXPECT_TRUE(panel->lockIcon->ActiveSelf());
    EXPECT_FALSE(panel->enterHubContent->ActiveSelf());
    EXPECT_FALSE(panel->youAreHereObject->ActiveSelf());

    int zooms = 0;
    const engine::ScopedSubscription started(map->OnLevelLoadingStarted, [&] { ++zooms; });
    panel->OnEnterClicked();
    Frames(2);
    EXPECT_EQ(zooms, 0) << "a locked hub is not travelled to";
}

// Every gas or token change redoes the boss notice, also after one that found no fight
// affordable; the click opens the map and remembers the press in the stored record.
TEST_F(CampHubExpeditionMap, TheHudMapButtonFollowsTheBossTokensAndOpensTheMap) {
    StartInCamp();
    Frames(60);
    ExpeditionMapButton& button = HudMapButton();
    EXPECT_FALSE(button.bossFightNotification->ActiveSelf()) << "the first boss is not open";
    // Completed by hand to open the first boss. From here on only the token count changes, so the
    // notice can be tied to it.
    Project<ICheckpointService>().CompleteCheckpoint("FIRST_BOSS_OPEN");
    Resource* tokens = Project<IInventory>().GetResource("BossToken");
    ASSERT_NE(tokens, nullptr);

    // Each round ends as it began, with one token, so the spend succeeds again in the second. The
    // count goes 1, 0, 1, 0, 1 and the notice has to go off and on with it both times.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tokens->TrySpend(1, "test"));
        Frames(5);
        EXPECT_FALSE(button.bossFightNotification->ActiveSelf()) << "no token";
        tokens->Add(1, "test");
        Frames(5);
        EXPECT_TRUE(button.bossFightNotification->ActiveSelf()) << "gas 10 and a token";
        EXPECT_TRUE(button.glow->ActiveSelf());
        EXPECT_FALSE(button.regularNotification->ActiveSelf());
    }

    button.ForceClick();
    Frames(5);
    EXPECT_TRUE(map->IsActive());
    EXPECT_TRUE(StoredButtonPressed());
}

// The order of the bases matters. They are constructed as listed, so the data folder exists before
// the fixture's constructor is given its path, and destroyed in reverse, so the folder outlasts
// the session that reads it. Swapping them would read data before it is constructed.
class CampHubMapBeforeNests : private session_test::NestsLockedData, public CampHubExpeditionMap {
protected:
    CampHubMapBeforeNests() : CampHubExpeditionMap(data.Root()) {}
};

// Granted travel: the HUD's stand-alone map button gives way, the panel shows while the
// button flies in and folds again after it; an open panel ends open.
TEST_F(CampHubMapBeforeNests, TheTravelButtonFliesInWithAShortShowOfItsPanel) {
    StartInCamp();
    Frames(2);
    // The HUD's field has a more general type, so the cast also checks which class was placed
    // there; another class gives null and stops the test.
    auto* travel = dynamic_cast<ExpandableTravelButton*>(Hud().expandableTravelButton.Get());
    ASSERT_NE(travel, nullptr) << "placed in the camp's HUD";
    ExpandableWidget* panel = travel->expandableWidget.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "the nests are locked";
    EXPECT_TRUE(Hud().expeditionMapButton->ActiveSelf());

    panel->CloseWidget();  // as any dialog closing before the grant leaves it
    int done = 0;
    // The animation toggles the panel twice, at its start and near its end. From closed, that
    // opens it and then folds it again, and the arrow's x scale of -1 or 1 follows along. The
    // callback must have come exactly once by frame 60; the icon is expected back at full size by
    // frame 80.
    travel->PlayAppearAnimation([&] { ++done; });
    EXPECT_FALSE(Hud().expeditionMapButton->ActiveSelf());
    EXPECT_TRUE(panel->IsExpanded());
    Frames(10);
    EXPECT_FLOAT_EQ(travel->icon->LocalScale().x, 0.77F);
    EXPECT_FLOAT_EQ(travel->arrowIcon->LocalScale().x, -1.0F);
    Frames(50);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_FLOAT_EQ(travel->arrowIcon->LocalScale().x, 1.0F);
    Frames(20);
    EXPECT_FLOAT_EQ(travel->icon->LocalScale().x, 1.0F);

    // Two toggles bring the panel back to the state it started in, so one that was open has to end
    // open. This run also passes no callback, which must be accepted.
    panel->OpenWidget();
    travel->PlayAppearAnimation();
    Frames(60);
    EXPECT_TRUE(panel->IsExpanded()) << "the first toggle closed it, the second opened it";
}

// The map shows the player's total combat power as it opens.
TEST_F(CampHubExpeditionMap, TheMapShowsThePlayersCombatPowerWhenItOpens) {
    StartInCamp();
    CombatPowerWidget* combatPower = map->combatPowerWidget.Get();
    ASSERT_NE(combatPower, nullptr) << "placed in the camp's map";
    ASSERT_NE(combatPower->currentCombatPowerText.Get(), nullptr);
    OpenMap();
    const int total = Project<IPlayerCalculatorFacade>().GetTotalCombatPower();
    // Keeps the comparison below meaningful: with a total of zero, a widget that just shows "0"
    // would match.
    EXPECT_GT(total, 0);
    EXPECT_EQ(combatPower->currentCombatPowerText->GetText(), std::to_string(total));
}

// The map's gas counter is the way to more gas: with 10, between the boss fight's 5 and the limit
// of 20, a press on it offers to fill the tank up to the limit.
TEST_F(CampHubExpeditionMap, APressOnTheMapsGasCounterOffersToFillTheTank) {
    StartInCamp();
    OpenMap();
    auto* counter =
        dynamic_cast<OpenGasOffer*>(map->currentGasText->gameObject()->GetComponent<Button>());
    ASSERT_NE(counter, nullptr) << "placed on the map's gas counter";
    // Drops what the boot and the opening wrote, so the line looked for below can only come from
    // the press.
    log.Clear();
    counter->ForceClick();
    Frames(5);
    EXPECT_TRUE(log.Contains("OpenGetMoreGasDialog(20, AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE"));
    auto* offer = SceneUi().GetDialog<PaidGetResourceDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsActive());
}

}  // namespace
}  // namespace game

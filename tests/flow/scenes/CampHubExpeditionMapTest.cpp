#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "hub/garage/GarageDialog.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"

namespace game {
namespace {

using Zone = ExpeditionZoneName;
constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The camp with the garage door open, the first level of the first zone done and 10 gas.
class CampHubExpeditionMap : public session_test::HubStage {
protected:
    void StartInCamp() {
        StoreHubPlayer({kGarageDoorObjective});
        ExpeditionsSaveData expeditions;
        ExpeditionLevelSaveData first;
        first.isCompleted = true;
        expeditions.expeditionsData.Add(ExpeditionsDictionary::Key(Zone::VacationDistrict, 0),
                                        first);
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("Gas", 10, false);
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
    void OpenMap() {
        SceneUi().OpenDialog(*map);
        Frames(20);
    }
    ExpeditionMapZoneWidget& Node(Zone zone) {
        ExpeditionMapZoneWidget* node = map->GetZoneWidget(zone);
        EXPECT_NE(node, nullptr);
        return *node;
    }
    int Gas() {
        const Resource* gas = Project<IInventory>().GetResource("Gas");
        return gas != nullptr ? gas->Amount() : -1;
    }

    ExpeditionMapDialog* map = nullptr;
    ExpeditionZoneLevelsDialog* levels = nullptr;
};

// The camp's map shows its own hub and its three zones; the hidden maps have none.
TEST_F(CampHubExpeditionMap, LaysOutTheShippedMapsAndJumpsToTheZoneToPlayWithTimePaused) {
    StartInCamp();

    ASSERT_EQ(map->HubWidgets().size(), 1U);
    EXPECT_EQ(map->HubWidgets()[0]->GetRectTransform()->AnchoredPosition(),
              engine::Vector2(0.0F, 630.0F));
    const std::vector<std::pair<Zone, engine::Vector2>> zones = {
        {Zone::VacationDistrict, {-200.0F, 1286.0F}},
        {Zone::ShoppingMall, {200.0F, 1792.0F}},
        {Zone::TrainCrash, {-200.0F, 2298.0F}},
    };
    ASSERT_EQ(map->ZoneWidgets().size(), zones.size());
    for (const auto& [zone, position] : zones) {
        EXPECT_EQ(Node(zone).GetRectTransform()->AnchoredPosition(), position) << EnumText(zone);
    }
    EXPECT_FLOAT_EQ(map->content->SizeDelta().y, 260.0F + 656.0F + 3 * 506.0F + 1286.0F);

    OpenMap();

    EXPECT_TRUE(Project<ITimeService>().GameIsPaused());
    EXPECT_FLOAT_EQ(map->ContentY(), 260.0F - 1286.0F);
    map->ScrollTo(Zone::ShoppingMall);
    EXPECT_FLOAT_EQ(map->ContentY(), 520.0F - 1792.0F);
    map->ScrollTo(MapType::CampHub);
    EXPECT_FLOAT_EQ(map->ContentY(), 740.0F - 630.0F);
    map->Close();
    Frames(5);
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused());
}

TEST_F(CampHubExpeditionMap, TheFirstZonesPanelIsOpenWithItsProgressAndTheNextZoneIsLocked) {
    StartInCamp();
    OpenMap();

    ExpeditionMapAreaInfoWidget* first = Node(Zone::VacationDistrict).AttachedInfoWidget();
    ASSERT_NE(first, nullptr) << "a node on screen carries a panel";
    EXPECT_EQ(first->ShownSection(), AreaInfoSection::Unlocked);
    EXPECT_EQ(first->progressText->GetText(), "1/3");
    EXPECT_EQ(first->variationsTitleTexts[0]->GetText(), "Vacation District");
    ExpeditionMapAreaInfoWidget* second = Node(Zone::ShoppingMall).AttachedInfoWidget();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ShownSection(), AreaInfoSection::LockedByProgress);

    map->Close();
    Frames(2);
    EXPECT_EQ(Node(Zone::VacationDistrict).AttachedInfoWidget(), nullptr)
        << "closing gives the panels back";
}

// The second card enters: one spend of its gas, the zoom starts at once, and the run's
// loading state follows when the pan and the curtain's cut-out are over.
TEST_F(CampHubExpeditionMap, ACardPaysItsGasAndTheMapZoomsIntoTheRun) {
    StartInCamp();
    OpenMap();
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
    EXPECT_TRUE(levels->Cards()[2]->overlayLocked->ActiveSelf()) << "level 3 is locked";

    int zooms = 0;
    const engine::ScopedSubscription started(map->OnLevelLoadingStarted, [&] { ++zooms; });
    second.OnEnterLevelClicked();

    EXPECT_EQ(Gas(), 5);
    EXPECT_EQ(zooms, 1);
    EXPECT_FALSE(levels->IsActive());
    EXPECT_FALSE(map->closeButton->gameObject()->ActiveSelf());
    // The cut-out starts 0.2 s after the pan less its own length, and the state follows it.
    const float cutout = Project<ILoadingCurtain>().GetCutoutTransitionDuration();
    const float expected = map->cameraPanDuration - cutout + map->cutoutCloseDelay + cutout;
    const auto entered = [this] {
        return std::find(states.begin(), states.end(), "LoadExpeditionState") != states.end();
    };
    int frames = 0;
    while (!entered() && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(entered());
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, expected, 3 * kFrame)
        << "a cut-out of " << cutout << " s";
    EXPECT_EQ(zooms, 1);
}

// Past the garage door the panel's garage button hands over to the garage and closes the map,
// which reopens when the garage closes; a locked card answers with its warning for its
// lifetime.
TEST_F(CampHubExpeditionMap, TheGarageButtonAndALockedCardAnswerAsTheyShould) {
    StartInCamp();
    OpenMap();
    levels->Open(Zone::VacationDistrict, -1, false).Forget();
    Frames(40);

    levels->Cards()[2]->OnLockedOverlayClicked();
    levels->Cards()[1]->OnLockedOverlayClicked();

    EXPECT_EQ(log.Count("\"COMPLETE_PREVIOUS_LEVEL\" for 2"), 1) << "only the locked card";
    levels->Close();
    Frames(10);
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

}  // namespace
}  // namespace game

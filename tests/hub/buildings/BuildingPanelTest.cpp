/*
 * Checks the floating panel that shows a building's running action: when it is taken from the
 * pool, when it opens, and what its skip and claim buttons do. Most cases hold one Wood, place it
 * and start the action, after which the building itself takes the panel; others call Show directly
 * on a bare building. Three kinds of time are moved by hand: Advance for the clock, Frame for the
 * world and Tweens for the animations. Two further cases cover components that react when a
 * building is assembled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/GiveResourceOnAssemble.h"
#include "hub/buildings/ResourceConverterBehaviour.h"
#include "hub/buildings/ShowComingSoonDialogOnAssemble.h"
#include "tests/hub/buildings/BuildingFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/PlainDialogs.h"
#include "ui/world/WorldSpaceDialog.h"

namespace buildings_test {
namespace {

// The id is also expected inside the ad identifier of the skip, so the tests build that text from
// this constant.
constexpr const char* kGarage = "5e1f0c8a-7b42-4d93-a6c1-3f28b9d4e710";

// The world-space layer with a pool of one panel that has a claim and a skip button.
class BuildingPanel : public BuildingScene {
protected:
    BuildingPanel() {
        layer = &MakeDialog<WorldSpaceDialog>("WorldSpaceDialog");
        // MakeDialog leaves the layer switched off. It is switched on here because TakenPanel
        // looks for active panels below it.
        layer->gameObject()->SetActive(true);
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& pool =
            scene.AddRect("Infos", layer->GetComponent<engine::RectTransform>());
        layer->floatingInfoPool = pool.gameObject()->AddComponent<GameObjectPool>();
        engine::RectTransform& element = scene.AddRect("Info", &pool);
        auto* panel = element.gameObject()->AddComponent<ActionProgressFloatingInfo>();
        panel->claimButton = scene.AddRect("Claim", &element).gameObject()->AddComponent<Button>();
        panel->skipProgressButton =
            scene.AddRect("Skip", &element).gameObject()->AddComponent<Button>();
        panel->upgradeInfo = scene.AddRect("Body", &element).gameObject();
        panel->timerRectTransform = &scene.AddRect("Timer", &element);
        // The tests read these widths back: 100 closed and 300 open. Opening takes 0.4 seconds,
        // and the claim button's delay and duration add up to 0.1 + 0.2 = 0.3, so the 0.5 seconds
        // run after an opening outlast both.
        panel->popupClosedWidth = 100;
        panel->popupOpenedWidth = 300;
        panel->widgetExpandOpenDuration = 0.4F;
        panel->claimButtonOpenDelay = 0.1F;
        panel->claimButtonOpenDuration = 0.2F;
        // The panel waits in the pool switched off, which keeps it from being mistaken for a taken
        // one.
        element.gameObject()->SetActive(false);
        // Injecting the pool's object comes after the panel beneath it has its buttons and sizes,
        // and while the dormant guard is still held.
        container.Instantiator().InjectGameObject(*pool.gameObject());
    }

    ActionProgressFloatingInfo* Show(BuildingBehaviour& building) {
        // Goes straight to the panel's own entry point, without a running action. The result is
        // null when no panel may be taken, so callers that expect one use it only with a tool
        // level and connection that allow it.
        return ActionProgressFloatingInfo::Show(*layer, time, tool, building, {0, 3, 0});
    }
    // The panel a building took from the pool for its running action.
    ActionProgressFloatingInfo* TakenPanel() const {
        auto panels =
            layer->gameObject()->GetComponentsInChildren<ActionProgressFloatingInfo>(false);
        // Null stands for none as well as for more than one, so the tests' null check also catches
        // a second panel being taken.
        return panels.size() == 1 ? panels.front() : nullptr;
    }
    bool Shown(const engine::Ref<Button>& button) const {
        // Reads the button's own flag, which does not depend on whether its parents are active.
        return button->gameObject()->ActiveSelf();
    }

    static void Tweens(float seconds) {
        // Runs in small steps, as frames would: 0.06 seconds is about three updates. Rounding in
        // the subtraction can add one more, so exact values are checked only once an animation has
        // ended.
        for (float left = seconds; left > 0.0F; left -= 0.02F) {
            engine::TweenManager::Current().Update(0.02F, 0.02F);
        }
    }
    static float Width(const ActionProgressFloatingInfo& panel) {
        // The cast succeeds because the fixture makes the body with AddRect, which gives it a
        // RectTransform; with another transform it would be null.
        return dynamic_cast<engine::RectTransform*>(panel.upgradeInfo->transform())->SizeDelta().x;
    }
    static float TimerScale(const ActionProgressFloatingInfo& panel) {
        return panel.timerRectTransform->LocalScale().x;
    }

    WorldSpaceDialog* layer = nullptr;
};

TEST_F(BuildingPanel, OfflineAPanelIsTakenOnlyInTheEarlyHub) {
    auto* building = scene.GetWorld().CreateGameObject("Plain")->AddComponent<BuildingBehaviour>();
    struct Case {
        bool online;
        int toolLevel;
        bool shown;
    };
    // Offline the limit lies between levels 2 and 3, while online even level 5 gets a panel.
    for (const Case& c : std::vector<Case>{{false, 2, true}, {false, 3, false}, {true, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.toolLevel) + (c.online ? " online" : " offline"));
        // Puts the panel back before each case, so that one case's panel does not stay taken in
        // the next.
        layer->floatingInfoPool->DisableAll(true);
        time.hasConnection = c.online;
        tool.level = c.toolLevel;
        ActionProgressFloatingInfo* panel = Show(*building);
        EXPECT_EQ(panel != nullptr, c.shown);
        if (panel != nullptr) {
            EXPECT_EQ(panel->Target(), building);
            EXPECT_TRUE(panel->gameObject()->ActiveSelf());
        }
    }
}

TEST_F(BuildingPanel, TheSkipShowsWhileMoreThanTenSecondsRemainAndThePlayerIsThere) {
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 1)});
    inventory.Hold("Wood", 1);
    // One Wood is the whole requirement, so this single placement is enough for the action to
    // start.
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    // Set after the start to replace the running timer: 21 seconds long and begun 10 seconds ago
    // leaves 11, just above the limit of ten.
    building.actionDuration = 21;
    building.SetStartTime(StartedSecondsAgo(10));
    ActionProgressFloatingInfo* panel = TakenPanel();
    ASSERT_NE(panel, nullptr);
    Frame();
    ASSERT_EQ(building.SecondsLeft(), 11);
    EXPECT_FALSE(Shown(panel->skipProgressButton)) << "the player is elsewhere";
    Enter(*building.proximityTrigger);
    Frame();
    EXPECT_TRUE(Shown(panel->skipProgressButton));
    EXPECT_FALSE(Shown(panel->claimButton));
    // One second less gives exactly 10, which no longer counts as more than ten, so the skip goes
    // although the player is still there.
    Advance(1);
    Frame();
    ASSERT_EQ(building.SecondsLeft(), 10);
    EXPECT_FALSE(Shown(panel->skipProgressButton));
}

TEST_F(BuildingPanel, TheSkipOffersTheBuildingsTimerUnderItsAdIdentity) {
    auto& ads = configs.service.RemoteGameConfig().advertismentBalance;
    // The two limits differ on purpose of the check: 4 can only come from the building's setting
    // and 2 only from the tool's.
    ads.repairableBuildingTimeRewardAdLimit = 4;
    ads.toolUpgradeTimeRewardAdLimit = 2;
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 1)});
    inventory.Hold("Wood", 1);
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    ActionProgressFloatingInfo* panel = TakenPanel();
    ASSERT_NE(panel, nullptr);
    panel->SkipProgressButtonClicked();
    ASSERT_EQ(skipDialogs.skips.size(), 1U);
    const PaidSkipProgressRequest& skip = skipDialogs.skips.front();
    EXPECT_EQ(skip.adData.identifier, "rb_" + std::string(kGarage) + "_time_skip");
    EXPECT_EQ(skip.adData.adLimit, 4);
    EXPECT_EQ(skip.duration, 3);
    EXPECT_EQ(skip.source, "skip_progress:garage");
    EXPECT_EQ(skip.startTime, building.GetProgressStartTime().value());

    // A skip hands back an earlier start, which the next step turns into the end.
    skip.onStartTimeUpdated(StartedSecondsAgo(60));
    Frame();
    EXPECT_TRUE(building.Constructed());

    layer->floatingInfoPool->DisableAll(true);
    // The identifier names the level being reached: a tool at 5 skips as bt_6.
    tool.level = 5;
    auto* plain = scene.GetWorld().CreateGameObject("Plain")->AddComponent<BuildingBehaviour>();
    Show(*plain)->SkipProgressButtonClicked();
    ASSERT_EQ(skipDialogs.skips.size(), 2U);
    EXPECT_EQ(skipDialogs.skips.back().adData.identifier, "bt_6_time_skip");
    EXPECT_EQ(skipDialogs.skips.back().adData.adLimit, 2);

    layer->floatingInfoPool->DisableAll(true);
    auto* camp = scene.GetWorld().CreateGameObject("Camp")->AddComponent<CampBehaviour>();
    ASSERT_FALSE(camp->CampNeedsUpgrade());
    Show(*camp)->SkipProgressButtonClicked();
    ASSERT_EQ(skipDialogs.skips.size(), 3U);
    EXPECT_EQ(skipDialogs.skips.back().adData.identifier, "bt_6_time_skip")
        << "the camp upgrading the tool skips as the tool";
}

TEST_F(BuildingPanel, AConverterBuildingWithoutItsConverterIsNamedAndSkipsAsAConverter) {
    auto sawmill = std::make_shared<ResourceConverterConfig>();
    sawmill->name = "Sawmill";
    // The debug name expected below comes from this product's key, not from the converter's own
    // name.
    sawmill->convertTo = engine::AssetRef<ResourceConfig>(
        "WoodenPlank", std::dynamic_pointer_cast<const ResourceConfig>(
                           configs.service.GetResourceBaseConfig("WoodenPlank")));
    ResourceConverterBehaviour* building = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        building = scene.GetWorld()
                       .CreateGameObject("Sawmill")
                       ->AddComponent<ResourceConverterBehaviour>();
        building->Id = "sawmill-guid";
        building->config = engine::AssetRef<ResourceConverterConfig>("Sawmill", sawmill);
        container.Instantiator().InjectGameObject(*building->gameObject());
    }
    // The missing converter is logged during set-up and is no reason to stop: the building still
    // has a name, refuses its action and can show a panel.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Converter for Sawmill is null"));
    EXPECT_EQ(building->Converter(), nullptr);
    EXPECT_EQ(building->GetDebugName(), "WoodenPlank_resource_converter");
    EXPECT_FALSE(building->CanPerformAction());
    ActionProgressFloatingInfo* panel = Show(*building);
    ASSERT_NE(panel, nullptr);
    // The identity is built from the building's id, so two converters with the same config would
    // keep separate skip counts.
    EXPECT_EQ(panel->SkipAdData().identifier, "rc_sawmill-guid_time_skip");
}

TEST_F(BuildingPanel, ClaimingFromThePanelFinishesTheBuildingAndReturnsThePanel) {
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 1)});
    inventory.Hold("Wood", 1);
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    ActionProgressFloatingInfo* panel = TakenPanel();
    ASSERT_NE(panel, nullptr);
    int claims = 0;
    const engine::ScopedSubscription claimed(panel->OnClaimButtonClicked, [&] { ++claims; });
    // The claim is announced once its button shows, not at the zero seconds a building holds
    // before its timer's first step.
    int announced = 0;
    const engine::ScopedSubscription shown(panel->OnShowClaim, [&] { ++announced; });
    Frame();
    EXPECT_FALSE(Shown(panel->claimButton));
    EXPECT_EQ(announced, 0);
    // The clock moves by the whole 3 second duration, so no time is left at the next step and the
    // claim button takes over.
    Advance(3);
    Frame();
    EXPECT_TRUE(Shown(panel->claimButton));
    EXPECT_EQ(announced, 1);
    // A further frame with the button already showing must not announce the claim again.
    Frame();
    EXPECT_EQ(announced, 1);
    // Raising the click runs the whole path: the panel tells its listeners, the building finishes,
    // and the panel goes back to the pool.
    panel->claimButton->OnClick.Raise();
    EXPECT_TRUE(building.Assembled());
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

TEST_F(BuildingPanel, AnAssembledBuildingRainsSingleUnitsBesideIt) {
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 1)});
    GiveResourceOnAssemble* rain = nullptr;
    {
        // The building is already started here, so the added component gets its own guard, to have
        // its fields set and be injected before the guard ends.
        auto dormant = scene.GetWorld().Dormant();
        rain = building.gameObject()->AddComponent<GiveResourceOnAssemble>();
        rain->repairableBuildingBehaviour = &building;
        rain->resourceConfig = engine::AssetRef<ResourceConfig>(
            "Wood", std::dynamic_pointer_cast<const ResourceConfig>(
                        configs.service.GetResourceBaseConfig("Wood")));
        container.Instantiator().InjectGameObject(*building.gameObject());
    }
    inventory.Hold("Wood", 1);
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    // Finishes the action directly, without the clock or the claim button, since only the reward
    // is of interest.
    building.FinishAction();
    ASSERT_EQ(flights.journal.size(), 10U);
    EXPECT_THAT(flights.journal,
                ::testing::Each(std::string("Wood x1 building_assemble_reward 0.500000")));
    const engine::Vector3 origin = building.transform()->Position();
    for (const engine::Vector3& from : flights.starts) {
        // The start points may vary within one unit to the right and upward but share the
        // building's z, so ranges are checked and not exact places.
        EXPECT_GE(from.x, origin.x);
        EXPECT_LE(from.x, origin.x + 1.0F);
        EXPECT_GE(from.y, origin.y);
        EXPECT_LE(from.y, origin.y + 1.0F);
        EXPECT_FLOAT_EQ(from.z, origin.z);
    }
}

TEST_F(BuildingPanel, AnAssembledBuildingCanAnnounceWhatComesNext) {
    auto& comingSoon = MakeDialog<ComingSoonDialog>("ComingSoonDialog");
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 1)});
    {
        auto dormant = scene.GetWorld().Dormant();
        building.gameObject()->AddComponent<ShowComingSoonDialogOnAssemble>();
        container.Instantiator().InjectGameObject(*building.gameObject());
    }
    inventory.Hold("Wood", 1);
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    // Starting the action must not open the dialog; only finishing it does.
    EXPECT_FALSE(comingSoon.IsActive());
    building.FinishAction();
    EXPECT_TRUE(comingSoon.IsActive());
}

TEST_F(BuildingPanel, ThePanelOpensWhileTheTimerRunsOrThePlayerIsThereAndClosesOtherwise) {
    auto& building = MakeBuilding(kGarage, {Pack("Wood", 1)});
    inventory.Hold("Wood", 1);
    building.PlaceResources("Wood", nullptr, {});
    building.StartAction();
    ActionProgressFloatingInfo* panel = TakenPanel();
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_TRUE(panel->Opened());
    // The frame has opened the panel, but no tween time has passed yet, so the width and the
    // timer's scale still have their starting values.
    EXPECT_FLOAT_EQ(Width(*panel), 100.0F) << "opening starts narrow";
    EXPECT_FLOAT_EQ(TimerScale(*panel), 0.0F);
    Tweens(0.5F);
    EXPECT_FLOAT_EQ(Width(*panel), 300.0F);
    EXPECT_FLOAT_EQ(TimerScale(*panel), 1.0F);

    // Five seconds exceed the 3 second action, which removes the first reason to stay open; the
    // player never entered, so the second is missing too.
    Advance(5);
    Frame();
    EXPECT_FALSE(panel->Opened()) << "done and the player elsewhere";
    Tweens(0.3F);
    EXPECT_FLOAT_EQ(Width(*panel), 100.0F);
    EXPECT_FLOAT_EQ(TimerScale(*panel), 0.0F);

    Enter(*building.proximityTrigger);
    Frame();
    EXPECT_TRUE(panel->Opened());
    Tweens(0.5F);
    Leave(*building.proximityTrigger);
    Frame();
    // Stops the closing partway, so the panel is asked to open again while it is still shrinking.
    // A closing animation left running would pull the width back toward 100.
    Tweens(0.06F);
    Enter(*building.proximityTrigger);
    Frame();
    Tweens(0.5F);
    EXPECT_FLOAT_EQ(Width(*panel), 300.0F) << "reopened before it had closed";
    EXPECT_FLOAT_EQ(TimerScale(*panel), 1.0F);
}

}  // namespace
}  // namespace buildings_test

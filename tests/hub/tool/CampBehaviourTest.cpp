/*
 * Drives a camp building on a fake scene to check when it asks to be repaired itself, when it
 * upgrades the tool instead, and how a tool upgrade is paid for, timed and claimed. The fixture
 * binds its fakes into a sub-container and builds that before a dialog or a camp is injected from
 * it. The tests set the tool's level and the save records, move the camp along with frames,
 * advanced time or its proximity trigger, and read the outcome back from the same records and
 * fakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/records/OfferConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/tool/IHarvestToolNotificationService.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "persistence/records/InventorySaveData.h"
#include "support/JoystickInput.h"
#include "support/QuietCinematics.h"
#include "tests/hub/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

// MakeCamp gives this id to the camp and AssembledOn writes it into a building record, so the camp
// recognises that record as its own.
constexpr const char* kCamp = "b7c2e4a1-5d36-4f8e-9a0b-6c1d2e3f4a58";

// No ad is ever ready and no gem buys anything.
class NoRewards final : public IRewardedService {
public:
    RewardedResult TryGetRewardForGems(std::string_view, int, std::string_view, Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForSkippingWithTickets(std::string_view, int, std::string_view,
                                                      Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForWatchingAd(const std::string&, Reward,
                                             const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    RewardedResult TrySkipForWatchingAd(const std::string&, Reward, const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    bool RewardedAdAvailable(const std::string&) override { return false; }
    int GetGemsCostForSkip(int) override { return 0; }
    int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig&, int) override { return 0; }
    void InjectWatchAdServiceLate(IWatchedAdsTrackService&) override {}
    engine::Event<const std::string&>& OnRewardedGive() override { return given; }
    engine::Event<const std::string&> given;
};

class Offers : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(EnumText(type)); }
    // Compared by text, so a test marks an offer as running by writing its name, such as
    // RapidProgression, into startedOffer.
    bool IsLimitedOfferStarted(OfferTypeId type) override { return EnumText(type) == startedOffer; }
    std::vector<std::string> shown;
    std::string startedOffer;
};

// Keeps what the camp tells the tool's toasts.
struct ToolToasts final : IHarvestToolNotificationService {
    void SetPlayerInCampTrigger(bool state) override { playerInCampTrigger = state; }
    void RefreshProcessingToolUpgrade(float) override { ++refreshes; }
    bool playerInCampTrigger = false;
    int refreshes = 0;
};

// A camp over the building scene's fakes, with the tool's dialogs in the scene.
class CampScene : public BuildingScene {
protected:
    // The bindings come before Build and the dialogs after it, because MakeCampDialog injects from
    // the finished container.
    CampScene() {
        campContainer = container.CreateSubContainer();
        campContainer->Bind<IOfferFacade>().To<Offers>().FromInstance(offers);
        campContainer->Bind<IHarvestToolNotificationService>().To<ToolToasts>().FromInstance(
            notifications);
        campContainer->Bind<IRewardedService>().To<NoRewards>().FromInstance(rewards);
        campContainer->Bind<IInputService>().To<test_support::JoystickInput>().FromInstance(input);
        campContainer->Bind<ICinematicsService>().To<test_support::QuietCinematics>().FromInstance(
            cinematics);
        campContainer->Build();
        toolDialog = &MakeCampDialog<ToolUpgradeDialog>("ToolUpgradeDialog");
        upgraded = &MakeCampDialog<WeaponUpgradedNotificationDialog>("Upgraded");
        saves.LoadData<InventorySaveData>()->currentWeaponId = "tool";
        inventory.Hold("Wood", 40);
        // One upgrade costs 15 of the 40 Wood held and leaves 25. That would still cover a second
        // one, so a refused second start cannot be put down to missing Wood.
        tool.next.upgradeResources.push_back({Pack("Wood", 15).resource, 15});
    }
    // A destructor's body runs before the members are destroyed, so the camp and the dialogs go
    // while the container and fakes they were injected from still exist.
    ~CampScene() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    template <typename D>
    D& MakeCampDialog(const std::string& name) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        D* dialog = rect.gameObject()->AddComponent<D>();
        campContainer->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
        return *dialog;
    }
    // The fields are set before injection, and the inner block ends the dormant guard before Init
    // and the first frame. A further call adds another camp and moves the camp pointer to it; the
    // loops that make several destroy the previous one themselves.
    CampBehaviour& MakeCamp() {
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject* object = scene.GetWorld().CreateGameObject("Camp");
            camp = object->AddComponent<CampBehaviour>();
            camp->Id = kCamp;
            camp->requiredItems = {Pack("Wood", 150), Pack("Metal", 50)};
            camp->repairableBuildingType = RepairableBuildingType::Camp;
            engine::GameObject* trigger =
                scene.GetWorld().CreateGameObject("Trigger", *object->transform());
            camp->proximityTrigger = trigger->AddComponent<PlayerProximityTrigger>();
            campContainer->Instantiator().InjectGameObject(*object);
        }
        camp->Init(*chunk);
        Frame();
        return *camp;
    }
    // The camp's GUID assembled in the record of a map.
    void AssembledOn(MapType map) {
        RepairableBuildingData record;
        record.buildingId = kCamp;
        ActionData done;
        done.isCompleted = true;
        record.actionData = done;
        saves.Buildings(map).push_back(record);
    }
    // Refers to the list inside the loaded save, so clearing it in a test removes the records
    // themselves.
    std::vector<WeaponActionData>& Upgrades() {
        return saves.LoadData<InventorySaveData>()->weaponUpgrades;
    }
    // Runs one frame per 60th of a second, so 1.4 s is about 84 frames. Rounding in the summed
    // float can shift that by a frame, so callers should stay clear of an exact limit.
    void Seconds(float seconds) {
        for (float t = 0.0F; t < seconds; t += 1.0F / 60.0F) {
            Frame();
        }
    }

    // The fakes are declared before campContainer, and members are destroyed in reverse order, so
    // the container bound to these instances goes first.
    test_support::QuietCinematics cinematics;
    Offers offers;
    ToolToasts notifications;
    NoRewards rewards;
    test_support::JoystickInput input;
    std::unique_ptr<engine::DiContainer> campContainer;
    ToolUpgradeDialog* toolDialog = nullptr;
    WeaponUpgradedNotificationDialog* upgraded = nullptr;
    CampBehaviour* camp = nullptr;
};

// From tool level 20 the camp itself needs the upgrade, unless a completed record of it exists on
// some map: level 19 stays with the tool, level 20 without a record asks for the repair, and level
// 20 with a record on AirportHub goes back to the tool. The camp is made once, before the loop, so
// it must answer from the current level and records and not from those it saw at Init.
TEST_F(CampScene, TheToolLevelAndTheCampsRecordsChooseTheMode) {
    struct Case {
        int level;
        std::optional<MapType> assembledOn;
        bool campUpgrade;
    };
    MakeCamp();
    for (const Case& c :
         {Case{19, std::nullopt, false}, Case{20, std::nullopt, true},
          Case{20, MapType::AirportHub, false}, Case{25, MapType::CampHub, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        // Both maps are emptied, or the AirportHub record of the third case would answer for the
        // fourth, which is about CampHub.
        saves.Buildings(MapType::CampHub).clear();
        saves.Buildings(MapType::AirportHub).clear();
        if (c.assembledOn) {
            AssembledOn(*c.assembledOn);
        }
        tool.level = c.level;
        EXPECT_EQ(camp->CampNeedsUpgrade(), c.campUpgrade);
        if (c.campUpgrade) {
            EXPECT_EQ(camp->ActionDialog(), std::type_index(typeid(RepairDialog)));
            EXPECT_FALSE(camp->CanPerformAction()) << "nothing of the camp's price is placed";
        } else {
            EXPECT_EQ(camp->ActionDialog(), std::type_index(typeid(ToolUpgradeDialog)));
            EXPECT_TRUE(camp->CanPerformAction());
            EXPECT_FALSE(camp->CanBeShownInMap());
            EXPECT_TRUE(camp->GetMissingItems().empty());
        }
    }
}

// Here the record and the level are in place before the camp is made, which covers a camp that
// meets them at Init.
TEST_F(CampScene, ACampAssembledOnAnotherMapLooksUpgradedHere) {
    AssembledOn(MapType::AirportHub);
    tool.level = 20;
    MakeCamp();
    EXPECT_TRUE(camp->Assembled());
    EXPECT_FALSE(camp->CampNeedsUpgrade());
}

TEST_F(CampScene, AStartSpendsThePriceSavesAtOnceAndReportsTheTimer) {
    MakeCamp();
    tool.level = 5;
    std::vector<std::string> sources;
    // Subscribed before the start so that the spending is seen; sources is declared earlier and so
    // outlives the lambda that refers to it.
    const engine::ScopedSubscription spent(
        inventory.GetResource("Wood")->OnAmountChanged,
        [&](Resource&, int, int, std::string_view source) { sources.emplace_back(source); });
    camp->StartAction();
    EXPECT_EQ(inventory.Amount("Wood"), 25);
    EXPECT_EQ(sources, (std::vector<std::string>{"camp_upgrade"}));
    ASSERT_EQ(Upgrades().size(), 1U);
    EXPECT_EQ(Upgrades()[0].weaponId.value_or(""), "tool");
    EXPECT_EQ(Upgrades()[0].actionData->buildingId.value_or(""), kCamp);
    EXPECT_TRUE(saves.documents.contains(InventorySaveData::Type().Key())) << "saved at once";
    EXPECT_EQ(camp->actionDuration, 120);
    EXPECT_EQ(analytics.timers, (std::vector<std::string>{"camp_tool_upgrade 120"}));
    EXPECT_EQ(notifications.refreshes, 1) << "the notifications read the new upgrade";
    camp->StartAction();
    EXPECT_EQ(Upgrades().size(), 1U) << "a running upgrade is not paid twice";
    EXPECT_EQ(inventory.Amount("Wood"), 25);
}

// An upgrade started at level 2 completes without a connection, while one started at level 3 stays
// unfinished although its 120 s have passed.
TEST_F(CampScene, TheFirstUpgradesRunOfflineAndLaterOnesWaitForTheConnection) {
    struct Case {
        int level;
        bool completes;
    };
    for (const Case& c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        // The first pass never claims its upgrade, so its completed record would otherwise greet
        // the second camp.
        Upgrades().clear();
        tool.level = c.level;
        time.hasConnection = true;
        CampBehaviour& building = MakeCamp();
        building.StartAction();
        ASSERT_NE(building.Upgrade(), nullptr);
        time.hasConnection = false;
        Advance(121);
        Frame();
        EXPECT_EQ(building.IsToolUpgradeCompleted(), c.completes);
        EXPECT_EQ(Upgrades().back().actionData->isCompleted, c.completes);
        // The trigger is entered and never left, so the flag can only drop because the camp is
        // destroyed.
        Enter(*building.proximityTrigger);
        building.gameObject()->Destroy();
        Frame();
        EXPECT_FALSE(notifications.playerInCampTrigger) << "a destroyed camp is left";
    }
}

// A claim needs a completed upgrade: 200 s outlast the 120 s duration, the claim takes level 5 to
// 6 and the record disappears. The second FinishAction finds nothing to claim, so it logs an error
// and the level stays 6 instead of reaching 7.
TEST_F(CampScene, TheClaimRaisesTheLevelAndLetsTheUpgradeGo) {
    tool.level = 5;
    MakeCamp();
    camp->StartAction();
    Advance(200);
    Frame();
    ASSERT_TRUE(camp->IsToolUpgradeCompleted());
    camp->FinishAction();
    EXPECT_EQ(tool.claims, (std::vector<std::string>{"tool"}));
    EXPECT_EQ(tool.level, 6);
    EXPECT_EQ(camp->Upgrade(), nullptr);
    EXPECT_EQ(camp->ActionProgress(), 0.0F);
    camp->FinishAction();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Upgrade is null"));
    EXPECT_EQ(tool.level, 6);
}

// The offer follows a departure at levels 14 and 15, not at 13 or 16, and not when it is already
// running.
TEST_F(CampScene, LeavingTheCampOffersRapidProgressionOnlyJustPastItsLevel) {
    struct Case {
        int level;
        std::string started;
        bool offered;
    };
    for (const Case& c : {Case{14, "", true}, Case{15, "", true}, Case{16, "", false},
                          Case{13, "", false}, Case{14, "RapidProgression", false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << c.started);
        offers.shown.clear();
        offers.startedOffer = c.started;
        tool.level = c.level;
        CampBehaviour& building = MakeCamp();
        Enter(*building.proximityTrigger);
        EXPECT_TRUE(notifications.playerInCampTrigger);
        Leave(*building.proximityTrigger);
        EXPECT_FALSE(notifications.playerInCampTrigger);
        // 1.4 s and then 0.2 s more put the two checks on either side of the 1.5 s delay, each
        // with a tenth of a second to spare.
        Seconds(1.4F);
        EXPECT_TRUE(offers.shown.empty()) << "not before 1.5 s";
        Seconds(0.2F);
        EXPECT_EQ(offers.shown, c.offered ? std::vector<std::string>{"RapidProgression"}
                                          : std::vector<std::string>{});
        Enter(*building.proximityTrigger);
        building.gameObject()->Destroy();
        Frame();
        EXPECT_FALSE(notifications.playerInCampTrigger) << "a destroyed camp is left";
    }
}

TEST_F(CampScene, StandingAtTheCampOpensTheToolDialogUntilAnUpgradeRuns) {
    tool.level = 5;
    MakeCamp();
    int shown = 0;
    // Connected before the trigger is entered, so the count includes the showing caused by that
    // entry.
    const engine::ScopedSubscription counting(camp->OnShowUpgradeWidget, [&] { ++shown; });
    Enter(*camp->proximityTrigger);
    Frame();
    EXPECT_TRUE(toolDialog->IsActive());
    EXPECT_EQ(toolDialog->Target(), camp);
    EXPECT_EQ(shown, 1);
    toolDialog->UpgradeClicked();
    Frame();
    Frame();
    EXPECT_FALSE(toolDialog->IsActive()) << "the running upgrade closes it";
    std::vector<ActionProgressFloatingInfo*> panels =
        scene.GetWorld().FindObjectsOfType<ActionProgressFloatingInfo>(false);
    // No panel at all passes too; the check guards against a second one appearing over the frames
    // since the upgrade began.
    EXPECT_LE(panels.size(), 1U);
}

}  // namespace
}  // namespace buildings_test

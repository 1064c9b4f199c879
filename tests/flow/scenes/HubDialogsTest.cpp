#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schema/TypeRegistry.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/ErrorLines.h"
#include "support/TaskFailure.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/ShippedHubs.h"
#include "ui/core/Dialog.h"

// Every hub places the dialogs that the shared HUD, the shop, the offers, the rewards, the
// login and cloud flows and the challenges can open in any hub: each one is got from the hub's
// UI manager without an error line, whether placed, held for its first use or addressed.
namespace game {
namespace {

// Left out, as the camp's own content no other hub has:
//   UniqueItemRepairDialog                          the camp's expedition repairable
//   RadioStationDialog, RadioOfferDialog            the camp's radio station
//   SmallWidgetsDialog, ResourceConvertingCancelDialog  the camp's producing buildings
//   DefendZoneDialog                                the camp yard's fight
//   ComingSoonDialog                                the camp's buildings still to come
//   CourierDialog                                   the camp's courier
//   TrainDialog, TrainOfferDialog                   the camp's train
//   TraderDialog, MissingItemTradeInfoDialog        the camp's trader
//   ScavengersDialog, ScavengersBoostOfferDialog    the camp's scavengers
//   GarageDialog, TruckUpgradeDialog, GarageOfferDialog  the camp's garage
//   ToolUpgradeDialog                               the camp's tool lessons
//   WireMiniGameDialog, WaterPipeMiniGameDialog,
//   CircuitMiniGameDialog                           the camp buildings' repair games
//   MerchantDialog, MerchantSellResourceDialog      the camp's merchant
//   TutorialDialog, MiscDialog, TopFlexibleDialogs  layers of the camp's own lessons and widgets
const std::vector<std::string> kSharedDialogs = {
    // the HUD and its buttons
    "FpsDialog", "WorldDialog", "WorldSpaceDialog", "JoystickDialog", "GameplayDialog",
    "ObjectiveDialog", "ActionCompletedNotificationDialog", "TapAnimationDialog",
    "InformationalDialog", "OverlayDialog", "PauseDialog", "FadeDialog", "DefeatDialog",
    "LightDialog", "MapDialog", "HeaderDialog", "InventoryDialog", "ToolInfoDialog",
    "EnhancerDialog", "FeatureUnlockDialog", "BonusUpgradeDialog", "SkinsDialog",
    "WeaponUpgradedNotificationDialog", "InterstitialDialog", "SupportDialog", "RepairDialog",
    "ClaimDialog", "ExpeditionMapDialog", "ExpeditionZoneLevelsDialog",
    "ExpeditionBossDifficultyDialog",
    // the travel panel's zombie nests
    "ZombieNestsMapDialog", "ZombieNestsTutorialDialog", "ZombieNestsCpBalanceRewardDialog",
    // the shop
    "ShopDialog", "PaidSkipProgressDialog", "PaidGetResourceDialog", "PurchaseConfirmationDialog",
    "NotEnoughCoinsDialog", "NotEnoughGemsDialog", "NotEnoughMaterialsDialog", "CrateOpeningDialog",
    "CompactGemsDialog", "EquipmentPreview", "ResourceFlightDialog",
    // the rewards, the login and cloud flows
    "RewardDialog", "ConfirmationDialog", "FailDialog", "ExistingAccountDialog", "AskToLoginDialog",
    "NoConnectionDialog", "NoConnectionFlyingDialog", "InfoRemoteDialog",
    // challenges, passes and races
    "DailyChallengeDialog", "BattlepassDialog", "RaceEventJoinDialog", "RaceEventDialog",
    // the offers
    "PiggyBankOfferDialog", "BossTokenOfferDialog", "MutagenBoostersOfferDialog",
    "TripleDamageOfferDialog", "VipOfferDialog", "NoAdsAndPremiumOfferDialog", "VipV2OfferDialog",
    "IncreasedLootOfferDialog", "SandwichOfferDialog", "RapidProgressionOfferDialog",
    "ElectrifyOfferDialog", "WingRepairOfferDialog", "PlaneEngine01OfferDialog",
    "PlaneEngine02OfferDialog", "WaterPumpOfferDialog", "GeneratorOfferDialog",
    "ForkliftOfferDialog", "FuelTruckOfferDialog", "ChemicalHoseOfferDialog",
    "MakeshiftLiftOfferDialog", "LowCpDialog", "DailyResources1xOfferDialog",
    "DailyResources3xOfferDialog", "CombatPowerOfferDialog", "RaceEventOfferDialog"};

class HubDialogs : public session_test::HubStage,
                   public ::testing::WithParamInterface<session_test::ShippedHub> {
protected:
    // The dialog of that registered class as the hub's UI manager gives it, or why not.
    std::string Get(const std::string& name) {
        const engine::TypeEntry* entry = engine::TypeRegistry::Global().Find(name);
        if (entry == nullptr) {
            return "no component type is named " + name;
        }
        const DialogTypeId type{entry->type, "game::" + name,
                                [](const engine::GameObject& object) -> Dialog* {
                                    return object.GetComponent<Dialog>();
                                }};
        engine::Task<Dialog*> task = SceneUi().GetDialogAsync(type, {});
        session->RunUntil([&] { return task.IsDone(); }, 120, kFrame);
        if (!task.IsCompleted()) {
            return task.IsFaulted() ? test_support::FailureOf(task) : "still pending";
        }
        return task.Result() != nullptr ? "" : "none";
    }
};

TEST_P(HubDialogs, GetEverySharedDialogWithoutAnError) {
    ASSERT_NO_FATAL_FAILURE(StartPastTheLessons(GetParam().player));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), GetParam().scene);
    log.Clear();  // what the boot wrote
    for (const std::string& name : kSharedDialogs) {
        EXPECT_EQ(Get(name), "") << name;
    }
    EXPECT_EQ(test_support::ErrorLinesOf(log), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(ShippedHubs, HubDialogs, ::testing::ValuesIn(session_test::ShippedHubs()),
                         session_test::SceneOf);

}  // namespace
}  // namespace game

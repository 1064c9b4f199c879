/*
 * Builds the element table from a fixed list of class names and answers searches over it by full
 * type name. The constructor joins each name with an address chosen by its position, so a position
 * serves both as display order and as the key for the address rules. Both searches scan from the
 * first row and stop at the first match, but they treat a miss differently: the address search
 * throws, the order search returns 0.
 */
#include "ui/core/UiInfoService.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

// Display order, bottom first. Every type lives in the game namespace.
constexpr std::array<const char*, 139> TypeNames = {
    "GameplayFade",
    "FpsDialog",
    "CarFuelDialog",
    "CarTutorialDialog",
    "JoystickDialog",
    "GatesDialogs",
    "GuidanceDialog",
    "RepairDialog",
    "UniqueItemRepairDialog",
    "WorldSpaceDialog",
    // 10
    "TopFlexibleDialogs",
    "DefendZoneDialog",
    "TapAnimationDialog",
    "NoConnectionFlyingDialog",
    "SmallWidgetsDialog",
    "ToolUpgradeDialog",
    "GasProduceDialog",
    "OilProduceDialog",
    "TraderFloatingExpandingWidget",
    "FixVehicleDialog",
    // 20
    "ReachWeaponLevelDialog",
    "LeaveAreaDialog",
    "FindGunDialog",
    "ClaimDialog",
    "GameplayDialog",
    "ObjectiveDialog",
    "ZombieNestsObjectiveDialog",
    "ZombieNestsAreaWidget",
    "ZombieNestsAreaWidget",
    "ZombieNestsAreaWidget",
    // 30
    "ExpeditionGameplayDialog",
    "ActionCompletedNotificationDialog",
    "WeaponUpgradedNotificationDialog",
    "ComingSoonDialog",
    "PieceGatherDialog",
    "OverlayDialog",
    "ExpeditionPauseDialog",
    "ZombieNestsPauseDialog",
    "ExpeditionCompletedDialog",
    "ZombieNestsCompletedDialog",
    // 40
    "BossDefeatedDialog",
    "ExpeditionResultDialog",
    "ZombieNestsResultDialog",
    "LoadingProgressCurtain",
    "NewUserDialog",
    "FeatureUnlockDialog",
    "PauseDialog",
    "FadeDialog",
    "InterstitialDialog",
    "InventoryDialog",
    // 50
    "EnhancerDialog",
    "BonusUpgradeDialog",
    "TraderDialog",
    "TrainDialog",
    "ScavengersDialog",
    "GarageDialog",
    "TruckUpgradeDialog",
    "WaterPipeMiniGameDialog",
    "MissingItemTradeInfoDialog",
    "BattlepassDialog",
    // 60
    "CourierDialog",
    "ExpeditionMapDialog",
    "ZombieNestsMapDialog",
    "ZombieNestsTutorialDialog",
    "ExpeditionZoneLevelsDialog",
    "ExpeditionBossDifficultyDialog",
    "PaidGetResourceDialog",
    "PaidSkipProgressDialog",
    "ShopDialog",
    "NotEnoughGemsDialog",
    // 70
    "NotEnoughCoinsDialog",
    "HeaderDialog",
    "ToolInfoDialog",
    "ResourceInfoDialog",
    "CrateOpeningDialog",
    "DefeatDialog",
    "PaidReviveDialog",
    "RateUpDialog",
    "MapDialog",
    "WireMiniGameDialog",
    // 80
    "CircuitMiniGameDialog",
    "ResourceConvertingCancelDialog",
    "RadioStationDialog",
    "MerchantDialog",
    "MerchantSellResourceDialog",
    "PurchaseConfirmationDialog",
    "EquipmentPreview",
    "NotEnoughMaterialsDialog",
    "DailyChallengeDialog",
    "RaceEventDialog",
    // 90
    "RaceEventJoinDialog",
    "SkinsDialog",
    "SkinsBattlepassDialog",
    "CompactGemsDialog",
    "CombatPowerOfferDialog",
    "RaceEventOfferDialog",
    "TrainOfferDialog",
    "GeneratorOfferDialog",
    "ForkliftOfferDialog",
    "BossTokenOfferDialog",
    // 100
    "RadioOfferDialog",
    "DailyResources3xOfferDialog",
    "DailyResources1xOfferDialog",
    "PlaneEngine02OfferDialog",
    "ScavengersBoostOfferDialog",
    "RapidProgressionOfferDialog",
    "ChemicalHoseOfferDialog",
    "PlaneEngine01OfferDialog",
    "WaterPumpOfferDialog",
    "MakeshiftLiftOfferDialog",
    // 110
    "WingRepairOfferDialog",
    "FuelTruckOfferDialog",
    "GarageOfferDialog",
    "ElectrifyOfferDialog",
    "TripleDamageOfferDialog",
    "NoAdsAndPremiumOfferDialog",
    "VipOfferDialog",
    "VipV2OfferDialog",
    "IncreasedLootOfferDialog",
    "SkinsBattlepassOfferDialog",
    // 120
    "SkinsBattlepassFreePreviewDialog",
    "SkinsBattlepassPremiumPreviewDialog",
    "MutagenBoostersOfferDialog",
    "PiggyBankOfferDialog",
    "SandwichOfferDialog",
    "InfoRemoteDialog",
    "ZombieNestsCpBalanceRewardDialog",
    "ResourceFlightDialog",
    "MiscDialog",
    "InformationalDialog",
    // 130
    "LowCpDialog",
    "AskToLoginDialog",
    "CloudSaveConflictDialog",
    "RewardDialog",
    "ConfirmationDialog",
    "FailDialog",
    "ExistingAccountDialog",
    "NoConnectionDialog",
    "SupportDialog",
};

// Rows loaded from a template addressed by the type's own name.
bool AddressedByName(int index) {
    // These are positions in TypeNames, as are the bounds below. Inserting, removing or moving a
    // name shifts every later row, so this list, the 91 to 126 range and the cases in AddressOfRow
    // must be shifted with it. Otherwise addresses silently move to neighbouring elements.
    constexpr std::array<int, 11> single = {26, 37, 39, 42, 62, 63, 67, 76, 89, 135, 136};
    return (index >= 91 && index <= 126) ||
           std::find(single.begin(), single.end(), index) != single.end();
}

// Fixed addresses come first, then the by-name rule, and whatever is left gets "". For example,
// row 91 yields "SkinsDialog", while row 68, ShopDialog, matches no rule and yields "". Of the 139
// rows, 4 have a fixed address, 47 use their own name and 88 stay empty.
std::string AddressOfRow(int index, const std::string& name) {
    switch (index) {
        // Rows 27 to 29 carry the same class name, so only the position can tell their three
        // addresses apart.
        case 27:
            return "ZombieNestsAreaWidget_1";
        case 28:
            return "ZombieNestsAreaWidget_2";
        case 29:
            return "ZombieNestsAreaWidget_3";
        case 73:
            return "Assets/Prefabs/Dialogs/ResourceInfoDialog.prefab";
        default:
            return AddressedByName(index) ? name : "";
    }
}

}  // namespace

UiInfoService::UiInfoService() {
    infos_.reserve(TypeNames.size());
    for (std::size_t i = 0; i < TypeNames.size(); ++i) {
        // Every array slot needs a name: with fewer names than the declared 139, the remaining
        // slots are null pointers, from which a std::string must not be built. Change the declared
        // size together with the list.
        const std::string name = TypeNames[i];
        // Searches compare whole strings, so the namespace prefix is part of the key:
        // "game::ShopDialog" is found, "ShopDialog" alone is not.
        infos_.emplace_back("game::" + name, AddressOfRow(static_cast<int>(i), name));
    }
}

// An empty result means the row exists but has no template address; a missing row throws instead.
// For a repeated class the first row wins: "game::ZombieNestsAreaWidget" gives
// "ZombieNestsAreaWidget_1", and the other two addresses can be reached only through Infos().
std::string UiInfoService::AddressOf(std::string_view typeName) const {
    for (const UiElementInfo& info : infos_) {
        if (info.Type() == typeName) {
            return info.Address();
        }
    }
    throw NotSupportedError("Window address for " + std::string(typeName) + " is not defined");
}

int UiInfoService::OrderOf(std::string_view typeName) const {
    for (std::size_t i = 0; i < infos_.size(); ++i) {
        if (infos_[i].Type() == typeName) {
            return static_cast<int>(i);
        }
    }
    // The same value as a match on the first row, so a caller cannot tell an unlisted class from
    // the bottom element by the result alone.
    return 0;
}

}  // namespace game

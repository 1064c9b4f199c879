#pragma once

#include <array>
#include <string_view>

#include "config/remote/OfferTypeId.h"
#include "foundation/contracts/minigames/WireAlignment.h"

// The template addresses of the scene's UI widget pool: what each typed take uses and what the
// warm-up loads before anyone asks.
namespace game::ui_pool {

inline constexpr std::string_view RequirementWidget = "Prefabs/UI/RequirementWidget";
inline constexpr std::string_view ScavengersObjectiveWidget =
    "Prefabs/UI/ScavengersObjectiveWidget";
inline constexpr std::string_view ResourceOfferRewardCell = "Prefabs/UI/ResourceOfferRewardCell";
inline constexpr std::string_view ConverterItemWidget = "Prefabs/UI/Converters/ConverterItemWidget";
inline constexpr std::string_view ProduceItemWidget = "Prefabs/UI/Converters/ProduceItemWidget";
inline constexpr std::string_view ResourceConverterFloatingWidget =
    "Prefabs/UI/Converters/ResourceConverterFloatingWidget";
inline constexpr std::string_view ProduceConverterFloatingWidgetOil =
    "Prefabs/UI/Converters/ProduceConverterFloatingWidget_Oil";
inline constexpr std::string_view ProduceConverterFloatingWidgetGas =
    "Prefabs/UI/Converters/ProduceConverterFloatingWidget_Gas";
inline constexpr std::string_view DailyResourceOfferRewardCell =
    "Prefabs/UI/DailyResourceOfferRewardCell";
inline constexpr std::string_view TrinketPreviewWidget = "Prefabs/UI/TrinketPreviewWidget";
inline constexpr std::string_view EnhancerPackButton = "Prefabs/UI/EnhancerPackButton";
inline constexpr std::string_view EnhancerPack = "Prefabs/UI/EnhancerPack";
inline constexpr std::string_view ExpeditionMapAreaInfoWidget =
    "Prefabs/UI/ExpeditionMapAreaInfoWidget";
inline constexpr std::string_view ExpeditionMapHubInfoWidget =
    "Prefabs/UI/ExpeditionMapHubInfoWidget";
inline constexpr std::string_view BossDifficultyButton =
    "Prefabs/UI/BossDifficulty/BossDifficultyButton";
inline constexpr std::string_view BossLimitedResourceRewardWidget =
    "Prefabs/UI/BossDifficulty/BossLimitedResourceRewardWidget";
inline constexpr std::string_view BossLimitedEquipmentRewardWidget =
    "Prefabs/UI/BossDifficulty/BossLimitedEquipmentRewardWidget";
inline constexpr std::string_view BossGuaranteedResourceReward =
    "Prefabs/UI/BossDifficulty/BossGuaranteedResourceReward";
inline constexpr std::string_view RandomEquipmentRewardItem =
    "Prefabs/UI/RandomEquipmentRewardItem";
inline constexpr std::string_view RandomEquipmentRewardItemV2 =
    "Prefabs/UI/RandomEquipmentRewardItem_v2";
inline constexpr std::string_view LeftWireWidget = "Prefabs/UI/LeftWireWidget";
inline constexpr std::string_view RightWireWidget = "Prefabs/UI/RightWireWidget";
inline constexpr std::string_view TrinketBonusWidget = "Prefabs/UI/TrinketBonusWidget";
inline constexpr std::string_view TrinketCostWidget = "Prefabs/UI/TrinketCostWidget";
inline constexpr std::string_view BattlepassRewardPreviewWidget = "BattlepassRewardPreviewWidget";
inline constexpr std::string_view FeatureUnlockRequirementCell =
    "FeatureUnlock/FeatureUnlockRequirementCell.prefab";
inline constexpr std::string_view BossAvatarWidget = "Prefabs/UI/BossDifficulty/BossAvatarWidget";
inline constexpr std::string_view CrateDropChanceWidget = "Prefabs/UI/CrateDropChanceWidget";
inline constexpr std::string_view MetalDetectorWidget = "Prefabs/UI/MetalDetectorWidget";
inline constexpr std::string_view MerchantBuyButton = "Prefabs/UI/MerchantBuyButton";
inline constexpr std::string_view MerchantBuyCashButton = "Prefabs/UI/MerchantBuyCashButton";
inline constexpr std::string_view CombatPowerRewardWidget = "Prefabs/UI/CombatPowerRewardWidget";
inline constexpr std::string_view RadioRewardPackWidget = "Prefabs/UI/RadioRewardPackWidget";
inline constexpr std::string_view ScrapOfferPack = "ScrapOfferPack";
inline constexpr std::string_view GreatEquipmentOfferPack = "GreatEquipmentOfferPack";
inline constexpr std::string_view PerkBoosterOfferPack = "PerkBoosterOfferPack";
inline constexpr std::string_view PowerfulEquipmentOfferPack = "PowerfulEquipmentOfferPack";
inline constexpr std::string_view SkinsBattlepassLevelWidget =
    "Prefabs/UI/SkinsBattlepassLevelWidget";
inline constexpr std::string_view RaceEventBoxWidget = "RaceEvent/RaceEventBoxWidget.prefab";
inline constexpr std::string_view ZombieNestsAreaWidget1 = "ZombieNestsAreaWidget_1";
inline constexpr std::string_view ZombieNestsAreaWidget2 = "ZombieNestsAreaWidget_2";
inline constexpr std::string_view ZombieNestsAreaWidget3 = "ZombieNestsAreaWidget_3";
inline constexpr std::string_view PiggyBankWidget = "PiggyBankWidget";
inline constexpr std::string_view SingleCollectedItemWidget =
    "Prefabs/UI/SingleCollectedItemWidget";
inline constexpr std::string_view SandwichOfferElementWidget = "SandwichOfferElementWidget";
inline constexpr std::string_view SandwichOfferElementPreviewWidget =
    "SandwichOfferElementPreviewWidget";

// Loaded on their first take.
inline constexpr std::string_view BossRewardPackWidget = "Prefabs/UI/BossRewardPackWidget";
inline constexpr std::string_view WeeklyRewardPackWidget = "Prefabs/UI/WeeklyRewardPackWidget";
inline constexpr std::string_view RewardPackWidget = "Prefabs/UI/RewardPackWidget";
inline constexpr std::string_view RaceEventRewardWidget = "Prefabs/UI/RaceEventRewardWidget";
inline constexpr std::string_view ResourcePackReward = "Prefabs/UI/ResourcePackReward";
inline constexpr std::string_view PaginationBubble = "Prefabs/UI/PaginationBubble";
inline constexpr std::string_view ExpeditionPackButton = "Prefabs/UI/ExpeditionPackButton";
inline constexpr std::string_view RandomEquipmentRewardPackWidget =
    "Prefabs/UI/RandomEquipmentRewardPackWidget";
inline constexpr std::string_view SkinsWidget = "Prefabs/UI/SkinsWidget";
inline constexpr std::string_view DefaultSkinWidget = "Prefabs/UI/DefaultSkinWidget";
inline constexpr std::string_view DiagnosisBlockWidget = "DiagnosisBlockWidget";

// In the order the warm-up starts them.
inline constexpr std::array<std::string_view, 46> WarmedUp = {
    RequirementWidget,
    ScavengersObjectiveWidget,
    ResourceOfferRewardCell,
    ConverterItemWidget,
    ProduceItemWidget,
    ResourceConverterFloatingWidget,
    ProduceConverterFloatingWidgetOil,
    ProduceConverterFloatingWidgetGas,
    DailyResourceOfferRewardCell,
    TrinketPreviewWidget,
    EnhancerPackButton,
    EnhancerPack,
    ExpeditionMapAreaInfoWidget,
    ExpeditionMapHubInfoWidget,
    BossDifficultyButton,
    BossLimitedResourceRewardWidget,
    BossLimitedEquipmentRewardWidget,
    BossGuaranteedResourceReward,
    RandomEquipmentRewardItem,
    RandomEquipmentRewardItemV2,
    LeftWireWidget,
    RightWireWidget,
    TrinketBonusWidget,
    TrinketCostWidget,
    BattlepassRewardPreviewWidget,
    FeatureUnlockRequirementCell,
    BossAvatarWidget,
    CrateDropChanceWidget,
    MetalDetectorWidget,
    MerchantBuyButton,
    MerchantBuyCashButton,
    CombatPowerRewardWidget,
    RadioRewardPackWidget,
    ScrapOfferPack,
    GreatEquipmentOfferPack,
    PerkBoosterOfferPack,
    PowerfulEquipmentOfferPack,
    SkinsBattlepassLevelWidget,
    RaceEventBoxWidget,
    ZombieNestsAreaWidget1,
    ZombieNestsAreaWidget2,
    ZombieNestsAreaWidget3,
    PiggyBankWidget,
    SingleCollectedItemWidget,
    SandwichOfferElementWidget,
    SandwichOfferElementPreviewWidget,
};

constexpr std::string_view OfferRewardPack(OfferTypeId typeId) {
    switch (typeId) {
        case OfferTypeId::BossToken:
            return BossRewardPackWidget;
        case OfferTypeId::Radio:
        case OfferTypeId::SkinsBattlepass:
            return RadioRewardPackWidget;
        case OfferTypeId::ScrapPack:
        case OfferTypeId::GreatEquipmentPack:
        case OfferTypeId::PerkBoosterPack:
        case OfferTypeId::PowerfulEquipmentPack:
            return WeeklyRewardPackWidget;
        default:
            return RewardPackWidget;
    }
}

constexpr std::string_view WireWidget(WireAlignment alignment) {
    return alignment == WireAlignment::Left ? LeftWireWidget : RightWireWidget;
}

// Numbers outside 1 to 3 get the first area's widget.
constexpr std::string_view ZombieNestAreaWidget(int areaWidgetNumber) {
    switch (areaWidgetNumber) {
        case 2:
            return ZombieNestsAreaWidget2;
        case 3:
            return ZombieNestsAreaWidget3;
        default:
            return ZombieNestsAreaWidget1;
    }
}

}  // namespace game::ui_pool

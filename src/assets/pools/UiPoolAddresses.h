/*
 * Holds the warm-up list and three constexpr lookups that pick a template address from an enum or
 * a number. UiPool::LoadResources starts one load per entry of WarmedUp and waits for them
 * together. Each lookup has a fallback, so no input leaves it without an address. The array's size
 * is written out, so it has to change with the list: with more than 46 entries it does not
 * compile, and with fewer the rest become empty views that the warm-up would pass on as addresses.
 */
#pragma once

#include <array>
#include <string_view>

#include "config/remote/OfferTypeId.h"
#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/utils/Constants.h"

// The template addresses of the scene's UI widget pool: what each typed take uses and what the
// warm-up loads before anyone asks.
namespace game::ui_pool {

using Ui = Constants::Prefabs::UI;

// In the order the warm-up starts them.
inline constexpr std::array<std::string_view, 46> WarmedUp = {
    Ui::RequirementWidget,
    Ui::ScavengersObjectiveWidget,
    Ui::ResourceOfferRewardCell,
    Ui::CourierResourceConverterWidget,
    Ui::CourierProduceConverterWidget,
    Ui::ResourceConverterFloatingWidget,
    Ui::ProduceConverterFloatingWidgetOil,
    Ui::ProduceConverterFloatingWidgetGas,
    Ui::DailyResourceOfferRewardCell,
    Ui::TrinketPreviewWidget,
    Ui::EnhancerPackButton,
    Ui::EnhancerPack,
    Ui::ExpeditionMapAreaInfoWidget,
    Ui::ExpeditionMapHubInfoWidget,
    Ui::BossDifficultyButton,
    Ui::BossLimitedResourceRewardWidget,
    Ui::BossLimitedEquipmentRewardWidget,
    Ui::BossGuaranteedResourceReward,
    Ui::RandomEquipmentRewardItem,
    Ui::AnyEquipmentRewardItem,
    Ui::LeftWireWidget,
    Ui::RightWireWidget,
    Ui::TrinketBonusWidget,
    Ui::TrinketCostWidget,
    Ui::BattlepassRewardPreviewWidget,
    Ui::FeatureUnlockRequirementCell,
    Ui::BossAvatarWidget,
    Ui::CrateDropChanceWidget,
    Ui::MetalDetectorWidget,
    Ui::MerchantBuySoftItem,
    Ui::MerchantBuyCashItem,
    Ui::CombatPowerRewardWidget,
    Ui::RadioRewardPackWidget,
    Ui::ScrapOfferPack,
    Ui::GreatEquipmentOfferPack,
    Ui::PerkBoosterOfferPack,
    Ui::PowerfulEquipmentOfferPack,
    Ui::SkinsBattlepassLevelWidget,
    Ui::RaceEventBoxWidget,
    Ui::ZombieNestsAreaWidget_1,
    Ui::ZombieNestsAreaWidget_2,
    Ui::ZombieNestsAreaWidget_3,
    Ui::PiggyBankWidget,
    Ui::SingleCollectedItemWidget,
    Ui::SandwichOfferElementWidget,
    Ui::SandwichOfferElementPreviewWidget,
};

// Several offer types share a widget, and a new type falls to the plain reward pack until it gets
// a case. Of the four constants returned here only RadioRewardPackWidget is in WarmedUp; the
// others are loaded when a take first asks for them.
constexpr std::string_view OfferRewardPack(OfferTypeId typeId) {
    switch (typeId) {
        case OfferTypeId::BossToken:
            return Ui::BossRewardPackWidget;
        case OfferTypeId::Radio:
        case OfferTypeId::SkinsBattlepass:
            return Ui::RadioRewardPackWidget;
        case OfferTypeId::ScrapPack:
        case OfferTypeId::GreatEquipmentPack:
        case OfferTypeId::PerkBoosterPack:
        case OfferTypeId::PowerfulEquipmentPack:
            return Ui::WeeklyRewardPackWidget;
        default:
            return Ui::RewardPackWidget;
    }
}

// Whatever is not Left gets the right-hand widget. Both are in WarmedUp.
constexpr std::string_view WireWidget(WireAlignment alignment) {
    return alignment == WireAlignment::Left ? Ui::LeftWireWidget : Ui::RightWireWidget;
}

// Numbers outside 1 to 3 get the first area's widget.
constexpr std::string_view ZombieNestAreaWidget(int areaWidgetNumber) {
    // Area 1 has no case of its own: 2 and 3 pick their own widgets, while 1, 0 and 7 all reach
    // the default.
    switch (areaWidgetNumber) {
        case 2:
            return Ui::ZombieNestsAreaWidget_2;
        case 3:
            return Ui::ZombieNestsAreaWidget_3;
        default:
            return Ui::ZombieNestsAreaWidget_1;
    }
}

}  // namespace game::ui_pool

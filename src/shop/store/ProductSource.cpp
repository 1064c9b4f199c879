/*
 * Maps a store product id to its source string. GetSource looks in the fixed table first, then
 * tries the numbered ranges in FamilySource, and logs an error and answers shop_unknown when
 * neither knows the id. A table entry therefore wins over a range, and the caller always gets a
 * non-empty string.
 */
#include "shop/store/ProductSource.h"

#include <map>

#include "engine/core/Log.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"

namespace game::ProductSource {
namespace {

using T = StoreProductTypeId;

// The products with a source of their own; the families follow from their names.
const std::map<StoreProductTypeId, std::string>& Fixed() {
    // Built once, on the first call, and shared from then on by const reference. Several ids may
    // share a source, as Vip and Vip_Extend do, so a source does not lead back to a single id.
    static const std::map<StoreProductTypeId, std::string> map{
        {T::Vip, "shop_vip"},
        {T::Vip_Extend, "shop_vip"},
        {T::NoAds, "shop_no_ads_reward"},
        {T::VipV2_NoAds, "shop_vipV2_no_ads"},
        {T::VipV2_Extend, "shop_vip_v2"},
        {T::TripleDamage, "shop_triple_damage_offer"},
        {T::ScavengersBoost, "shop_scavengers_boost_offer"},
        {T::IncreasedLoot, "shop_increased_loot_offer"},
        {T::RapidProgression, "shop_rapid_progression_offer"},
        {T::BossToken, "shop_boss_token_offer"},
        {T::DailyResources3x, "shop_daily_resources_3x_offer"},
        {T::Radio, "shop_radio_offer"},
        {T::DailyResources1x, "shop_daily_deals"},
        {T::MutagenBoosters, "shop_mutagen_boosters_offer"},
        {T::BattlepassWendrik, "shop_battlepass_wendrik"},
        {T::BattlepassPremium, "shop_battlepass_premium"},
        {T::ExpeditionVacationDistrict, "shop_expedition_vacation_district_offer"},
        {T::ExpeditionShoppingMall, "shop_expedition_shopping_mall_offer"},
        {T::ExpeditionTrain, "shop_expedition_train_offer"},
        {T::ExpeditionMilitary, "shop_expedition_military"},
        {T::ExpeditionMuseum, "shop_expedition_museum"},
        {T::ExpeditionMovieStudio, "shop_expedition_movie_studio"},
        {T::ScrapPack, "shop_scrap_pack_offer"},
        {T::GreatEquipmentPack, "shop_great_equipment_pack_offer"},
        {T::PerkBoostersPack, "shop_perk_boosters_pack_offer"},
        {T::PowerfulEquipmentPack, "shop_powerful_equipment_pack_offer"},
        {T::ChemicalHose, "shop_chemical_hose_offer"},
        {T::Electrify, "shop_electrify_offer"},
        {T::Train, "shop_train_offer"},
        {T::WingRepair, "shop_wing_repair_offer"},
        {T::Forklift, "shop_fork_lift_offer"},
        {T::Garage, "shop_garage_offer"},
        {T::FuelTruck, "shop_fuel_truck_offer"},
        {T::Generator, "shop_generator_offer"},
        {T::MakeshiftLift, "shop_makeshift_lift_offer"},
        {T::PlaneEngine_01, "shop_plane_engine_01_offer"},
        {T::PlaneEngine_02, "shop_plane_engine_02_offer"},
        {T::WaterPump, "shop_water_pump_offer"},
    };
    return map;
}

// Families numbered from 01: the source of the one the number falls in.
std::string FamilySource(StoreProductTypeId type) {
    // The ranges compare the enum's numeric values, so they rely on its order: an id placed
    // between a family's first and last member takes that family's source, and one added after the
    // last is not covered until the bound here is moved.
    const int value = static_cast<int>(type);
    // Both ends are included, so RaceEvent_01 and RaceEvent_02 each match their range.
    const auto within = [value](T first, T last) {
        return value >= static_cast<int>(first) && value <= static_cast<int>(last);
    };
    if (within(T::EnhancerGoods_01, T::EnhancerGoods_05)) {
        return "shop_enhancer_pack";
    }
    if (within(T::EnhancerPremium_01, T::EnhancerPremium_05)) {
        return "shop_enhancer_premium_pack";
    }
    if (within(T::EnhancerCharms_01, T::EnhancerCharms_05)) {
        return "shop_enhancer_charms_pack";
    }
    if (within(T::CombatPower_01, T::CombatPower_05)) {
        return "combat_power_offer";
    }
    if (within(T::RaceEvent_01, T::RaceEvent_02)) {
        return "race_event_offer";
    }
    // The only family whose source carries the member's number. It is counted from the first
    // member and not zero-padded: with consecutive values, Gems_03 has offset 2, plus 1 is 3, and
    // the text ends in gems_3.
    if (within(T::Gems_01, T::Gems_06)) {
        return "shop_cash:com.dunmarrow.game.gems_" +
               std::to_string(value - static_cast<int>(T::Gems_01) + 1);
    }
    if (within(T::Merchant_01, T::Merchant_03)) {
        return "shop_merchant";
    }
    if (within(T::SkinsBattlepass_Outfit_01, T::SkinsBattlepass_Outfit_04)) {
        return "shop_skins_battlepass";
    }
    if (within(T::PiggyBank_01, T::PiggyBank_04)) {
        return "piggy_bank";
    }
    // This range runs between two differently named groups, so everything the enum places between
    // them counts as a sandwich product. A new one has to be declared inside these bounds or have
    // the bounds widened.
    if (within(T::SandwichExpeditionGoldKey_01, T::SandwichCharmsV2_14)) {
        return "shop_sandwich_offer";
    }
    // Empty means that no family matched. GetSource tests for exactly that, so no family may use
    // an empty source.
    return {};
}

}  // namespace

std::string GetSource(StoreProductTypeId type) {
    if (const auto fixed = Fixed().find(type); fixed != Fixed().end()) {
        return fixed->second;
    }
    std::string source = FamilySource(type);
    // An unknown id is logged but does not stop the caller, which goes on with the fallback. A new
    // product needs a table entry or a range above to avoid it.
    if (source.empty()) {
        engine::log::Error("Product source not found for " + EnumText(type));
        return "shop_unknown";
    }
    return source;
}

}  // namespace game::ProductSource

/*
 * Names the source texts of resource movements and lists those that skip batching. A text ends up
 * in the Source field of a movement record, and ResourceMovementAnalyticsService::Request compares
 * that field with kSourcesToSendImmediately to choose the route. The comparison is on the text,
 * not on the constant's name. Changing a text therefore changes the outgoing data, and for callers
 * that spell it out themselves it can change the route as well.
 */
#pragma once

#include <array>
#include <string_view>

// The vocabulary of resource-movement sources: every gain or spend carries one of these texts
// (or one of its callers' own, such as "skip_progress:<converter>"); analytics treats them as
// opaque text.
namespace game::Source {

// The views point to string literals, which live as long as the program, so they can be kept
// freely. A movement record holds a std::string, and the conversion from a view has to be written
// out, as in std::string(INITIALIZATION).
inline constexpr std::string_view INITIALIZATION = "initialization";
inline constexpr std::string_view FIRST_PLAY_REWARD = "first_play_reward";
// The source is not part of the batching key. If 3 of a resource come from "harvesting" and 2 more
// of the same identity from "world" while the batch waits, one record goes out with amount 5 and
// the first source.
inline constexpr std::string_view HARVESTING = "harvesting";
inline constexpr std::string_view BUILDING_ASSEMBLE_REWARD = "building_assemble_reward";
inline constexpr std::string_view REPAIR = "repair";
inline constexpr std::string_view PRODUCE = "produce";
inline constexpr std::string_view TRADER = "trader";
// Listed for immediate sending, and so is "train_trade_start" by an entry of its own; neither
// covers the other, as prefixes do not count.
inline constexpr std::string_view TRAIN = "train";
// Batched, unlike the tool's upgrade, which is listed for immediate sending.
inline constexpr std::string_view CAMP_UPGRADE = "camp_upgrade";
inline constexpr std::string_view GET_MORE_RESOURCE = "get_more_resource";
// A caller's longer form, such as this text with a converter after a colon, is a different source
// to the comparison. Listing the short text for immediate sending would not affect it.
inline constexpr std::string_view SKIP_PROGRESS = "skip_progress";
inline constexpr std::string_view EXPEDITION_BONUS_MULTIPLIER = "expedition_bonus_multiplier";
inline constexpr std::string_view EQUIPMENT_CHEST = "equipment_chest";
inline constexpr std::string_view GAMBLE_CHEST = "gamble_chest";
// The text has no "reward" in it, unlike the constant's name, so search the data for
// "special_offer".
inline constexpr std::string_view SPECIAL_OFFER_REWARD = "special_offer";
inline constexpr std::string_view MINOR_BOOST_PURCHASE = "minor_boost_purchase";
inline constexpr std::string_view MAJOR_BOOST_PURCHASE = "major_boost_purchase";
inline constexpr std::string_view SHOP_UNKNOWN = "shop_unknown";
// The "shop_" prefix does not decide the route: this one is batched, while "shop_ad" and
// "shop_free" go out at once.
inline constexpr std::string_view SHOP_DAILY_DEALS = "shop_daily_deals";
inline constexpr std::string_view SHOP_AD = "shop_ad";
inline constexpr std::string_view SHOP_FREE = "shop_free";
inline constexpr std::string_view SHOP_MERCHANT = "shop_merchant";
// Not to be confused with SKINS_BATTLEPASS_REWARD, whose text is "skin_battlepass_reward", without
// the prefix and with a singular "skin".
inline constexpr std::string_view SKINS_BATTLEPASS = "shop_skins_battlepass";
inline constexpr std::string_view SHOP_SIMPLE_CRATE = "shop_simple_crate";
inline constexpr std::string_view SHOP_BETTER_CRATE = "shop_better_crate";
inline constexpr std::string_view SHOP_BEST_CRATE = "shop_best_crate";
// A pattern, not a finished source: {0} has to be replaced before use. With "simple" it gives
// "shop_simple_crate", the same text as SHOP_SIMPLE_CRATE, so a change to the pattern must be
// matched in the fixed crate texts.
inline constexpr std::string_view SHOP_CRATE = "shop_{0}_crate";
inline constexpr std::string_view SHOP_POWERFUL_CRATE = "shop_powerful_crate";
inline constexpr std::string_view SHOP_R_POWERFUL_CRATE = "shop_r_powerful_crate";
// This and "shop_coins" are sent at once; a purchase recorded under either is never merged with
// other gains.
inline constexpr std::string_view SHOP_GEMS = "shop_gems";
inline constexpr std::string_view SHOP_COINS = "shop_coins";
inline constexpr std::string_view SHOP_NO_ADS_REWARD = "shop_no_ads_reward";
inline constexpr std::string_view SHOP_VIP = "shop_vip";
// Same text as SHOP_VIP, so the two cannot be told apart in the data or in any comparison.
inline constexpr std::string_view SHOP_VIP_EXTEND = "shop_vip";
inline constexpr std::string_view SHOP_VIP_V2 = "shop_vip_v2";
// The capital V matters, because texts are compared by exact characters; "shop_vip_v2_no_ads"
// would be another source.
inline constexpr std::string_view SHOP_VIP_V2_NoAds = "shop_vipV2_no_ads";
inline constexpr std::string_view SHOP_EXPEDITION_PACK = "shop_expedition_pack";
inline constexpr std::string_view SHOP_ENHANCER_PACK = "shop_enhancer_pack";
inline constexpr std::string_view SHOP_ENHANCER_CHARMS_PACK = "shop_enhancer_charms_pack";
inline constexpr std::string_view SHOP_ENHANCER_PREMIUM_PACK = "shop_enhancer_premium_pack";
inline constexpr std::string_view SHOP_WEEKLY_OFFER = "shop_weekly_offer";
// The three key sources are batched, but keys of different identities still go out as separate
// records.
inline constexpr std::string_view SHOP_GOLD_KEYS = "shop_gold_keys";
inline constexpr std::string_view SHOP_SILVER_KEYS = "shop_silver_keys";
inline constexpr std::string_view SHOP_PLATINUM_KEYS = "shop_platinum_keys";
inline constexpr std::string_view SHOP_SCAVENGERS_BOOST_OFFER = "shop_scavengers_boost_offer";
inline constexpr std::string_view SHOP_INCREASED_LOOT_OFFER = "shop_increased_loot_offer";
inline constexpr std::string_view SHOP_TRIPLE_DAMAGE_OFFER = "shop_triple_damage_offer";
inline constexpr std::string_view SHOP_RAPID_PROGRESSION_OFFER = "shop_rapid_progression_offer";
inline constexpr std::string_view SHOP_BOSS_TOKEN_OFFER = "shop_boss_token_offer";
inline constexpr std::string_view SHOP_DAILY_RESOURCES_3X_OFFER = "shop_daily_resources_3x_offer";
inline constexpr std::string_view SHOP_RADIO_OFFER = "shop_radio_offer";
inline constexpr std::string_view SHOP_BATTLEPASS_WENDRIK = "shop_battlepass_wendrik";
inline constexpr std::string_view SHOP_BATTLEPASS_PREMIUM = "shop_battlepass_premium";
// The offers from here to "shop_sandwich_offer" are all batched. To send one at once, add its
// constant to the array at the end and raise the array's size, which is written out as 15.
inline constexpr std::string_view SHOP_EXPEDITION_VACATION_DISTRICT_OFFER =
    "shop_expedition_vacation_district_offer";
inline constexpr std::string_view SHOP_EXPEDITION_SHOPPING_MALL_OFFER =
    "shop_expedition_shopping_mall_offer";
inline constexpr std::string_view SHOP_EXPEDITION_TRAIN_OFFER = "shop_expedition_train_offer";
// This and the next two expedition texts have no "_offer" ending, so a filter on that ending
// misses them.
inline constexpr std::string_view SHOP_EXPEDITION_MILITARY = "shop_expedition_military";
inline constexpr std::string_view SHOP_EXPEDITION_MUSEUM = "shop_expedition_museum";
inline constexpr std::string_view SHOP_EXPEDITION_MOVIE_STUDIO = "shop_expedition_movie_studio";
inline constexpr std::string_view SHOP_CHEMICAL_HOSE_OFFER = "shop_chemical_hose_offer";
inline constexpr std::string_view SHOP_ELECTRIFY_OFFER = "shop_electrify_offer";
inline constexpr std::string_view SHOP_TRAIN_OFFER = "shop_train_offer";
inline constexpr std::string_view SHOP_WING_REPAIR_OFFER = "shop_wing_repair_offer";
inline constexpr std::string_view SHOP_FORK_LIFT_OFFER = "shop_fork_lift_offer";
inline constexpr std::string_view SHOP_GARAGE_OFFER = "shop_garage_offer";
inline constexpr std::string_view SHOP_FUEL_TRUCK_OFFER = "shop_fuel_truck_offer";
inline constexpr std::string_view SHOP_GENERATOR_OFFER = "shop_generator_offer";
inline constexpr std::string_view SHOP_MAKESHIFT_LIFT_OFFER = "shop_makeshift_lift_offer";
inline constexpr std::string_view SHOP_PLANE_ENGINE_01_OFFER = "shop_plane_engine_01_offer";
inline constexpr std::string_view SHOP_PLANE_ENGINE_02_OFFER = "shop_plane_engine_02_offer";
inline constexpr std::string_view SHOP_WATER_PUMP_OFFER = "shop_water_pump_offer";
inline constexpr std::string_view SHOP_SCRAP_PACK_OFFER = "shop_scrap_pack_offer";
inline constexpr std::string_view SHOP_GREAT_EQUIPMENT_PACK_OFFER =
    "shop_great_equipment_pack_offer";
inline constexpr std::string_view SHOP_POWERFUL_EQUIPMENT_PACK_OFFER =
    "shop_powerful_equipment_pack_offer";
inline constexpr std::string_view SHOP_PERK_BOOSTERS_PACK_OFFER = "shop_perk_boosters_pack_offer";
inline constexpr std::string_view SHOP_MUTAGEN_BOOSTERS_OFFER = "shop_mutagen_boosters_offer";
inline constexpr std::string_view SHOP_SANDWICH_OFFER = "shop_sandwich_offer";
// The three plain merchant texts are batched and are distinct from "shop_merchant" above.
inline constexpr std::string_view MERCHANT = "merchant";
inline constexpr std::string_view MERCHANT_GEMS = "merchant_gems";
inline constexpr std::string_view MERCHANT_AD = "merchant_ad";
inline constexpr std::string_view CHALLENGES_DAILY_REWARD = "challenges_daily_reward";
inline constexpr std::string_view CHALLENGES_WEEKLY_REWARD = "challenges_weekly_reward";
inline constexpr std::string_view COMBAT_POWER_OFFER = "combat_power_offer";
inline constexpr std::string_view RACE_EVENT_OFFER = "race_event_offer";
inline constexpr std::string_view BATTLEPASS_FREE_REWARD = "battlepass_free_reward";
inline constexpr std::string_view BATTLEPASS_WENDRIK_REWARD = "battlepass_wendrik_reward";
inline constexpr std::string_view BATTLEPASS_ELITE_WENDRIK_REWARD =
    "battlepass_elite_wendrik_reward";
// The text starts with "battle_", while the other BATTLEPASS_ constants have texts starting with
// "battlepass_"; a filter on the longer prefix does not find it.
inline constexpr std::string_view BATTLEPASS_OVERFLOW = "battle_overflow";
inline constexpr std::string_view BATTLEPASS_SKIP_LEVEL = "battlepass_skip_level";
inline constexpr std::string_view BATTLEPASS_UNKNOWN = "battlepass_unknown";
inline constexpr std::string_view INTERSTITIAL = "interstitial";
inline constexpr std::string_view WORLD = "world";
inline constexpr std::string_view RACE_EVENT = "race_event";
inline constexpr std::string_view RESOURCE_PILE = "resource_pile";
inline constexpr std::string_view RESOURCE_CONVERTER = "resource_converter";
inline constexpr std::string_view COMBAT = "combat";
inline constexpr std::string_view DEBUG = "debug";
inline constexpr std::string_view DOWNGRADE_REFUND = "downgrade_refund";
inline constexpr std::string_view LEVELDOWN_REFUND = "leveldown_refund";
inline constexpr std::string_view MERGE_REFUND = "merge_refund";
inline constexpr std::string_view EQUIPMENT_UPGRADE = "equipment_upgrade";
// "maxup" is one word in the text, though the constant's name splits it.
inline constexpr std::string_view EQUIPMENT_MAX_UP = "equipment_maxup";
inline constexpr std::string_view EQUIPMENT_MERGE = "equipment_merge";
// Of the three merchant purchases only the resource one is listed for immediate sending; equipment
// and gems wait in the batch.
inline constexpr std::string_view MERCHANT_BUY_EQUIPMENT = "merchant_buy_equipment";
inline constexpr std::string_view MERCHANT_BUY_RESOURCE = "merchant_buy_resource";
inline constexpr std::string_view MERCHANT_BUY_GEMS = "merchant_buy_gems";
inline constexpr std::string_view REVIVE_PLAYER = "revive_player";
inline constexpr std::string_view EXPEDITION_ENTER = "expedition_enter";
// Sent at once. The match is exact, so "equipment_upgrade" and "camp_upgrade" are unaffected.
inline constexpr std::string_view TOOL_UPGRADE = "tool_upgrade";
inline constexpr std::string_view GARAGE_START_OBJECTIVE = "garage_start_objective";
inline constexpr std::string_view OBJECTIVE = "objective";
// Batched, whereas the train's counterpart on the next line is not.
inline constexpr std::string_view TRADE_START = "trade_start";
inline constexpr std::string_view TRAIN_TRADE_START = "train_trade_start";
inline constexpr std::string_view OLD_SAVE_SUPPORT = "old_save_support";
inline constexpr std::string_view APPLICATION_QUIT_IN_CINEMATIC = "application_quit_in_cinematic";
inline constexpr std::string_view PERK_BOOSTS = "perk_boosts";
inline constexpr std::string_view SCAVENGERS_REWARD = "scavengers_reward";
inline constexpr std::string_view SCAVENGERS_IDLE_REWARD = "scavengers_idle_reward";
inline constexpr std::string_view SCAVENGERS_UPGRADE_STARTED = "scavengers_upgrade_started";
inline constexpr std::string_view SCAVENGE_START = "scavenge_start";
// Also the beginning of several other texts here, which stay separate sources because only whole
// texts are compared.
inline constexpr std::string_view SCAVENGERS = "scavengers";
inline constexpr std::string_view SCAVENGERS_UPGRADE = "scavengers_upgrade";
inline constexpr std::string_view TRINKETS_UPGRADE = "trinkets_upgrade";
// Singular in the text, unlike "trinkets_upgrade" above.
inline constexpr std::string_view CHARMS_UPGRADE = "charm_upgrade";
// The only text here written in capitals; a lower-case spelling would count as a different source.
inline constexpr std::string_view ENHANCER_REWARD = "ENHANCER_REWARD";
inline constexpr std::string_view BOSS_TICKETS_DISTRIBUTION = "boss_tickets_distribution";
inline constexpr std::string_view FIRST_BOSS_UNLOCKED = "first_boss_unlocked";
inline constexpr std::string_view METAL_DETECTOR_FIND = "metal_detector_find";
inline constexpr std::string_view SKINS_BATTLEPASS_REWARD = "skin_battlepass_reward";
inline constexpr std::string_view SCIENTIST_REWARD = "scientist_reward";
inline constexpr std::string_view MUTAGEN_BOOSTER_USE = "mutagen_booster_use";
inline constexpr std::string_view ZOMBIE_NESTS_ENTER_LEVEL = "zombie_nests_enter_level";
inline constexpr std::string_view ZOMBIE_NESTS_LEVEL_COMPLETE = "zombie_nests_level_complete";
inline constexpr std::string_view GAS_MASK_DISTRIBUTION = "gas_mask_distribution";
inline constexpr std::string_view PIGGY_BANK = "piggy_bank";

// The gem packs' sources, "shop_cash:" and the pack's store identifier.
inline constexpr std::string_view SHOP_CASH_01 = "shop_cash:com.dunmarrow.game.gems_1";
// The store identifier is part of the text, so a renamed pack needs its text changed here too. All
// six packs are in the immediate list through these constants, and a seventh would need both a
// constant and an entry there.
inline constexpr std::string_view SHOP_CASH_02 = "shop_cash:com.dunmarrow.game.gems_2";
inline constexpr std::string_view SHOP_CASH_03 = "shop_cash:com.dunmarrow.game.gems_3";
inline constexpr std::string_view SHOP_CASH_04 = "shop_cash:com.dunmarrow.game.gems_4";
inline constexpr std::string_view SHOP_CASH_05 = "shop_cash:com.dunmarrow.game.gems_5";
inline constexpr std::string_view SHOP_CASH_06 = "shop_cash:com.dunmarrow.game.gems_6";

// The movements sent at once, never batched.
inline constexpr std::array<std::string_view, 15> kSourcesToSendImmediately = {
    MERCHANT_BUY_RESOURCE,
    TRAIN_TRADE_START,
    TRAIN,
    GET_MORE_RESOURCE,
    SHOP_CASH_01,
    SHOP_CASH_02,
    SHOP_CASH_03,
    SHOP_CASH_04,
    SHOP_CASH_05,
    SHOP_CASH_06,
    SHOP_AD,
    SHOP_GEMS,
    SHOP_COINS,
    SHOP_FREE,
    TOOL_UPGRADE};

}  // namespace game::Source

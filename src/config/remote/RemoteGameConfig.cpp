/*
 * Lists the members of the remote configuration record for the schema and repairs the intervals
 * that must stay above 0. Describe names the members with CONFIG_MEMBER, which is what lets a JSON
 * value reach them; a member left out would keep its default whatever the remote side sends. As
 * its last step Describe registers KeepIntervalsPositive as the step after a read, and that hands
 * five intervals one by one to KeepPositive. NumberText serves only the warning that KeepPositive
 * logs.
 */
#include "config/remote/RemoteGameConfig.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/format/NumberText.h"
#include "engine/schema/MemberField.h"

namespace game {

namespace {

// Picks the formatter at compile time from the type of the value: the float autoSaveInterval takes
// the round-trip path, the int and 64-bit intervals take the integer path.
template <typename V>
std::string NumberText(V value) {
    // The branch that does not fit V is discarded at compile time, so neither formatter has to
    // accept the other kind of number.
    if constexpr (std::is_floating_point_v<V>) {
        return engine::FormatRoundTrip(value);
    } else {
        return engine::FormatInteger(value);
    }
}

// A waiting time at or below 0 (or not a number) would spin or divide by zero, an infinite one
// would never end; the remote side gets the built-in default back, with a warning.
template <typename V>
void KeepPositive(V RemoteGameConfig::*member, const char* name, RemoteGameConfig& config) {
    // Built once for each value type, on the first call, and kept for later ones. It is a fresh
    // record with the initialisers from the header, so the fallback is the built-in default and
    // not whatever config held before the read.
    static const RemoteGameConfig defaults;
    // A reference, so that the assignment at the end changes the record itself.
    V& value = config.*member;
    bool finite = true;
    // Only floating-point types have infinities and NaN, so for integers the flag simply stays
    // true.
    if constexpr (std::is_floating_point_v<V>) {
        finite = std::isfinite(value);
    }
    // NaN fails the comparison, while positive infinity passes it and is caught by the flag, so
    // both go on to the replacement along with 0 and the negatives. For autoSaveInterval, 0.5
    // returns here and is kept, and -5 is replaced by 10.
    if (value > V(0) && finite) {
        return;
    }
    // The warning has to come before the assignment because it quotes the rejected value. With
    // gasProduceInterval at 0 it reports 0 and the default 1200.
    engine::log::Warning("[RemoteGameConfig] " + std::string(name) + " " + NumberText(value) +
                         " is not a finite value above 0; using the default " +
                         NumberText(defaults.*member));
    value = defaults.*member;
}

// Each interval is checked on its own, so one bad value does not disturb the other four. A new
// member that is waited on or divided by needs its own call here. The name is passed as text
// because a member pointer does not carry it.
void KeepIntervalsPositive(RemoteGameConfig& config) {
    KeepPositive(&RemoteGameConfig::autoSaveInterval, "autoSaveInterval", config);
    KeepPositive(&RemoteGameConfig::gasProduceInterval, "gasProduceInterval", config);
    KeepPositive(&RemoteGameConfig::oilProduceInterval, "oilProduceInterval", config);
    KeepPositive(&RemoteGameConfig::defaultProduceInterval, "defaultProduceInterval", config);
    // A 64-bit member, so KeepPositive is instantiated for that type; a remote 0 becomes 259200,
    // three days.
    KeepPositive(&RemoteGameConfig::raceEventIterationDuration, "raceEventIterationDuration",
                 config);
}

}  // namespace

// Each entry ties a member to the JSON member of the same name, so renaming one also changes what
// the remote side has to send.
void RemoteGameConfig::Describe(engine::Schema<RemoteGameConfig>& schema) {
    CONFIG_MEMBER(schema, RemoteGameConfig, debugEnabled);
    CONFIG_MEMBER(schema, RemoteGameConfig, enableLevelEventInterstitials);
    CONFIG_MEMBER(schema, RemoteGameConfig, enableUpdateAvailableNotification);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableUiFadeByWaypoints);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableCloudSaves);
    CONFIG_MEMBER(schema, RemoteGameConfig, enablePayerCloudSaveProtection);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableCPBoostOffer);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableResourcePackOffer);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableShopDailyResourceOffer);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableShopSkinsOffer);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableIntroDrivingScene);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableResourceMovementAnalytics);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableCloudSaveLoginOnStart);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableMovementInObjectiveCameraPan);
    CONFIG_MEMBER(schema, RemoteGameConfig, enableCancelInConverters);
    CONFIG_MEMBER(schema, RemoteGameConfig, enableVipV2);
    CONFIG_MEMBER(schema, RemoteGameConfig, enableGambleExpeditionChest);
    CONFIG_MEMBER(schema, RemoteGameConfig, enableCompassNavigation);
    CONFIG_MEMBER(schema, RemoteGameConfig, disableObjectiveCameraPan);
    CONFIG_MEMBER(schema, RemoteGameConfig, androidDefaultTargetFramerate);
    CONFIG_MEMBER(schema, RemoteGameConfig, iosDefaultTargetFramerate);
    CONFIG_MEMBER(schema, RemoteGameConfig, autoSaveInterval);
    CONFIG_MEMBER(schema, RemoteGameConfig, autoSavesForCloud);
    // The name is matched as it is spelled here, so a corrected spelling would no longer match
    // JSON written for this one.
    CONFIG_MEMBER(schema, RemoteGameConfig, secondsToNotOfferCloudConfict);
    CONFIG_MEMBER(schema, RemoteGameConfig, allowBreakableNoticeShine);
    CONFIG_MEMBER(schema, RemoteGameConfig, initialHardCurrencyAmount);
    CONFIG_MEMBER(schema, RemoteGameConfig, lootModifier);
    CONFIG_MEMBER(schema, RemoteGameConfig, skipProgressInSecondsWithSkipTicket);
    CONFIG_MEMBER(schema, RemoteGameConfig, skipProgressWithAdSeconds);
    CONFIG_MEMBER(schema, RemoteGameConfig, oneSkippedMinuteCostInGems);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertWoodToWoodenPlanksRatio);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertMetalToMetalPartsRatio);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertOilToGasRatio);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertElectronicPartsToCoil);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertPlasticToPolyester);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertCementToConcrete);
    CONFIG_MEMBER(schema, RemoteGameConfig, convertDefaultRatio);
    CONFIG_MEMBER(schema, RemoteGameConfig, firstTimeConverterUsedDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, conversionTimeMultiplier);
    CONFIG_MEMBER(schema, RemoteGameConfig, doubleRewardAppearInterval);
    CONFIG_MEMBER(schema, RemoteGameConfig, tripleHarvestDamageRewardTime);
    CONFIG_MEMBER(schema, RemoteGameConfig, startShowingInterstitialsAfterEvent);
    CONFIG_MEMBER(schema, RemoteGameConfig, startShowingBannerAfterEvent);
    CONFIG_MEMBER(schema, RemoteGameConfig, startShowingInterstitialAfterWeaponLevel);
    CONFIG_MEMBER(schema, RemoteGameConfig, startShowingDoubleRewardAfterWeaponLevel);
    CONFIG_MEMBER(schema, RemoteGameConfig, interstitialSoftCurrencyReward);
    CONFIG_MEMBER(schema, RemoteGameConfig, defaultRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubMerchantTableRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, tutorialZoneTruckRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubOilExtractorRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubGasRefineryRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubCardReaderRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubBridgeRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubGarageDoorRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubCampRepairDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, campHubBunkerRepairDuration);
    // A list in the JSON replaces the whole current list, so the remote side has to send every
    // override that should apply, not just the changed ones.
    CONFIG_MEMBER(schema, RemoteGameConfig, repairRequirementsOverrides);
    CONFIG_MEMBER(schema, RemoteGameConfig, skinsOfferWidgetDisplayDays);
    CONFIG_MEMBER(schema, RemoteGameConfig, gasResourceLimit);
    CONFIG_MEMBER(schema, RemoteGameConfig, oilResourceLimit);
    CONFIG_MEMBER(schema, RemoteGameConfig, defaultProduceLimit);
    // The three production intervals are also checked by KeepIntervalsPositive, so what the game
    // sees after a read can differ from what was sent.
    CONFIG_MEMBER(schema, RemoteGameConfig, gasProduceInterval);
    CONFIG_MEMBER(schema, RemoteGameConfig, oilProduceInterval);
    CONFIG_MEMBER(schema, RemoteGameConfig, defaultProduceInterval);
    CONFIG_MEMBER(schema, RemoteGameConfig, damageMultiplier);
    CONFIG_MEMBER(schema, RemoteGameConfig, damageBoostMultiplier);
    CONFIG_MEMBER(schema, RemoteGameConfig, merchantSellResourceDefaultCost);
    CONFIG_MEMBER(schema, RemoteGameConfig, merchantTier1Cost);
    CONFIG_MEMBER(schema, RemoteGameConfig, merchantTier2Cost);
    CONFIG_MEMBER(schema, RemoteGameConfig, merchantTier3Cost);
    CONFIG_MEMBER(schema, RemoteGameConfig, merchantTier4Cost);
    CONFIG_MEMBER(schema, RemoteGameConfig, merchantTier5Cost);
    CONFIG_MEMBER(schema, RemoteGameConfig, combatBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, upgradeBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, shopBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, challengesBalance);
    // A nested record with a Describe of its own; a setting added to AdvertismentBalance is named
    // there and needs no entry here.
    CONFIG_MEMBER(schema, RemoteGameConfig, advertismentBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, resourcesBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, bonusBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, expeditionBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, scavengersBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, trinketsBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, bossesBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, zombieNestBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, skinsBattlepassBalance);
    CONFIG_MEMBER(schema, RemoteGameConfig, battlepassStartTime);
    CONFIG_MEMBER(schema, RemoteGameConfig, battlepassCycleStartTime);
    CONFIG_MEMBER(schema, RemoteGameConfig, unixTimeStamp);
    CONFIG_MEMBER(schema, RemoteGameConfig, tradeOffersOverride);
    CONFIG_MEMBER(schema, RemoteGameConfig, carLevelObjectivesOverrides);
    CONFIG_MEMBER(schema, RemoteGameConfig, chanceToPrioritiseLowestScrap);
    CONFIG_MEMBER(schema, RemoteGameConfig, harvestToolUpgradeOverride);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventStartTimeStamp);
    // Of the race times, this is the one that KeepIntervalsPositive guards.
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventIterationDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventJoinAvailabilityDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventDuration);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventMaxResources);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventMaxTutorialShownAmount);
    CONFIG_MEMBER(schema, RemoteGameConfig, infoPopupMessage);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventUnlockedOnObjectiveId);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventFastBot);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventDefaultBot);
    CONFIG_MEMBER(schema, RemoteGameConfig, raceEventSlowBot);
    CONFIG_MEMBER(schema, RemoteGameConfig, sandwichOfferTypesOrder);
    CONFIG_MEMBER(schema, RemoteGameConfig, worldGambleChestRemoteData);
    // Registered for the whole record instead of a single member, so that the check sees the
    // values the JSON has put in place.
    schema.AfterRead(&KeepIntervalsPositive);
}

}  // namespace game

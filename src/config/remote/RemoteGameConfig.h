/*
 * Gathers the settings that remote JSON can change into one record, with the default of each
 * written as its initialiser. A record made without any JSON is therefore complete and usable.
 * RemoteGameConfigReader reads JSON over such a record, and the schema filled by Describe finds
 * the members. The initialisers serve a second time in KeepPositive, which falls back to them for
 * intervals that are not above 0. A new setting needs both its member with a default here and an
 * entry in Describe.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/balance/BonusBalance.h"
#include "config/balance/BossesBalance.h"
#include "config/balance/ChallengesBalance.h"
#include "config/balance/CombatBalance.h"
#include "config/balance/ExpeditionBalance.h"
#include "config/balance/ResourcesBalance.h"
#include "config/balance/ScavengersBalance.h"
#include "config/balance/ShopBalance.h"
#include "config/balance/SkinsBattlepassBalance.h"
#include "config/balance/TrinketsBalance.h"
#include "config/balance/UpgradeBalance.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/AdvertismentBalance.h"
#include "config/remote/CarLevelObjectivesOverride.h"
#include "config/remote/HarvestToolUpgradeOverride.h"
#include "config/remote/OfferTypeId.h"
#include "config/remote/RaceEventBotData.h"
#include "config/remote/RepairRequirementsOverride.h"
#include "config/remote/TradeOfferOverride.h"
#include "config/remote/WorldGambleChestRemoteData.h"
#include "engine/format/DateTime.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/FramerateTypeId.h"

namespace game {

// Every game setting the remote configuration can change without a new build, each with its
// built-in default. Times are whole seconds unless a name says otherwise; Unix times are
// seconds since 1970-01-01 00:00 UTC. Members are matched to the remote JSON by name.
class RemoteGameConfig {
public:
    // A number and not a switch: DebugTimeService counts only the value 1 as enabled, so 2 leaves
    // debug time off just as 0 does.
    int debugEnabled = 0;
    // The switches from here to disableObjectiveCameraPan start as false, so JSON that leaves them
    // out neither enables nor disables anything.
    bool enableLevelEventInterstitials = false;
    bool enableUpdateAvailableNotification = false;
    bool disableUiFadeByWaypoints = false;
    bool disableCloudSaves = false;
    bool enablePayerCloudSaveProtection = false;
    bool disableCPBoostOffer = false;
    bool disableResourcePackOffer = false;
    bool disableShopDailyResourceOffer = false;
    bool disableShopSkinsOffer = false;
    bool disableIntroDrivingScene = false;
    bool disableResourceMovementAnalytics = false;
    bool disableCloudSaveLoginOnStart = false;
    bool disableMovementInObjectiveCameraPan = false;
    bool enableCancelInConverters = false;
    bool enableVipV2 = false;
    bool enableGambleExpeditionChest = false;
    bool enableCompassNavigation = false;
    bool disableObjectiveCameraPan = false;
    FramerateTypeId androidDefaultTargetFramerate = FramerateTypeId::Mid;
    FramerateTypeId iosDefaultTargetFramerate = FramerateTypeId::Mid;
    // The one fractional interval. A value that is 0, negative, infinite or NaN is set back to 10
    // after a read.
    float autoSaveInterval = 10.0f;  // real seconds
    int autoSavesForCloud = 18;
    // 30 hours: 30 * 3600.
    int secondsToNotOfferCloudConfict = 108000;
    bool allowBreakableNoticeShine = false;
    int initialHardCurrencyAmount = 50;
    float lootModifier = 1.15f;
    int skipProgressInSecondsWithSkipTicket = 60;
    // 20 minutes, against the one minute of the skip ticket above.
    int skipProgressWithAdSeconds = 1200;
    int oneSkippedMinuteCostInGems = 1;
    int convertWoodToWoodenPlanksRatio = 4;
    int convertMetalToMetalPartsRatio = 4;
    int convertOilToGasRatio = 4;
    int convertElectronicPartsToCoil = 10;
    int convertPlasticToPolyester = 15;
    int convertCementToConcrete = 30;
    int convertDefaultRatio = 1;
    int firstTimeConverterUsedDuration = 3;
    int conversionTimeMultiplier = 10;
    int doubleRewardAppearInterval = 40;
    int tripleHarvestDamageRewardTime = 180;
    int startShowingInterstitialsAfterEvent = 4;
    int startShowingBannerAfterEvent = -1;
    int startShowingInterstitialAfterWeaponLevel = 3;
    int startShowingDoubleRewardAfterWeaponLevel = 3;
    int interstitialSoftCurrencyReward = 10;
    // Repair times are in seconds and range from 3 for the card reader, garage door and bunker to
    // 14400, four hours, for the camp.
    int defaultRepairDuration = 3600;
    int campHubMerchantTableRepairDuration = 1800;
    int tutorialZoneTruckRepairDuration = 900;
    int campHubOilExtractorRepairDuration = 3600;
    int campHubGasRefineryRepairDuration = 3600;
    int campHubCardReaderRepairDuration = 3;
    int campHubBridgeRepairDuration = 3600;
    int campHubGarageDoorRepairDuration = 3;
    int campHubCampRepairDuration = 14400;
    int campHubBunkerRepairDuration = 3;
    // Empty by default, as are the other override lists, so no building's requirements are
    // replaced unless the JSON brings entries.
    std::vector<RepairRequirementsOverride> repairRequirementsOverrides;
    // Empty means the skins offer widget never shows.
    std::vector<engine::DayOfWeek> skinsOfferWidgetDisplayDays;
    int gasResourceLimit = 20;
    int oilResourceLimit = 10;
    int defaultProduceLimit = 10;
    // The defaults are 20 minutes for gas, 12 for oil and an hour for the rest. These three have
    // to stay above 0, and a read restores the default of any that does not.
    int gasProduceInterval = 1200;
    int oilProduceInterval = 720;
    int defaultProduceInterval = 3600;
    int damageMultiplier = 1;
    float damageBoostMultiplier = 3.0f;
    int merchantSellResourceDefaultCost = 5;
    int merchantTier1Cost = 5;
    int merchantTier2Cost = 10;
    int merchantTier3Cost = 25;
    int merchantTier4Cost = 100;
    int merchantTier5Cost = 1000;
    CombatBalance combatBalance;
    UpgradeBalance upgradeBalance;
    ShopBalance shopBalance;
    ChallengesBalance challengesBalance;
    AdvertismentBalance advertismentBalance;
    ResourcesBalance resourcesBalance;
    BonusBalance bonusBalance;
    ExpeditionBalance expeditionBalance;
    ScavengersBalance scavengersBalance;
    TrinketsBalance trinketsBalance;
    BossesBalance bossesBalance;
    ZombieNestBalance zombieNestBalance;
    SkinsBattlepassBalance skinsBattlepassBalance;
    // Unix times are kept in 64 bits, as a 32-bit count of seconds runs out in January 2038.
    std::int64_t battlepassStartTime = 1689973200;       // 2023-07-21 21:00 UTC
    std::int64_t battlepassCycleStartTime = 1727395200;  // 2024-09-27 00:00 UTC
    // Anchor of the daily, weekly and N-day resets: 2000-01-03 00:00 UTC, a Monday.
    std::int64_t unixTimeStamp = 946857600;
    std::vector<TradeOfferOverride> tradeOffersOverride;
    std::vector<CarLevelObjectivesOverride> carLevelObjectivesOverrides;
    float chanceToPrioritiseLowestScrap = 0.4f;
    std::vector<HarvestToolUpgradeOverride> harvestToolUpgradeOverride;
    std::int64_t raceEventStartTimeStamp = 1725570000;  // 2024-09-05 21:00 UTC
    // The defaults nest: a race of 14400 seconds (4 hours) fits in the join window of 86400 (1
    // day), which fits in the iteration of 259200 (3 days). Only the iteration length is checked
    // after a read.
    std::int64_t raceEventIterationDuration = 259200;
    std::int64_t raceEventJoinAvailabilityDuration = 86400;
    std::int64_t raceEventDuration = 14400;
    int raceEventMaxResources = 10000;
    int raceEventMaxTutorialShownAmount = 3;
    std::string infoPopupMessage;
    std::string raceEventUnlockedOnObjectiveId = "084cbd83-d58b-4c63-a1f8-d020d2070372";
    // The default ranges of the three bots meet without overlapping: slow 0.1 to 0.4, default 0.4
    // to 0.8, fast 0.8 to 1.2. Moving one end means looking at the neighbouring range too.
    RaceEventBotData raceEventFastBot{RaceEventParticipantTypeId::FastBot, 0.8f, 1.2f};
    RaceEventBotData raceEventDefaultBot{RaceEventParticipantTypeId::DefaultBot, 0.4f, 0.8f};
    RaceEventBotData raceEventSlowBot{RaceEventParticipantTypeId::SlowBot, 0.1f, 0.4f};
    // The order of the entries matters here. A list in the JSON replaces all three, so sending a
    // single type leaves only that one.
    std::vector<OfferTypeId> sandwichOfferTypesOrder{OfferTypeId::Sandwich_ExpeditionGoldKey,
                                                     OfferTypeId::Sandwich_Enhancer_V2,
                                                     OfferTypeId::Sandwich_CharmsV2};
    WorldGambleChestRemoteData worldGambleChestRemoteData;

    static void Describe(engine::Schema<RemoteGameConfig>& schema);
};

}  // namespace game

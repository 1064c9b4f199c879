/*
 * Connects game requests to analytics events and holds the general senders. The constructor
 * subscribes one handler per request signal, and each handler forwards to a Send method, some of
 * which live beside the equipment and run code. A Send method fills a record, adds live state such
 * as the zone or player stats where needed, writes JSON and passes it to SendCustomEvent, which
 * gives it to vantrel_. Load time bypasses that route through its own call, at most once per
 * object.
 */
#include "platform/analytics/AnalyticsSenderService.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/balance/SkinTypeId.h"
#include "config/records/CrateType.h"
#include "config/records/StoreProductConfig.h"
#include "config/records/TradeOffers.h"
#include "config/records/WeaponConfig.h"
#include "engine/schema/Record.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/records/ItemConversions.h"
#include "platform/GameVersion.h"
#include "platform/analytics/AnalyticsNames.h"
#include "platform/analytics/EquipmentRecords.h"
#include "platform/analytics/IntroductionSteps.h"
#include "platform/analytics/ResourceMovementAnalyticsData.h"
#include "platform/sdk/IVantrelFacade.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"
#include "player/core/IPlayerSkinService.h"

namespace game {

// Subscribing is the last step, after every member is set, because a handler may run as soon as it
// is registered and would then use those services. The request source is needed only for this and
// is not kept.
AnalyticsSenderService::AnalyticsSenderService(
    IAnalyticsRequests& analyticsService,
    IResourceMovementAnalyticsService& resourceMovementAnalytics, ISaveDataService& saveDataService,
    IZonesFacade& zonesFacade, MapTypeProvider& mapTypeProvider, IConfigsService& configsService,
    IPlayerCalculatorFacade& playerCalculatorFacade, IHarvestToolUpgrade& harvestToolUpgrade,
    IScavengersFacade& scavengersFacade, IPlayerCoreFacade& playerCore,
    gamekit::ISessionService& sessionService, IDiagnosisService& diagnosisService,
    IVantrelFacade& vantrel, IVantrelWrapper& vantrelWrapper)
    : saveDataService_(saveDataService),
      zonesFacade_(zonesFacade),
      mapTypeProvider_(mapTypeProvider),
      configsService_(configsService),
      resourceMovementAnalytics_(resourceMovementAnalytics),
      harvestToolUpgrade_(harvestToolUpgrade),
      playerCalculatorFacade_(playerCalculatorFacade),
      scavengersFacade_(scavengersFacade),
      playerCore_(playerCore),
      sessionService_(sessionService),
      diagnosisService_(diagnosisService),
      vantrel_(vantrel),
      vantrelWrapper_(vantrelWrapper) {
    Subscribe(analyticsService);
}

// Finishes without doing any work; the service already listens once it is constructed.
engine::Task<void> AnalyticsSenderService::InitializeAsync() {
    co_return;
}

// Each lambda's parameters have to fit its signal, and each captures a bare this. The object must
// therefore stay at the same address for as long as the handlers can be called. The entries are
// kept in subscriptions_. A new request type needs a line here as well as a Send method, otherwise
// raising it has no effect in this class.
void AnalyticsSenderService::Subscribe(IAnalyticsRequests& r) {
    auto& s = subscriptions_;
    s.Add(r.OnItemUpgradedRequest(), [this](const ItemUpgradedData& d) { SendItemUpgraded(d); });
    s.Add(r.OnPlayerStateChangedRequest(), [this] { SendPlayerState(); });
    s.Add(r.OnLoginRequest(), [this] { SendLogin(); });
    s.Add(r.OnLogoutRequest(), [this] { SendLogout(); });
    s.Add(r.OnTrinketUpgradedRequest(),
          [this](const TrinketUpgradeAnalyticsData& d) { SendTrinketsUpgrade(d); });
    s.Add(r.OnCharmUpgradedRequest(),
          [this](const CharmUpgradeAnalyticsData& d) { SendCharmsUpgrade(d); });
    // This request passes loose values instead of a data struct, so the argument order here must
    // match SendChallengeCompleted.
    s.Add(r.OnChallengeCompletedRequest(),
          [this](const std::string& name, std::string_view type, int amount) {
              SendChallengeCompleted(name, type, amount);
          });
    s.Add(r.OnBuildNumberRequest(), [this] { SendBuildNumber(); });
    // The source arrives as a view, and SendProgressSpeedUp copies it into a string before
    // anything is sent.
    s.Add(r.OnProgressSpeedUpRequest(),
          [this](int seconds, std::string_view source, const std::vector<ResourceData>& spent) {
              SendProgressSpeedUp(seconds, source, spent);
          });
    s.Add(r.OnObjectiveCompletedRequest(),
          [this](const std::string& name, const AnalyticsResources& required) {
              SendObjectiveCompleted(name, required);
          });
    s.Add(r.OnEquipmentLevelDownRequest(),
          [this](const EquipmentLevelDownData& d) { SendEquipmentLevelDown(d); });
    s.Add(r.OnEquipmentDowngradeRequest(),
          [this](const EquipmentDowngradeData& d) { SendEquipmentDowngrade(d); });
    s.Add(r.OnEquipmentUpgradeRequest(),
          [this](const EquipmentUpgradeData& d) { SendEquipmentUpgrade(d); });
    s.Add(r.OnEquipmentMergedRequest(),
          [this](const Equipment& result, const std::vector<const Equipment*>& used) {
              SendEquipmentMerged(result, used);
          });
    // Claimed and started trades share SendTrade and differ only in the event name given here, so
    // both events carry the same fields.
    s.Add(r.OnTradeClaimedRequest(),
          [this](const TradeClaimedData& d) { SendTrade("trade_claimed", d); });
    s.Add(r.OnGameLoadTimeRequest(), [this] { SendGameLoadTime(); });
    s.Add(r.OnTradeStartedRequest(),
          [this](const TradeStartedData& d) { SendTrade("trade_started", d); });
    s.Add(r.OnTimerStartedRequest(),
          [this](std::string_view name, int seconds) { SendTimerStarted(name, seconds); });
    // Three plain ints follow each other (level, gained, total), so a swapped pair would compile
    // and misreport.
    s.Add(r.OnTruckUpgradedRequest(),
          [this](int level, int gained, int total, const AnalyticsResources& resources) {
              SendTruckUpgraded(level, gained, total, resources);
          });
    s.Add(r.OnExpeditionStartRequest(),
          [this](const ExpeditionLevelSaveData& level, const Equipment* weapon) {
              SendExpeditionStart(level, weapon);
          });
    s.Add(r.OnExpeditionCompletedRequest(),
          [this](const ExpeditionCompletedData& d) { SendExpeditionCompleted(d); });
    s.Add(r.OnExpeditionFailedRequest(),
          [this](const ExpeditionFailedData& d) { SendExpeditionFailed(d); });
    s.Add(r.OnIntroductionStepRequest(), [this](int step) { SendIntroductionStep(step); });
    // The map comes with the request, so an unlock is reported for that map and not necessarily
    // for the one being played.
    s.Add(r.OnChunkUnlockRequest(),
          [this](MapType map, const std::vector<BuildingBehaviour*>& buildings, int level) {
              SendChunkUnlocked(map, buildings, level);
          });
    s.Add(r.OnToolDamageIncreasedRequest(),
          [this](ResourceType source) { SendToolDamageIncreased(source); });
    s.Add(r.OnResourceMovementRequest(),
          [this](const ResourceMovementData& d) { SendResourceMovement(d); });
    s.Add(r.OnEquipmentMovementRequest(),
          [this](const EquipmentResourceMovementData& d) { SendEquipmentMovement(d); });
    s.Add(r.OnCrateOpenRequest(), [this](const CrateOpenData& d) { SendCrateOpen(d); });
    s.Add(r.OnRaceEventJoinedRequest(),
          [this](const RaceEventJoinedData& d) { SendRaceEventJoined(d); });
    s.Add(r.OnRaceEventRewardsClaimRequest(),
          [this](const RaceEventFinishedData& d) { SendRaceEventRewardsClaim(d); });
    s.Add(r.OnRaceEventOfferShownRequest(),
          [this](const RaceEventOfferShownData& d) { SendRaceEventOfferShown(d); });
    s.Add(r.OnBossFightStartedRequest(),
          [this](const BossFightStartedData& d) { SendBossFightStarted(d); });
    s.Add(r.OnBossFightFinishedRequest(),
          [this](const BossFightFinishedData& d) { SendBossFightFinished(d); });
    s.Add(r.OnSkinClaimedRequest(), [this](const std::string& skin) { SendSkinClaimed(skin); });
    s.Add(r.OnSkinsOfferClickedRequest(), [this] { SendSkinsOfferClicked(); });
    s.Add(r.OnZombieNestStartedRequest(),
          [this](const ZombieNestStartedData& d) { SendZombieNestStarted(d); });
    s.Add(r.OnZombieNestFailedRequest(),
          [this](const ZombieNestFailedData& d) { SendZombieNestFailed(d); });
    s.Add(r.OnZombieNestCompletedRequest(),
          [this](const ZombieNestCompletedData& d) { SendZombieNestCompleted(d); });
}

// Shared exit for the JSON events, including those of the item and run senders. The context is
// already finished text: usually an object, but a bare number for introduction steps, a bare
// string for the build number and empty for the skin offer click.
void AnalyticsSenderService::SendCustomEvent(const std::string& eventName,
                                             const std::string& context) {
    vantrel_.SendEvent(eventName, context);
}

// Looks the map up anew on each call, so events sent before and after a map change carry different
// zones.
std::string AnalyticsSenderService::ZoneName() const {
    return analytics::ZoneNameOf(mapTypeProvider_.MapType());
}

// A login also counts as an introduction step. The "login" event goes first, and the step follows
// on every login, since nothing here remembers an earlier one.
void AnalyticsSenderService::SendLogin() {
    SendAuthentication("login");
    SendIntroductionStep(IntroductionSteps::LOGIN_WITH_PROVIDER);
}

// Has no matching introduction step, so exactly one event goes out.
void AnalyticsSenderService::SendLogout() {
    SendAuthentication("logout");
}

void AnalyticsSenderService::SendAuthentication(const char* eventName) {
    analytics::AuthenticateAnalyticsData record;
    // Without an account the event is still sent, with GameId left at the record's default. On
    // logout the id is therefore present only if the request comes while the session still has its
    // account.
    if (const auto& account = sessionService_.Account()) {
        record.GameId = account->user.id;
    }
    SendCustomEvent(eventName, engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendBuildNumber() {
    // The block is a named local so that it lives until the function returns and spans both
    // reading the version and sending it.
    const DiagnosisBlock scope = diagnosisService_.Start("Sending build number");
    // The payload is a single JSON string, not an object, so the writer is used directly without a
    // record. Take is called on the moved writer, which must not be used afterwards.
    engine::JsonWriter version;
    version.String(Helper::GetGameVersion(vantrelWrapper_));
    SendCustomEvent("build_number", std::move(version).Take());
}

void AnalyticsSenderService::SendIntroductionStep(int stepId) {
    // The number is sent as plain decimal text, which is valid JSON by itself: step 4 gives the
    // context 4.
    SendCustomEvent("introduction_step", std::to_string(stepId));
}

// Takes a snapshot from several services when the request is handled. Nothing is passed in, so the
// request should be raised after the change it is meant to show.
void AnalyticsSenderService::SendPlayerState() {
    analytics::PlayerStateAnalyticsData record;
    record.combatPower = playerCalculatorFacade_.GetTotalCombatPower();
    record.health = playerCalculatorFacade_.GetTotalHealth();
    record.attack = playerCalculatorFacade_.GetTotalAttack();
    record.toolLevel = harvestToolUpgrade_.GetToolLevel();
    // toolLevel has to be set first, as it is the key for this lookup. If there is no tools
    // config, or no upgrade entry for the level, toolDamage keeps its default and the rest of the
    // event is unaffected.
    if (const auto tools = harvestToolUpgrade_.GetToolsConfig()) {
        if (const WeaponUpgradeConfig* upgrade = tools->GetUpgradeConfig(record.toolLevel)) {
            record.toolDamage = upgrade->damage;
        }
    }
    // The service counts levels from 0 and the event from 1, so index 2 is reported as level 3.
    record.scavengersLevel = scavengersFacade_.Upgrades().GetCurrentLevelIndex() + 1;
    record.equippedSkin = EnumText(playerCore_.Skins().GetEquippedSkin());
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    // Equipment is filled in only when a player exists and has the equipment plugin; otherwise the
    // field keeps its default.
    if (auto* equipment =
            player != nullptr ? player->GetPlugin<IPlayerEquipmentPlugin>() : nullptr) {
        const std::vector<Equipment*> worn = equipment->GatherAllEquippedItems();
        // A vector of Equipment* does not convert to a vector of const Equipment*, so the pointers
        // are copied into a new one. The pieces themselves are not copied.
        const std::vector<const Equipment*> pieces(worn.begin(), worn.end());
        // These pieces were gathered from what is worn, so the check can answer true for each of
        // them.
        record.equipment = analytics::ToRecords(&pieces, [](const Equipment&) { return true; });
    }
    SendCustomEvent("player_state", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendItemUpgraded(const ItemUpgradedData& data) {
    analytics::ItemUpgradedAnalyticsData record;
    record.zoneName = ZoneName();
    record.itemName = data.name;
    record.itemUpgradedType = data.itemKind;
    record.previousLevel = data.previousLevel;
    record.nextLevel = data.nextLevel;
    // Creates the list before the loop, so an upgrade that cost nothing reports an empty list
    // instead of a missing one. The loop also relies on the list being there.
    record.spentResources.emplace();
    for (const auto& [key, amount] : data.spentResources) {
        record.spentResources->emplace_back(key, amount, true);
    }
    record.previousDamage = data.previousDamage;
    record.nextDamage = data.nextDamage;
    record.actionType = data.action;
    SendCustomEvent("item_upgraded", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendChunkUnlocked(MapType mapType,
                                               const std::vector<BuildingBehaviour*>& buildings,
                                               int toolLevel) {
    analytics::ChunkUnlockedAnalyticsData record;
    // Uses the map given by the caller, unlike most events here, which go through ZoneName and the
    // current map.
    record.zoneName = analytics::ZoneNameOf(mapType);
    record.buildingNames.emplace();
    for (const BuildingBehaviour* building : buildings) {
        // A null building adds an empty name, so the list keeps the length and order of the input:
        // three buildings with the second null give three names, the middle one empty.
        record.buildingNames->push_back(building != nullptr ? building->GetDebugName() : "");
    }
    record.harvestingToolLevel = toolLevel;
    SendCustomEvent("chunk_unlocked", engine::ToJson(record, engine::WriteMode::Full));
}

// The requirements are the amounts the objective asked for, passed in by the caller; progress is
// not looked up here.
void AnalyticsSenderService::SendObjectiveCompleted(const std::string& objectiveName,
                                                    const AnalyticsResources& required) {
    analytics::ObjectiveCompletedAnalyticsData record;
    record.ZoneName = ZoneName();
    record.ObjectiveName = objectiveName;
    record.Requirements = analytics::ToResourceDataList(required);
    SendCustomEvent("objective_completed", engine::ToJson(record, engine::WriteMode::Full));
}

// The source is reported as ProcessName, the same field SendTimerStarted fills. The time is the
// number of seconds skipped, not the full length of the process.
void AnalyticsSenderService::SendProgressSpeedUp(int skippedSeconds, std::string_view source,
                                                 const std::vector<ResourceData>& spent) {
    analytics::ProgressSpeedUpAnalyticsData record;
    record.ZoneName = ZoneName();
    record.SpentResources = spent;
    record.ProcessName = std::string(source);
    record.Time = skippedSeconds;
    SendCustomEvent("progress_speedup", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendTimerStarted(std::string_view processName, int seconds) {
    analytics::TimerStartedAnalyticsData record;
    record.ZoneName = ZoneName();
    record.ProcessName = std::string(processName);
    // Here the time is the duration the timer started with, in seconds.
    record.Time = seconds;
    SendCustomEvent("timer_started", engine::ToJson(record, engine::WriteMode::Full));
}

// The event name is chosen by the subscription, which sends both trade requests through this one
// method.
void AnalyticsSenderService::SendTrade(const char* eventName, const TradeAnalyticsData& data) {
    analytics::TradeAnalyticsRecord record;
    record.ZoneName = ZoneName();
    record.Name = data.rewardKey;
    record.RewardAmount = data.rewardAmount;
    record.Requirements = analytics::ToResourceDataList(data.requiredResources);
    // The data holds the trade type as an int, hence the cast. Only the Train value gives "Train";
    // every other value, including one added later, is reported as "Trader".
    record.TraderType = data.tradeType == static_cast<int>(TradeType::Train) ? "Train" : "Trader";
    SendCustomEvent(eventName, engine::ToJson(record, engine::WriteMode::Full));
}

// The gained and total experience are reported exactly as received, so the caller decides whether
// the total already includes the gain.
void AnalyticsSenderService::SendTruckUpgraded(int truckLevel, int gainedXp, int totalXp,
                                               const AnalyticsResources& resources) {
    analytics::TruckUpgradedAnalyticsData record;
    record.TruckLevel = truckLevel;
    record.GainedXp = gainedXp;
    record.TotalXp = totalXp;
    record.Resources = analytics::ToResourceDataList(resources);
    SendCustomEvent("truck_upgraded", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendToolDamageIncreased(ResourceType source) {
    analytics::ToolDamageIncreasedAnalyticsData record;
    record.ZoneName = ZoneName();
    // The resource type is turned into its name, so the event carries text and does not depend on
    // the numeric order of the enum.
    record.SpentResource = analytics::NameOf(source);
    SendCustomEvent("tool_damage_increased", engine::ToJson(record, engine::WriteMode::Full));
}

// Challenges go out under the event name "mission_completed" and in the mission record, so search
// for that name when following this data.
void AnalyticsSenderService::SendChallengeCompleted(const std::string& name, std::string_view type,
                                                    int amount) {
    analytics::MissionCompletedAnalyticsData record;
    record.ZoneName = ZoneName();
    record.Name = name;
    record.Type = std::string(type);
    record.Amount = amount;
    SendCustomEvent("mission_completed", engine::ToJson(record, engine::WriteMode::Full));
}

// Carries no zone. Crate and payment types are sent as names, while the two amounts are copied
// unchanged.
void AnalyticsSenderService::SendCrateOpen(const CrateOpenData& data) {
    analytics::CrateAnalyticsData record;
    record.type = analytics::CrateTypeName(data.crateType);
    record.openedWith = analytics::PaymentTypeName(data.paymentType);
    record.spentResourcesAmount = data.spentResources;
    record.openedCratesAmount = data.openedCrates;
    SendCustomEvent("crate_opened", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendSkinClaimed(const std::string& skinName) {
    // The record has a single field and is built in place, so no local is needed.
    SendCustomEvent("skin_unlocked", engine::ToJson(analytics::SkinClaimedRecord{skinName},
                                                    engine::WriteMode::Full));
}

void AnalyticsSenderService::SendSkinsOfferClicked() {
    // The click has no details to report, so the context is empty text and not an empty JSON
    // object.
    SendCustomEvent("skin_offer_clicked", "");
}

// The request can be raised repeatedly, but only the first one is logged for the lifetime of this
// object.
void AnalyticsSenderService::SendGameLoadTime() {
    if (isGameLoadTimeSent_) {
        return;
    }
    // Set before the call, so a second request raised while logging is under way is ignored too.
    // It also means that a failed attempt is not repeated.
    isGameLoadTimeSent_ = true;
    vantrel_.LogGameLoadTime();
}

}  // namespace game

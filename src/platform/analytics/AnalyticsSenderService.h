/*
 * Declares the listener between the analytics hub and the outgoing event records: it takes typed
 * requests, draws on injected services for the game state a record needs, and passes the result
 * on. Control arrives through the hub's events rather than direct calls, so the public side is
 * limited to construction, start-up and disposal. Subscribe ties the private Send methods to
 * IAnalyticsRequests, and the subscription bag holds those ties until Dispose clears it. A handler
 * runs inside the game call that raised the request, so the time it takes is added to that call.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "platform/analytics/AnalyticsRecords.h"
#include "platform/analytics/IAnalyticsRequests.h"

namespace game {

// Forward declarations are enough because the header uses these types just as references and as
// entries in type lists; holding one by value would need its full definition.
class IConfigsService;
class IDiagnosisService;
class IHarvestToolUpgrade;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class IResourceMovementAnalyticsService;
class ISaveDataService;
class IScavengersFacade;
class IVantrelFacade;
class IVantrelWrapper;
class IZonesFacade;
class MapTypeProvider;
namespace gamekit {
class ISessionService;
}  // namespace gamekit

// Carries no operations because the sender is driven by events. The virtual destructor lets an
// owner delete the object through this type.
class IAnalyticsSenderService {
public:
    virtual ~IAnalyticsSenderService() = default;
};

// Turns every hub request but the two snapshots into its event record and hands it to the
// SDK; movements go to the batch sender. Nothing is retained between requests but whether the
// load time was reported.
class AnalyticsSenderService final : public IAnalyticsSenderService,
                                     public IAsyncInitializable,
                                     public engine::IDisposable {
public:
    using Deps =
        engine::Deps<IAnalyticsRequests, IResourceMovementAnalyticsService, ISaveDataService,
                     IZonesFacade, MapTypeProvider, IConfigsService, IPlayerCalculatorFacade,
                     IHarvestToolUpgrade, IScavengersFacade, IPlayerCoreFacade,
                     gamekit::ISessionService, IDiagnosisService, IVantrelFacade, IVantrelWrapper>;
    using Contracts =
        engine::Contracts<IAnalyticsSenderService, IAsyncInitializable, engine::IDisposable>;

    // The parameters stand in the same order as the types in Deps, so change both lists together.
    // The hub comes first and is the one dependency without a field: Subscribe receives it as an
    // argument.
    AnalyticsSenderService(IAnalyticsRequests& analyticsService,
                           IResourceMovementAnalyticsService& resourceMovementAnalytics,
                           ISaveDataService& saveDataService, IZonesFacade& zonesFacade,
                           MapTypeProvider& mapTypeProvider, IConfigsService& configsService,
                           IPlayerCalculatorFacade& playerCalculatorFacade,
                           IHarvestToolUpgrade& harvestToolUpgrade,
                           IScavengersFacade& scavengersFacade, IPlayerCoreFacade& playerCore,
                           gamekit::ISessionService& sessionService,
                           IDiagnosisService& diagnosisService, IVantrelFacade& vantrel,
                           IVantrelWrapper& vantrelWrapper);

    engine::Task<void> InitializeAsync() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    void Subscribe(IAnalyticsRequests& requests);
    // Both parameters are strings, so the compiler accepts them swapped; the event name goes
    // first.
    void SendCustomEvent(const std::string& eventName, const std::string& context);
    std::string ZoneName() const;

    // Session, progress, hub economy and shop.
    void SendLogin();
    void SendLogout();
    // The hub has no request of this name, and the caller chooses the event name.
    void SendAuthentication(const char* eventName);
    void SendBuildNumber();
    void SendIntroductionStep(int stepId);
    void SendPlayerState();
    void SendItemUpgraded(const ItemUpgradedData& data);
    void SendChunkUnlocked(MapType mapType, const std::vector<BuildingBehaviour*>& buildings,
                           int toolLevel);
    void SendObjectiveCompleted(const std::string& objectiveName,
                                const AnalyticsResources& required);
    // The source is a view into the raiser's text. Copy it before keeping it past the call.
    void SendProgressSpeedUp(int skippedSeconds, std::string_view source,
                             const std::vector<ResourceData>& spent);
    void SendTimerStarted(std::string_view processName, int seconds);
    // The hub raises started and claimed trades as separate requests; taking the event name as an
    // argument lets one method serve both.
    void SendTrade(const char* eventName, const TradeAnalyticsData& data);
    void SendTruckUpgraded(int truckLevel, int gainedXp, int totalXp,
                           const AnalyticsResources& resources);
    void SendToolDamageIncreased(ResourceType source);
    void SendChallengeCompleted(const std::string& name, std::string_view type, int amount);
    void SendCrateOpen(const CrateOpenData& data);
    void SendSkinClaimed(const std::string& skinName);
    void SendSkinsOfferClicked();
    void SendGameLoadTime();

    // Runs.
    void SendExpeditionStart(const ExpeditionLevelSaveData& level, const Equipment* weapon);
    void SendExpeditionCompleted(const ExpeditionCompletedData& data);
    void SendExpeditionFailed(const ExpeditionFailedData& data);
    void SendBossFightStarted(const BossFightStartedData& data);
    void SendBossFightFinished(const BossFightFinishedData& data);
    void SendZombieNestStarted(const ZombieNestStartedData& data);
    void SendZombieNestFailed(const ZombieNestFailedData& data);
    void SendZombieNestCompleted(const ZombieNestCompletedData& data);
    void SendRaceEventJoined(const RaceEventJoinedData& data);
    void SendRaceEventRewardsClaim(const RaceEventFinishedData& data);
    void SendRaceEventOfferShown(const RaceEventOfferShownData& data);
    // Writes into the caller's record through its base type, so different run records can share
    // this step.
    void FillRunner(analytics::BaseExpeditionAnalyticsData& record);
    void FillCompleted(analytics::ExpeditionCompletedAnalyticsData& record,
                       const ExpeditionCompletedData& data);
    int RevivesAmount();
    // Takes the revive count as an argument instead of reading it itself, so the caller decides
    // which count is priced.
    int GemsSpentOnRevives(int revives);

    // Items and movements.
    void SendEquipmentUpgrade(const EquipmentUpgradeData& data);
    void SendEquipmentDowngrade(const EquipmentDowngradeData& data);
    void SendEquipmentLevelDown(const EquipmentLevelDownData& data);
    void SendEquipmentMerged(const Equipment& result, const std::vector<const Equipment*>& used);
    void SendTrinketsUpgrade(const TrinketUpgradeAnalyticsData& data);
    void SendCharmsUpgrade(const CharmUpgradeAnalyticsData& data);
    void SendResourceMovement(const ResourceMovementData& data);
    // The hub overloads one name for both kinds of movement; a distinct name here avoids picking
    // an overload when a handler is bound.
    void SendEquipmentMovement(const EquipmentResourceMovementData& data);
    // True for a movement that is dropped: no change, the start-up's own, or switched off.
    bool ShouldSendResourceMovement(int changeAmount, const std::string& source) const;

    ISaveDataService& saveDataService_;
    IZonesFacade& zonesFacade_;
    MapTypeProvider& mapTypeProvider_;
    IConfigsService& configsService_;
    IResourceMovementAnalyticsService& resourceMovementAnalytics_;
    IHarvestToolUpgrade& harvestToolUpgrade_;
    IPlayerCalculatorFacade& playerCalculatorFacade_;
    IScavengersFacade& scavengersFacade_;
    IPlayerCoreFacade& playerCore_;
    gamekit::ISessionService& sessionService_;
    IDiagnosisService& diagnosisService_;
    IVantrelFacade& vantrel_;
    IVantrelWrapper& vantrelWrapper_;
    engine::SubscriptionBag subscriptions_;
    // Lives as long as the object: Dispose clears the subscriptions but leaves this flag as it is.
    bool isGameLoadTimeSent_ = false;
};

}  // namespace game

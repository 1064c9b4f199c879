/*
 * Declares the sender that turns race moments into analytics records. It keeps no state of its
 * own: the three send methods query the injected services when called, and the claim also passes
 * its rewards through ToAnalytics.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/RaceEventAnalyticsData.h"
#include "liveops/race/IRaceEventAnalyticsService.h"

namespace game {

class IAnalyticsService;
class IHarvestToolUpgrade;
class IRaceEventProgressService;
class IRaceEventSaveDataService;
class IRaceEventTimeService;

// "race_joined", "race_finished" and the race offer's "offer_popup", each with the iteration
// current when sent.
class RaceEventAnalyticsService final : public IRaceEventAnalyticsService {
public:
    using Deps = engine::Deps<IAnalyticsService, IHarvestToolUpgrade, IRaceEventTimeService,
                              IRaceEventProgressService, IRaceEventSaveDataService>;
    using Contracts = engine::Contracts<IRaceEventAnalyticsService>;

    // Parameters follow the order of Deps. References are stored, so the five services must
    // outlive this object.
    RaceEventAnalyticsService(IAnalyticsService& analytics, IHarvestToolUpgrade& tool,
                              IRaceEventTimeService& time, IRaceEventProgressService& progress,
                              IRaceEventSaveDataService& saves)
        : analytics_(analytics), tool_(tool), time_(time), progress_(progress), saves_(saves) {}

    void SendRaceEventJoined() override;
    void SendRaceEventResourcesClaim(const ItemHolders& rewards) override;
    void SendRaceEventOfferShown() override;

    // Static because it depends on the rewards alone; it reads the holders and takes no ownership.
    static std::vector<RewardHolderAnalyticsData> ToAnalytics(const ItemHolders& rewards);

private:
    IAnalyticsService& analytics_;
    IHarvestToolUpgrade& tool_;
    IRaceEventTimeService& time_;
    // Gives places and bot totals; the player's total is taken from saves_ instead.
    IRaceEventProgressService& progress_;
    IRaceEventSaveDataService& saves_;
};

}  // namespace game

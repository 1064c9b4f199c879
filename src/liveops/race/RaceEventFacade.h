/*
 * Declares the single entry point through which other code runs the race and reaches its services.
 * A race goes through PrepareForJoin, JoinEvent, the finish noticed by Tick, and ClaimReward, in
 * that order. Progress through these steps lives in the save record; the members here hold service
 * references, events and two marks that last for the run.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "liveops/race/IRaceEventFacade.h"

namespace game {

class IConfigsService;
class IRaceEventParticipantsFactory;
class IRewardService;

// The race's flow: prepare, join, finish, claim. The record is the save service's live one,
// saved with all records.
class RaceEventFacade final : public IRaceEventFacade,
                              public IAsyncInitializable,
                              public engine::ITickable,
                              public engine::IDisposable {
public:
    using Deps = engine::Deps<IConfigsService, IRewardService, IRaceEventTimeService,
                              IRaceEventProgressService, IRaceEventPlayerService,
                              IRaceEventSaveDataService, IRaceEventAnalyticsService,
                              IRaceEventBotSkinsService, IRaceEventParticipantsFactory>;
    using Contracts = engine::Contracts<IRaceEventFacade, IAsyncInitializable, engine::ITickable,
                                        engine::IDisposable>;

    // Passed to the participants factory, and equal to the number of types GetBotParticipantTypes
    // lists.
    static constexpr int BOTS_AMOUNT = 3;
    // Names the race as the source when rewards are granted.
    static constexpr const char* kRewardSource = "race_event";

    RaceEventFacade(IConfigsService& configs, IRewardService& rewards, IRaceEventTimeService& time,
                    IRaceEventProgressService& progress, IRaceEventPlayerService& player,
                    IRaceEventSaveDataService& saves, IRaceEventAnalyticsService& analytics,
                    IRaceEventBotSkinsService& botSkins, IRaceEventParticipantsFactory& factory);

    int BotsAmount() const override { return BOTS_AMOUNT; }
    // The accessors below expose the injected services themselves; the caller gets a reference and
    // no ownership.
    IRaceEventTimeService& Time() override { return time_; }
    IRaceEventProgressService& Progress() override { return progress_; }
    IRaceEventPlayerService& Player() override { return player_; }
    IRaceEventSaveDataService& Saves() override { return saves_; }
    IRaceEventAnalyticsService& Analytics() override { return analytics_; }
    IRaceEventBotSkinsService& BotSkinsService() override { return botSkins_; }
    engine::Event<>& OnInitialized() override { return initialized_; }
    // Raised from Tick after resource tracking has been finished.
    engine::Event<>& OnFinished() override { return finished_; }
    // Raised after the reward is granted and marked claimed, but before the participants are
    // emptied, so handlers can still read them.
    engine::Event<>& OnRewardClaimed() override { return rewardClaimed_; }

    void PrepareForJoin() override;
    void JoinEvent() override;
    void IncreaseTutorialSeenCount() override;
    void ClaimReward() override;
    bool CanJoin() override;
    bool IsTutorialAvailable() override;
    bool IsPlayerJoined() override;
    bool IsEventJoinedAndActive() override;
    bool IsRewardNotClaimed() override;
    // Concerns the whole iteration, which is a different length from the joined race's own
    // duration.
    bool IsLastJoinedIterationFinished() override;
    std::string GetParticipantName(RaceEventParticipantTypeId type) override;
    std::string GetPlayerName() override;
    // Empty for a participant missing from the record; otherwise a copy that outlives later
    // changes to the list.
    std::optional<RaceEventBotEquipmentData> GetBotEquipmentData(
        RaceEventParticipantTypeId type) override;
    const std::vector<RaceEventParticipantData>& GetParticipantsData() override;
    const std::vector<RaceEventParticipantTypeId>& GetBotParticipantTypes() const override;

    // Later calls do nothing and don't raise OnInitialized again.
    engine::Task<void> InitializeAsync() override;
    void Tick() override;
    void Dispose() override;

private:
    IConfigsService& configs_;
    IRewardService& rewards_;
    IRaceEventTimeService& time_;
    IRaceEventProgressService& progress_;
    IRaceEventPlayerService& player_;
    IRaceEventSaveDataService& saves_;
    IRaceEventAnalyticsService& analytics_;
    IRaceEventBotSkinsService& botSkins_;
    IRaceEventParticipantsFactory& factory_;
    // Not saved, so the first initialisation of every run does the full work.
    bool isInitialized_ = false;
    // The join time of the race whose finish was raised: once per race.
    std::optional<std::int64_t> finishedRace_;
    engine::Event<> initialized_;
    engine::Event<> finished_;
    engine::Event<> rewardClaimed_;
};

}  // namespace game

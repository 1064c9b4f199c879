#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "persistence/records/RaceEventData.h"

namespace game {

class IRaceEventTimeService;
class IRaceEventProgressService;
class IRaceEventPlayerService;
class IRaceEventSaveDataService;
class IRaceEventAnalyticsService;
class IRaceEventBotSkinsService;

// The race against three bots: join in the window, gather, claim the reached place.
class IRaceEventFacade {
public:
    virtual ~IRaceEventFacade() = default;

    virtual int BotsAmount() const = 0;
    virtual IRaceEventTimeService& Time() = 0;
    virtual IRaceEventProgressService& Progress() = 0;
    virtual IRaceEventPlayerService& Player() = 0;
    virtual IRaceEventSaveDataService& Saves() = 0;
    virtual IRaceEventAnalyticsService& Analytics() = 0;
    virtual IRaceEventBotSkinsService& BotSkinsService() = 0;
    virtual engine::Event<>& OnInitialized() = 0;
    // Once per race, when its last second is reached while the game runs.
    virtual engine::Event<>& OnFinished() = 0;
    virtual engine::Event<>& OnRewardClaimed() = 0;

    // A new field (the player and three bots) and the player's score back to 0.
    virtual void PrepareForJoin() = 0;
    virtual void JoinEvent() = 0;
    virtual void IncreaseTutorialSeenCount() = 0;
    // Grants the player's place's rewards ("race_event") and closes the race; without a
    // reward configuration for the place nothing changes.
    virtual void ClaimReward() = 0;
    virtual bool CanJoin() = 0;
    virtual bool IsTutorialAvailable() = 0;
    virtual bool IsPlayerJoined() = 0;
    virtual bool IsEventJoinedAndActive() = 0;
    virtual bool IsRewardNotClaimed() = 0;
    virtual bool IsLastJoinedIterationFinished() = 0;
    virtual std::string GetParticipantName(RaceEventParticipantTypeId type) = 0;
    virtual std::string GetPlayerName() = 0;
    virtual std::optional<RaceEventBotEquipmentData> GetBotEquipmentData(
        RaceEventParticipantTypeId type) = 0;
    virtual const std::vector<RaceEventParticipantData>& GetParticipantsData() = 0;
    // DefaultBot, SlowBot, FastBot.
    virtual const std::vector<RaceEventParticipantTypeId>& GetBotParticipantTypes() const = 0;
};

}  // namespace game

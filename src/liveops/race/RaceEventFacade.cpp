/*
 * Drives a race from preparation to claim by changing the live save record and telling the other
 * race services when to act. PrepareForJoin stores the participants, JoinEvent stamps the join and
 * starts tracking, Tick detects the end, and ClaimReward grants the prize and empties the
 * participants. Progress, place and unlock questions go to the progress service, while clock
 * questions go to the time service.
 */
#include "liveops/race/RaceEventFacade.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "liveops/race/IRaceEventAnalyticsService.h"
#include "liveops/race/IRaceEventBotSkinsService.h"
#include "liveops/race/IRaceEventParticipantsFactory.h"
#include "liveops/race/IRaceEventPlayerService.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"

namespace game {

RaceEventFacade::RaceEventFacade(IConfigsService& configs, IRewardService& rewards,
                                 IRaceEventTimeService& time, IRaceEventProgressService& progress,
                                 IRaceEventPlayerService& player, IRaceEventSaveDataService& saves,
                                 IRaceEventAnalyticsService& analytics,
                                 IRaceEventBotSkinsService& botSkins,
                                 IRaceEventParticipantsFactory& factory)
    : configs_(configs),
      rewards_(rewards),
      time_(time),
      progress_(progress),
      player_(player),
      saves_(saves),
      analytics_(analytics),
      botSkins_(botSkins),
      factory_(factory) {}

engine::Task<void> RaceEventFacade::InitializeAsync() {
    if (isInitialized_) {
        co_return;
    }
    player_.Initialize();
    // The lengths must be read before IsLastJoinedIterationFinished compares against them below.
    time_.Initialize();
    botSkins_.Initialize();
    auto& data = saves_.GetEventData();
    // An unclaimed race is left as it is, so its reward can still be claimed after a restart. A
    // claimed one is forgotten once its iteration has passed.
    if (data.isPlayerJoined && data.isRewardsClaimed && IsLastJoinedIterationFinished()) {
        data.isPlayerJoined = false;
        data.isRewardsClaimed = false;
    }
    // Set before the event is raised, so a handler that calls InitializeAsync again returns at
    // once.
    isInitialized_ = true;
    initialized_.Raise();
}

void RaceEventFacade::Tick() {
    // While the race is locked the clock doesn't tick either, so the join window stays undecided.
    if (!progress_.IsUnlocked()) {
        return;
    }
    time_.Tick();
    player_.Tick();
    if (IsEventJoinedAndActive() && time_.GetEventSecondsLeft() < 1) {
        const std::int64_t race = saves_.GetJoinTime();
        // The join time identifies the race. One joined at 1000 raises its finish once and later
        // ticks skip it; a race joined at 5000 raises again. The mark is stored before the
        // handlers run.
        if (finishedRace_ != race) {
            finishedRace_ = race;
            player_.FinishResourceTracking();
            finished_.Raise();
        }
    }
}

void RaceEventFacade::Dispose() {
    player_.Dispose();
}

// Must come before JoinEvent, which refuses a record without participants. The claimed flag is
// left for JoinEvent to reset.
void RaceEventFacade::PrepareForJoin() {
    saves_.SaveParticipantsData(factory_.CreateParticipants(BOTS_AMOUNT));
    auto& data = saves_.GetEventData();
    data.playerCollectedResources = 0;
    data.isPlayerJoined = false;
}

// Checks just the window and the preparation; unlock and earlier joins are covered by CanJoin.
void RaceEventFacade::JoinEvent() {
    if (!time_.IsJoinAvailable()) {
        engine::log::Error("Can't join inactive event");
        return;
    }
    auto& data = saves_.GetEventData();
    if (!data.raceEventParticipantsData) {
        engine::log::Error("Can't join event, prepare for join first");
        return;
    }
    data.joinTime = time_.Now().ToUnixSeconds();
    data.joinedIterationStartTime = time_.GetCurrentIterationStartTime();
    data.isPlayerJoined = true;
    data.isRewardsClaimed = false;
    player_.ClearResourceTracking();
    player_.StartResourceTracking();
    analytics_.SendRaceEventJoined();
}

void RaceEventFacade::IncreaseTutorialSeenCount() {
    ++saves_.GetEventData().tutorialSeenCount;
}

void RaceEventFacade::ClaimReward() {
    // Read first, while the participants that decide the place are still stored.
    const auto place = progress_.GetPlace(RaceEventParticipantTypeId::Player);
    const auto config = configs_.GetRaceEventPlaceRewardConfig(place);
    // Without a reward for this place nothing changes, and the race stays unclaimed.
    if (config == nullptr) {
        return;
    }
    const ItemHolders granted = rewards_.GrantRewards(config->rewards, kRewardSource);
    // Set before the event, so handlers already see IsRewardNotClaimed answer false.
    saves_.GetEventData().isRewardsClaimed = true;
    rewardClaimed_.Raise();
    analytics_.SendRaceEventResourcesClaim(granted);
    player_.ClearResourceTracking();
    saves_.SaveParticipantsData({});
}

// A claimed race still counts as joined here until PrepareForJoin or a later start clears the
// flag.
bool RaceEventFacade::CanJoin() {
    return time_.IsJoinAvailable() && !progress_.HasJoinedInCurrentIteration() &&
           !saves_.IsPlayerJoined() && progress_.IsUnlocked();
}

bool RaceEventFacade::IsTutorialAvailable() {
    return saves_.GetEventData().tutorialSeenCount <
           configs_.RemoteGameConfig().raceEventMaxTutorialShownAmount;
}

bool RaceEventFacade::IsPlayerJoined() {
    return saves_.IsPlayerJoined();
}

bool RaceEventFacade::IsEventJoinedAndActive() {
    return progress_.IsEventActiveAndJoined();
}

// Also true while the race is still running, since joining sets both flags this way.
bool RaceEventFacade::IsRewardNotClaimed() {
    const auto& data = saves_.GetEventData();
    return data.isPlayerJoined && !data.isRewardsClaimed;
}

bool RaceEventFacade::IsLastJoinedIterationFinished() {
    const auto start =
        engine::DateTime::FromUnixSeconds(saves_.GetEventData().joinedIterationStartTime);
    // Counted from the start of the joined iteration, not from the join: a start of 1000 and a
    // join at 1300 give 3700 at instant 4700.
    const auto elapsed = static_cast<std::int64_t>((time_.Now() - start).TotalSeconds());
    return time_.IsElapsedTimeExceededIterationDuration(elapsed);
}

std::string RaceEventFacade::GetParticipantName(RaceEventParticipantTypeId type) {
    return saves_.GetParticipantName(type);
}

std::string RaceEventFacade::GetPlayerName() {
    return saves_.GetParticipantName(RaceEventParticipantTypeId::Player);
}

std::optional<RaceEventBotEquipmentData> RaceEventFacade::GetBotEquipmentData(
    RaceEventParticipantTypeId type) {
    const auto* entry = saves_.GetParticipantData(type);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return entry->botEquipmentData;
}

// PrepareForJoin and ClaimReward replace this list, so don't hold the reference or its elements
// across them.
const std::vector<RaceEventParticipantData>& RaceEventFacade::GetParticipantsData() {
    return saves_.GetParticipantsData();
}

const std::vector<RaceEventParticipantTypeId>& RaceEventFacade::GetBotParticipantTypes() const {
    static const std::vector<RaceEventParticipantTypeId> kBots{
        RaceEventParticipantTypeId::DefaultBot, RaceEventParticipantTypeId::SlowBot,
        RaceEventParticipantTypeId::FastBot};
    return kBots;
}

}  // namespace game

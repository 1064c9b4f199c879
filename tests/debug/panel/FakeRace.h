/*
 * Replaces the race event's facade, clock and progress with in-memory fakes whose public fields a
 * test sets and reads directly. The facade owns one clock and one progress object and returns
 * references to them, so a value forced through the interfaces is visible in the fields at once.
 * Forcing changes only the live value, and resetting copies the configured one back. Other queries
 * give fixed neutral answers, and four services of the facade throw when asked for. The fakes
 * raise no event themselves; a test raises the public event fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventTimeService.h"

namespace test_support {

using game::IRaceEventProgressService;
using game::IRaceEventTimeService;
using game::RaceEventParticipantTypeId;
using game::RaceEventPlaceTypeId;

// The race's lengths as the remote configuration gives them, and the testers' forced ones.
class FakeRaceTime final : public IRaceEventTimeService {
public:
    // Durations are in seconds: 86400 for the iteration, 72000 for the event and 10800 for
    // joining.
    std::int64_t configuredIteration = 24 * 3600;
    std::int64_t configuredEvent = 20 * 3600;
    std::int64_t configuredJoin = 3 * 3600;
    // The live values start as copies of the configured ones. Members are initialised in
    // declaration order, so the configured fields must stay above these. Changing a configured
    // field later does not move its live value until the matching reset.
    std::int64_t iteration = configuredIteration;
    std::int64_t event = configuredEvent;
    std::int64_t join = configuredJoin;
    engine::Event<> joinAvailable;
    engine::Event<> joinUnavailable;

    std::int64_t IterationDuration() const override { return iteration; }
    std::int64_t JoinAvailabilityDuration() const override { return join; }
    std::int64_t EventDuration() const override { return event; }
    // Derived from the live values, so forcing either length shifts it: by default 86400 - 10800 =
    // 75600. It is not clamped and turns negative when the join time is forced above the
    // iteration.
    std::int64_t DelayDuration() const override { return iteration - join; }
    // A default-constructed time on each call, so this clock stands still.
    engine::DateTime Now() override { return {}; }
    // Fixed, whatever the join length is; forcing a duration does not open the race for joining.
    bool IsJoinAvailable() const override { return false; }
    engine::Event<>& OnJoinAvailable() override { return joinAvailable; }
    engine::Event<>& OnJoinUnavailable() override { return joinUnavailable; }
    void Initialize() override {}
    void Tick() override {}
    bool IsLastJoinedEventActive() override { return false; }
    bool IsJoinedEventOver() override { return false; }
    bool IsElapsedTimeExceededIterationDuration(std::int64_t) const override { return false; }
    // The remaining times do not follow the durations above; they stay 0 even after a force.
    std::int64_t GetIterationSecondsLeft() override { return 0; }
    std::int64_t GetEventSecondsLeft() override { return 0; }
    std::int64_t GetJoinAvailabilitySecondsLeft() override { return 0; }
    std::int64_t GetCurrentIterationStartTime() override { return 0; }
    std::int64_t GetLastJoinedEventFinishTime() override { return 0; }
    // Stores the number as given, with no range check, and leaves the configured value alone so
    // that a reset can restore it.
    void ForceSetEventIterationDuration(std::int64_t seconds) override { iteration = seconds; }
    void ForceSetEventDuration(std::int64_t seconds) override { event = seconds; }
    void ForceSetEventJoinAvailabilityDuration(std::int64_t seconds) override { join = seconds; }
    // Reads the configured field at the time of the call: a test that changes it first gets the
    // new value back, not the initial one.
    void ResetEventIterationDuration() override { iteration = configuredIteration; }
    void ResetEventDuration() override { event = configuredEvent; }
    void ResetEventJoinAvailabilityDuration() override { join = configuredJoin; }
};

// Applies the same pair of configured and live values to the race's goal; the state of the
// participants is constant.
class FakeRaceProgress final : public IRaceEventProgressService {
public:
    int configuredMax = 500;
    // Initialised from the field above, so the order of these two lines matters.
    int max = configuredMax;

    int MaxResources() const override { return max; }
    int MaxBoxesAmount() const override { return 10; }
    void ForceSetEventMaxResources(int maxResources) override { max = maxResources; }
    void ResetEventMaxResources() override { max = configuredMax; }
    bool IsUnlocked() override { return true; }
    bool HasJoinedInCurrentIteration() override { return false; }
    bool IsEventActiveAndJoined() override { return false; }
    // Stays false even with a goal forced to 0, since no progress is compared with it.
    bool IsMaxResourcesCollected(RaceEventParticipantTypeId) override { return false; }
    bool IsAllParticipantProgressesEmpty() override { return true; }
    // Gives 0 for every amount and is not tied to the ten boxes reported above.
    int CalculateBoxAmount(int) const override { return 0; }
    RaceEventPlaceTypeId GetPlace(RaceEventParticipantTypeId) override { return {}; }
    int GetProgress(RaceEventParticipantTypeId) override { return 0; }
    int CalculateBotProgress(RaceEventParticipantTypeId) override { return 0; }
};

// A race that is only its clock and its goal.
class FakeRaceFacade final : public game::IRaceEventFacade {
public:
    // Held by value, so the references given out by Time and Progress are valid only as long as
    // this facade lives.
    FakeRaceTime time;
    FakeRaceProgress progress;
    engine::Event<> initialized;
    engine::Event<> finished;
    engine::Event<> claimed;
    // Both lists start empty. The getters below return them by reference, so an entry a test adds
    // is seen by a caller that kept the reference, while growing a list can invalidate iterators
    // into it.
    std::vector<game::RaceEventParticipantData> participants;
    std::vector<RaceEventParticipantTypeId> bots;

    // A constant that is independent of `bots`: it says 3 while that list is still empty.
    int BotsAmount() const override { return 3; }
    IRaceEventTimeService& Time() override { return time; }
    IRaceEventProgressService& Progress() override { return progress; }
    // These getters return references, so there is no null to answer with. Throwing makes a test
    // stop at the first use of a service this fake does not have.
    game::IRaceEventPlayerService& Player() override { throw std::logic_error("no player"); }
    game::IRaceEventSaveDataService& Saves() override { throw std::logic_error("no saves"); }
    game::IRaceEventAnalyticsService& Analytics() override {
        throw std::logic_error("no analytics");
    }
    game::IRaceEventBotSkinsService& BotSkinsService() override {
        throw std::logic_error("no skins");
    }
    engine::Event<>& OnInitialized() override { return initialized; }
    engine::Event<>& OnFinished() override { return finished; }
    engine::Event<>& OnRewardClaimed() override { return claimed; }
    // The actions change no state and raise nothing: after JoinEvent IsPlayerJoined is still
    // false, and ClaimReward does not raise `claimed`.
    void PrepareForJoin() override {}
    void JoinEvent() override {}
    void IncreaseTutorialSeenCount() override {}
    void ClaimReward() override {}
    bool CanJoin() override { return false; }
    bool IsTutorialAvailable() override { return false; }
    bool IsPlayerJoined() override { return false; }
    bool IsEventJoinedAndActive() override { return false; }
    bool IsRewardNotClaimed() override { return false; }
    bool IsLastJoinedIterationFinished() override { return false; }
    std::string GetParticipantName(RaceEventParticipantTypeId) override { return {}; }
    std::string GetPlayerName() override { return {}; }
    std::optional<game::RaceEventBotEquipmentData> GetBotEquipmentData(
        RaceEventParticipantTypeId) override {
        return std::nullopt;
    }
    const std::vector<game::RaceEventParticipantData>& GetParticipantsData() override {
        return participants;
    }
    const std::vector<RaceEventParticipantTypeId>& GetBotParticipantTypes() const override {
        return bots;
    }
};

}  // namespace test_support

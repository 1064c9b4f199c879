/*
 * Works out how far each participant has come and which place it holds. The player's score is read
 * from the save, while a bot's is computed from the clock on each request, so bots need no
 * ticking. GetPlace first writes permanent places for those who reached the goal, then ranks the
 * others into the places left. The goal in maxResources_ scales the bots, the boxes and the finish
 * test alike.
 */
#include "liveops/race/RaceEventProgressService.h"

#include <algorithm>
#include <array>
#include <vector>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/utils/NumberText.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/RaceEventParticipantNames.h"

namespace game {

namespace {

// Order in which finishers are given places: when several are found at the goal in the same pass,
// the player comes before the bots.
constexpr std::array kRaceParticipantOrder{
    RaceEventParticipantTypeId::Player, RaceEventParticipantTypeId::DefaultBot,
    RaceEventParticipantTypeId::SlowBot, RaceEventParticipantTypeId::FastBot};
// Best place first, since the searches below take the first free one. Four places match the player
// and one bot of each type.
constexpr std::array kRacePlaces{RaceEventPlaceTypeId::First, RaceEventPlaceTypeId::Second,
                                 RaceEventPlaceTypeId::Third, RaceEventPlaceTypeId::Fourth};

}  // namespace

RaceEventProgressService::RaceEventProgressService(IConfigsService& configs,
                                                   ICompletedObjectives& objectives,
                                                   IRaceEventTimeService& time,
                                                   IRaceEventSaveDataService& saves)
    : configs_(configs), objectives_(objectives), time_(time), saves_(saves) {
    ResetEventMaxResources();
}

void RaceEventProgressService::ResetEventMaxResources() {
    maxResources_ = configs_.RemoteGameConfig().raceEventMaxResources;
}

bool RaceEventProgressService::IsUnlocked() {
    return objectives_.IsObjectiveCompleted(
        configs_.RemoteGameConfig().raceEventUnlockedOnObjectiveId);
}

bool RaceEventProgressService::HasJoinedInCurrentIteration() {
    // With a saved iteration start of 1000 and a join window of 600, this holds until 1599 and
    // fails from 1600.
    return time_.Now().ToUnixSeconds() - saves_.GetEventData().joinedIterationStartTime <
           time_.JoinAvailabilityDuration();
}

bool RaceEventProgressService::IsEventActiveAndJoined() {
    // The joined test is needed besides the time test: with no joined race the elapsed time counts
    // as 0, so the time test alone would pass.
    return time_.IsLastJoinedEventActive() && saves_.IsPlayerJoined() && IsUnlocked();
}

int RaceEventProgressService::GetProgress(RaceEventParticipantTypeId type) {
    switch (type) {
        case RaceEventParticipantTypeId::Unknown:
            return 0;
        case RaceEventParticipantTypeId::Player:
            return saves_.GetSavedPlayerProgress();
        default:
            return CalculateBotProgress(type);
    }
}

bool RaceEventProgressService::IsMaxResourcesCollected(RaceEventParticipantTypeId type) {
    return type != RaceEventParticipantTypeId::Unknown && GetProgress(type) >= maxResources_;
}

bool RaceEventProgressService::IsAllParticipantProgressesEmpty() {
    // An empty list also yields true.
    return std::ranges::all_of(saves_.GetParticipantsData(), [this](const auto& entry) {
        return GetProgress(entry.typeId) == 0;
    });
}

int RaceEventProgressService::CalculateBoxAmount(int progress) const {
    if (progress < 0) {
        return 0;
    }
    // The wider type keeps progress * 100 from overflowing an int, and a goal of 0 is not divided
    // by.
    const long long percent =
        maxResources_ == 0 ? 0 : static_cast<long long>(progress) * 100 / maxResources_;
    // Division rounds down, so 299 of 300 is 99 percent and 9 boxes; the tenth needs the full
    // goal.
    int boxes = static_cast<int>(percent / 10);
    // A first gain already shows one box: 5 of 300 is 1 percent, which would round to none.
    if (boxes == 0 && progress > 0) {
        boxes = 1;
    }
    return std::min(boxes, MAX_BOXES_AMOUNT);
}

int RaceEventProgressService::CalculateBotProgress(RaceEventParticipantTypeId type) {
    const auto* entry = saves_.GetParticipantData(type);
    // A duration of 0 would be a divisor below; an unsaved bot or a player who has not joined also
    // means no progress.
    if (!saves_.IsPlayerJoined() || entry == nullptr || time_.EventDuration() == 0) {
        return 0;
    }
    const auto joined = engine::DateTime::FromUnixSeconds(saves_.GetJoinTime());
    const auto finish = engine::DateTime::FromUnixSeconds(time_.GetLastJoinedEventFinishTime());
    const auto now = time_.Now();
    // Time stops at the finish, so a bot's score no longer grows after the race and ends at its
    // fraction of the goal.
    const double elapsed = ((now > finish ? finish : now) - joined).TotalSeconds();
    // For example, 1800 of 3600 seconds at a fraction of 0.8 and a goal of 200 gives 0.5 * 0.8 *
    // 200 = 80.
    const auto value = static_cast<float>(elapsed / static_cast<double>(time_.EventDuration()) *
                                          entry->gatherPercentPerEvent * maxResources_);
    return Extensions::RoundToInt(value);
}

// Stores a place for each participant that is at the goal and has none yet. It runs only when
// GetPlace is called, so those who finished between two calls are placed by kRaceParticipantOrder.
void RaceEventProgressService::FixFinishedPlaces() {
    for (const auto type : kRaceParticipantOrder) {
        auto* entry = saves_.GetParticipantData(type);
        if (entry == nullptr || entry->placeOnGoalReached != RaceEventPlaceTypeId::Unknown ||
            GetProgress(type) < maxResources_) {
            continue;
        }
        const auto& list = saves_.GetParticipantsData();
        // The list is a reference to the saved entries, so a place given earlier in this loop
        // already counts as taken.
        const auto free = std::ranges::find_if(kRacePlaces, [&list](RaceEventPlaceTypeId place) {
            return std::ranges::none_of(
                list, [place](const auto& other) { return other.placeOnGoalReached == place; });
        });
        if (free == kRacePlaces.end()) {
            engine::log::Error("RaceEventProgressService: All race event places are given");
            continue;
        }
        entry->placeOnGoalReached = *free;
        engine::log::Info("RaceEventProgressService: Participant " + EnumText(type) +
                          " reached goal and got place " + EnumText(*free));
    }
}

RaceEventPlaceTypeId RaceEventProgressService::GetPlace(RaceEventParticipantTypeId type) {
    // Must come before the lookup, so that a participant who has just reached the goal gets its
    // stored place instead of a provisional one.
    FixFinishedPlaces();
    if (type == RaceEventParticipantTypeId::Unknown) {
        return RaceEventPlaceTypeId::Unknown;
    }
    const auto& list = saves_.GetParticipantsData();
    if (const auto* entry = saves_.GetParticipantData(type);
        entry != nullptr && entry->placeOnGoalReached != RaceEventPlaceTypeId::Unknown) {
        return entry->placeOnGoalReached;
    }
    struct Ranked {
        RaceEventParticipantTypeId type;
        int score;
    };
    std::vector<Ranked> ranking;
    std::vector<RaceEventPlaceTypeId> taken;
    for (const auto& entry : list) {
        if (entry.placeOnGoalReached == RaceEventPlaceTypeId::Unknown) {
            ranking.push_back({entry.typeId, GetProgress(entry.typeId)});
        } else {
            taken.push_back(entry.placeOnGoalReached);
        }
    }
    // Equal scores keep their order in the saved list. The factory puts the player first, so the
    // player leads a tie in a list it built.
    std::ranges::stable_sort(ranking,
                             [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    auto nextPlace = kRacePlaces.begin();
    for (const auto& ranked : ranking) {
        // Places held by finishers are skipped: if a bot holds First, unfinished scores of 80 and
        // 60 get Second and Third.
        while (nextPlace != kRacePlaces.end() &&
               std::ranges::find(taken, *nextPlace) != taken.end()) {
            ++nextPlace;
        }
        if (nextPlace == kRacePlaces.end()) {
            break;
        }
        if (ranked.type == type) {
            return *nextPlace;
        }
        ++nextPlace;
    }
    // Reached when the type has no saved entry or the places ran out before its turn.
    engine::log::Error("Participant " + EnumText(type) + " not found");
    return RaceEventPlaceTypeId::Unknown;
}

}  // namespace game

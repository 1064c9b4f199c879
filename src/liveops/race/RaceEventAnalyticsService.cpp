/*
 * Collects the race's state into analytics records and hands them to the analytics sender. Timing
 * comes from the time service, places and bot totals from the progress service, and the player's
 * total from the saved record. Nothing is cached here, so a record shows the values at the moment
 * of the call, and a caller must send before it clears the race.
 */
#include "liveops/race/RaceEventAnalyticsService.h"

#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"

namespace game {

void RaceEventAnalyticsService::SendRaceEventJoined() {
    RaceEventJoinedData data;
    // Instants are built from the iteration's start: a start of 1000 with a 600 second window and
    // a 3600 second iteration gives 1600 and 4600.
    data.IterationStart = time_.GetCurrentIterationStartTime();
    data.JoinClosed = data.IterationStart + time_.JoinAvailabilityDuration();
    data.NextIteration = data.IterationStart + time_.IterationDuration();
    data.ToolLevel = tool_.GetToolLevel();
    analytics_.SendRaceEventJoined(data);
}

// RaceEventFacade::ClaimReward calls this before it empties the participants, because the place
// and the totals below are still read from the live race.
void RaceEventAnalyticsService::SendRaceEventResourcesClaim(const ItemHolders& rewards) {
    RaceEventFinishedData data;
    data.IterationStart = time_.GetCurrentIterationStartTime();
    data.JoinClosed = data.IterationStart + time_.JoinAvailabilityDuration();
    data.NextIteration = data.IterationStart + time_.IterationDuration();
    data.UserPlace = static_cast<int>(progress_.GetPlace(RaceEventParticipantTypeId::Player));
    data.UserTotalResources = saves_.GetSavedPlayerProgress();
    // The bot numbers run slow, default, fast, which differs from the order of
    // GetBotParticipantTypes; pairing the two by index would swap two bots.
    data.Bot1TotalResources = progress_.GetProgress(RaceEventParticipantTypeId::SlowBot);
    data.Bot2TotalResources = progress_.GetProgress(RaceEventParticipantTypeId::DefaultBot);
    data.Bot3TotalResources = progress_.GetProgress(RaceEventParticipantTypeId::FastBot);
    data.Rewards = ToAnalytics(rewards);
    data.ToolLevel = tool_.GetToolLevel();
    analytics_.SendRaceEventRewardsClaim(data);
}

// Sends the window's full length, not the time left in it.
void RaceEventAnalyticsService::SendRaceEventOfferShown() {
    analytics_.SendRaceEventOfferShown({"raceevent", time_.JoinAvailabilityDuration()});
}

std::vector<RewardHolderAnalyticsData> RaceEventAnalyticsService::ToAnalytics(
    const ItemHolders& rewards) {
    std::vector<RewardHolderAnalyticsData> list;
    for (const auto& holder : rewards) {
        // Null holders are dropped, so the list can be shorter than the rewards.
        if (holder == nullptr) {
            continue;
        }
        RewardHolderAnalyticsData entry;
        entry.count = holder->count;
        // A holder of some other type still yields an entry, with its count alone filled in.
        if (const auto* resource = dynamic_cast<const ResourceHolder*>(holder.get())) {
            entry.key = resource->key;
        } else if (const auto* idle = dynamic_cast<const IdleLootHolder*>(holder.get())) {
            entry.seconds = idle->seconds;
        } else if (const auto* material = dynamic_cast<const RandomMaterialHolder*>(holder.get())) {
            entry.key = material->key;
            entry.prefered = material->prefered ? "true" : "false";
        } else if (const auto* piece = dynamic_cast<const RandomEquipmentHolder*>(holder.get())) {
            entry.itemType = static_cast<int>(piece->itemType);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace game

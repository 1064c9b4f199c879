#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A claimed reward holder as the race's reports carry it: the count always, the rest as the
// holder's kind has them (a resource's key, an idle loot's seconds, a random material's key and
// preference, a random piece's item type and quality, a piece's quality and configuration).
struct RewardHolderAnalyticsData {
    int count = 0;
    std::optional<std::string> key;
    std::optional<std::int64_t> seconds;
    std::optional<std::string> prefered;
    std::optional<int> itemType;
    std::optional<std::string> qualityGrade;
    std::optional<std::string> config;
};

// The player joined a race: its iteration's start, when joining closes and when the next
// iteration starts (Unix seconds), and the harvest tool's level.
struct RaceEventJoinedData {
    std::int64_t IterationStart = 0;
    std::int64_t JoinClosed = 0;
    std::int64_t NextIteration = 0;
    int ToolLevel = 0;
};

// A race's rewards claimed: the player's place and progress beside the three bots'.
struct RaceEventFinishedData {
    std::int64_t IterationStart = 0;
    std::int64_t JoinClosed = 0;
    std::int64_t NextIteration = 0;
    int UserPlace = 0;
    int UserTotalResources = 0;
    int Bot1TotalResources = 0;
    int Bot2TotalResources = 0;
    int Bot3TotalResources = 0;
    std::vector<RewardHolderAnalyticsData> Rewards;
    int ToolLevel = 0;
};

// The race's offer shown: its name and how long joining stays open, in seconds.
struct RaceEventOfferShownData {
    std::string Name;
    std::int64_t Duration = 0;
};

}  // namespace game

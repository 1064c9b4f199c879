/*
 * Gives the race tests a complete set of race services running on fakes. The fakes record what the
 * services send out, such as analytics and grants, and let a test feed in gains, a tool level or
 * the time. RaceRig holds the fakes and the services, which share one save record and one clock,
 * so a change made through Record or At is seen by the services. Moving the clock does not tick
 * anything; a test does that itself.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "liveops/race/RaceEventAnalyticsService.h"
#include "liveops/race/RaceEventBotSkinsService.h"
#include "liveops/race/RaceEventFacade.h"
#include "liveops/race/RaceEventParticipantsFactory.h"
#include "liveops/race/RaceEventPlayerService.h"
#include "liveops/race/RaceEventProgressService.h"
#include "liveops/race/RaceEventSaveDataService.h"
#include "liveops/race/RaceEventTimeService.h"
#include "persistence/records/ItemRecords.h"
#include "player/rig/IRigFactory.h"
#include "support/CompletedObjectives.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/NoAssets.h"
#include "support/QuietAnalytics.h"
#include "support/RecordingRewards.h"
#include "support/ToolLevelStub.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::race_test {

// Gains as the inventory would report them, counted while tracking and as the strategy says.
class ScriptedTracker final : public IInventoryCollectingTracker {
public:
    // Takes over the strategy that Gain later asks whether a source counts.
    explicit ScriptedTracker(std::unique_ptr<IInventoryCollectingStrategy> strategy)
        : strategy_(std::move(strategy)) {}
    const std::vector<std::pair<std::string, int>>& CollectedResources() const override {
        return resources_;
    }
    // Fixed answer: gains are read from CollectedResources, where repeated gains of one key stay
    // separate entries.
    int CollectedAmount(const std::string&) const override { return 0; }
    const std::vector<Equipment>& CollectedEquipment() const override { return none_; }
    void StartTracking() override { tracking = true; }
    void Add(const std::vector<ResourceInfo>&) override {}
    void Add(const std::vector<Equipment>&) override {}
    void Dispose() override { tracking = false; }

    // A gain is dropped for good if tracking is off or the strategy rejects its source; it is not
    // kept for later.
    void Gain(const std::string& key, int amount, std::string_view source) {
        if (tracking && strategy_->Counts(source)) {
            resources_.emplace_back(key, amount);
        }
    }
    // Public so that a test can see whether the player service is counting at the moment.
    bool tracking = false;

private:
    std::unique_ptr<IInventoryCollectingStrategy> strategy_;
    std::vector<std::pair<std::string, int>> resources_;
    std::vector<Equipment> none_;
};

class ScriptedTrackers final : public IInventoryCollectingTrackerFactory {
public:
    std::unique_ptr<IInventoryCollectingTracker> Create(
        std::unique_ptr<IInventoryCollectingStrategy> strategy) override {
        auto tracker = std::make_unique<ScriptedTracker>(std::move(strategy));
        // Taken before the tracker is handed over, since the caller owns it from then on.
        last = tracker.get();
        return tracker;
    }
    // Not an owner: null until the first Create, then valid for as long as the caller keeps that
    // tracker.
    ScriptedTracker* last = nullptr;
};

class NoRigParts final : public IRigFactory {
public:
    RigPart* Create(const engine::Template&) override { return nullptr; }
};

class RaceTool final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    // Set by a test and reported in the analytics of a joined race.
    int level = 0;
};

class RaceAnalytics final : public test_support::QuietAnalytics {
public:
    void SendRaceEventJoined(const RaceEventJoinedData& data) override { joined.push_back(data); }
    void SendRaceEventRewardsClaim(const RaceEventFinishedData& data) override {
        finished.push_back(data);
    }
    std::vector<RaceEventJoinedData> joined;
    std::vector<RaceEventFinishedData> finished;
};

class PackRewards final : public test_support::RecordingRewards {
public:
    using test_support::RecordingRewards::GrantRewards;
    // Writes each pack as text, for example "5 Wood (race_event)", with "?" for the key when the
    // pack's resource configuration is not found. Nothing is added to an inventory and the
    // returned holders are empty. The using declaration above keeps the base class's other
    // overloads visible beside this one.
    ItemHolders GrantRewards(const std::vector<RewardPack>& packs,
                             std::string_view source) override {
        for (const RewardPack& pack : packs) {
            const auto* resource = pack.resourceConfig.Get();
            grants.push_back(std::to_string(pack.amount) + " " +
                             (resource != nullptr ? resource->key : "?") + " (" +
                             std::string(source) + ")");
        }
        return {};
    }
};

// The race's services wired by hand over the shipped configuration, an in-memory save and a
// settable clock; the unlock objective is completed unless a test says otherwise.
class RaceRig {
public:
    // Start of the iteration that the tests count from, in Unix seconds.
    static constexpr std::int64_t kStamp = 1'725'570'000;

    // Starts an hour into the join window. A test that needs altered configuration passes the root
    // of its own copy, edited beforehand.
    explicit RaceRig(const std::filesystem::path& data = config_test::ShippedData());
    ~RaceRig();
    // The services are built on the rig's own members, so a copy would be tied to the first rig. A
    // restart copies the record into a new rig instead.
    RaceRig(const RaceRig&) = delete;
    RaceRig& operator=(const RaceRig&) = delete;

    RemoteGameConfig& Remote() { return configs.remote.config; }
    // Sets an absolute second, while After moves on from the current time and accepts fractions.
    // Now gives whole seconds.
    void At(std::int64_t unixSeconds) {
        clock.now = engine::DateTime::FromUnixSeconds(unixSeconds);
    }
    void After(double seconds) { clock.now = clock.now.AddSeconds(seconds); }
    std::int64_t Now() const { return clock.now.ToUnixSeconds(); }
    // A reference to the live record, so tests can edit it in place or assign a whole one.
    RaceEventData& Record() { return saves->GetEventData(); }
    // Prepared and joined at the current second, with the window decided first.
    void Join();
    // A prepared field with the bots' fractions set by type.
    void SetFraction(RaceEventParticipantTypeId type, float fraction);
    // Needs a tracker to have been created, by joining or by initializing the player over a
    // running race.
    ScriptedTracker& Tracker() { return *trackers.last; }

    // The fakes are declared before the services that use them, and members are destroyed in
    // reverse order, so the fakes outlive the services.
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saveData;
    test_support::FakeTimeService clock;
    test_support::CompletedObjectives objectives;
    test_support::FakeLocalization localization;
    RaceTool tool;
    test_support::NoAssets assets;
    NoRigParts rigParts;
    RaceAnalytics analytics;
    PackRewards rewards;
    ScriptedTrackers trackers;
    // Optional because the services can be built only once the constructor has loaded the
    // configuration.
    std::optional<RaceEventSaveDataService> saves;
    std::optional<RaceEventTimeService> time;
    std::optional<RaceEventProgressService> progress;
    std::optional<RaceEventPlayerService> player;
    std::optional<RaceEventAnalyticsService> raceAnalytics;
    std::optional<RaceEventParticipantsFactory> factory;
    std::optional<RaceEventBotSkinsService> skins;
    std::optional<RaceEventFacade> facade;
};

}  // namespace game::race_test

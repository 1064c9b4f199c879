#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "config/records/ChallengeConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/time/ResetGrid.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "liveops/challenges/ChallengesFacade.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/RecordingRewards.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::liveops_test {

// The game's reset grid from the anchor, in whole seconds: the next boundary at or after now,
// and a boundary passed since `last` when that next boundary lies a period or more after it.
class GridTime final : public test_support::FakeTimeService {
public:
    engine::TimeSpan GetTimeUntilReset(int days, engine::DateTime relativeTo) override {
        const std::int64_t at =
            (relativeTo == engine::DateTime{} ? now : relativeTo).ToUnixSeconds();
        return engine::TimeSpan::FromSeconds(static_cast<double>(Next(days, at) - at));
    }
    bool ResetTimeReached(std::int64_t last, int days) override {
        return last == 0 || Next(days, now.ToUnixSeconds()) - last >= days * kDay;
    }
    void Set(std::int64_t unixSeconds) { now = engine::DateTime::FromUnixSeconds(unixSeconds); }
    std::int64_t Unix() const { return now.ToUnixSeconds(); }

    static constexpr std::int64_t kDay = 86'400;
    std::int64_t anchor = 946'857'600;

private:
    std::int64_t Next(int days, std::int64_t at) const {
        return ResetGrid::BoundaryAtOrAfter(anchor, days * kDay, at);
    }
};

class SwitchedUnlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override { return unlocked.count(feature) > 0; }
    std::set<FeatureTypeId> unlocked;
};

class RecordingAnalytics final : public test_support::QuietAnalytics {
public:
    void SendChallengeCompleted(const std::string& name, std::string_view type,
                                int experience) override {
        sent.push_back(name + " " + std::string(type) + " " + std::to_string(experience));
    }
    std::vector<std::string> sent;
};

// Each resource of a granted reward list as "<amount> <key> (<source>)".
class TrackRewards final : public test_support::RecordingRewards {
public:
    using test_support::RecordingRewards::GrantRewards;
    game::ItemHolders GrantRewards(const std::vector<game::RewardPack>& packs,
                                   std::string_view source) override {
        for (const game::RewardPack& pack : packs) {
            const auto* resource = pack.resourceConfig.Get();
            grants.push_back(std::to_string(pack.amount) + " " +
                             (resource != nullptr ? resource->key : "?") + " (" +
                             std::string(source) + ")");
        }
        return {};
    }
};

// The challenges facade on the shipped definitions and reward tables, over an in-memory save,
// a settable clock on the reset grid and a frame loop that also ticks the facade.
class ChallengesRig {
public:
    explicit ChallengesRig(const std::filesystem::path& data = config_test::ShippedData());
    ~ChallengesRig();
    ChallengesRig(const ChallengesRig&) = delete;
    ChallengesRig& operator=(const ChallengesRig&) = delete;

    // A frame of `seconds` (also the facade's tick).
    void Frame(float seconds = 0.25F);
    void Frames(int count, float seconds = 0.25F);
    void SceneChange() { scenes.started.Raise(); }
    std::shared_ptr<ChallengesSaveDataV2> Record();
    // The current challenge of the type and id, or null.
    const Challenge* Find(const std::string& id, ChallengeType type) const;
    void SetToolLevel(int level);
    // How often the record was written.
    int Writes() const { return writes; }

    config_test::ServiceRig configs;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::DiContainer container;
    InstantiatorProvider provider{container.Instantiator()};
    Assets assets{provider, configs.registry};
    class CountingSaves final : public test_support::FakeSaveDataService {
    public:
        explicit CountingSaves(int& writes) : writes_(writes) {}
        game::SaveOutcome SaveData(std::shared_ptr<game::SaveData> record) override;

    private:
        int& writes_;
    };
    int writes = 0;
    CountingSaves saves{writes};
    GridTime time;
    test_support::FakeSceneService scenes;
    MapTypeProvider mapType;
    SwitchedUnlocks unlocks;
    RecordingAnalytics analytics;
    TrackRewards rewards;
    std::optional<ChallengesFacade> facade;
};

}  // namespace game::liveops_test

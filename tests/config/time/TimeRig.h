/*
 * Provides the rig on which the time tests run a real TimeService. The server, scenes, network and
 * wall clock around it are fakes that a test sets through public members, before or after Build or
 * BuildAt creates the service. Frame time is global, so the rig resets it at both ends of its life
 * and one rig should live at a time.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "config/ConfigTestSupport.h"
#include "config/time/TimeService.h"
#include "debug/diagnosis/DiagnosisService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenManager.h"
#include "support/CountingStateMachine.h"

namespace time_test {

using namespace game;

// Answers the server time requests from a script; -1 (no time) once the script is used up.
class ScriptedServerTime final : public IVantrelWrapper {
public:
    ~ScriptedServerTime() override;
    // Apart from GetServerTime, this and the other overrides are fixed answers or do nothing.
    bool Initialized() const override { return true; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    int GetServerTime() override;

    // Taken from the front, one per request; a test may assign a new script at any point.
    std::deque<int> answers;
    // Counts unanswered requests too, so a test can prove that an action did or did not ask the
    // server.
    int requests = 0;
};

using test_support::CountingStateMachine;

// Finds no asset: both ways of loading give null, the asynchronous one as an already finished
// task.
class NoConfigAssets final : public IConfigAssets {
public:
    ~NoConfigAssets() override;
    std::shared_ptr<void> LoadAsset(std::string_view, std::type_index) override { return nullptr; }
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string, std::type_index, std::string,
                                                       engine::CancellationToken) override;
};

// A time service over scripted collaborators, on a frame loop with a fixed wall clock.
class TimeRig {
public:
    TimeRig();
    ~TimeRig();
    // The service works with this rig's own scenes, server and network, so a copy could not stand
    // by itself.
    TimeRig(const TimeRig&) = delete;
    TimeRig& operator=(const TimeRig&) = delete;

    // A service whose first server answer is `serverTime`; -1 builds it without one.
    TimeService& Build(int serverTime);
    // A service whose clock reads `when`.
    TimeService& BuildAt(engine::DateTime when);

    // Differs from the 1'700'000'000 that tests script as server time, so a reading shows which of
    // the two sources was used.
    engine::FakeWallClock wallClock{1'600'000'000.0};
    engine::ScopedWallClock installedClock{wallClock};
    engine::World world;
    engine::FrameLoop loop{world};
    test_support::FakeSceneService scenes;
    NoConfigAssets assets;
    DiagnosisService diagnosis;
    config_test::FixedRemote remote;
    // Built from the four fakes named here, which therefore have to be declared above it.
    ConfigsService configs{assets, scenes, diagnosis, remote};
    CountingStateMachine states;
    ScriptedServerTime server;
    engine::SettableNetworkReachability network;
    // Empty until a Build call; last, because its construction needs the members above.
    std::optional<TimeService> service;
};

// The parts must form a real date and time, since the result is dereferenced without a check.
inline engine::DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, s);
}

}  // namespace time_test

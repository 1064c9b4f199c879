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
    bool Initialized() const override { return true; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    bool RewardedAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    int GetServerTime() override {
        ++requests;
        if (answers.empty()) {
            return -1;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int> answers;
    int requests = 0;
};

using test_support::CountingStateMachine;

class NoConfigAssets final : public IConfigAssets {
public:
    std::shared_ptr<void> LoadAsset(std::string_view, std::type_index) override { return nullptr; }
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string, std::type_index, std::string,
                                                       engine::CancellationToken) override {
        return engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
    }
};

// A time service over scripted collaborators, on a frame loop with a fixed wall clock.
class TimeRig {
public:
    TimeRig() { engine::Time::ResetForTests(); }
    ~TimeRig() {
        service.reset();
        engine::TweenManager::Current().KillAll();
        engine::Time::ResetForTests();
    }
    TimeRig(const TimeRig&) = delete;
    TimeRig& operator=(const TimeRig&) = delete;

    // A service whose first server answer is `serverTime`; -1 builds it without one.
    TimeService& Build(int serverTime) {
        server.answers.push_back(serverTime);
        service.emplace(scenes, configs, states, server, network);
        return *service;
    }
    // A service whose clock reads `when`.
    TimeService& BuildAt(engine::DateTime when) {
        const std::int64_t seconds = when.ToUnixSeconds();
        Build(static_cast<int>(seconds));
        service->SetDebugTime(when - engine::DateTime::FromUnixSeconds(seconds));
        return *service;
    }

    engine::FakeWallClock wallClock{1'600'000'000.0};
    engine::ScopedWallClock installedClock{wallClock};
    engine::World world;
    engine::FrameLoop loop{world};
    test_support::FakeSceneService scenes;
    NoConfigAssets assets;
    DiagnosisService diagnosis;
    config_test::FixedRemote remote;
    ConfigsService configs{assets, scenes, diagnosis, remote};
    CountingStateMachine states;
    ScriptedServerTime server;
    engine::SettableNetworkReachability network;
    std::optional<TimeService> service;
};

inline engine::DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, s);
}

}  // namespace time_test

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/time/ITimeService.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/composition/InstantiatorProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "persistence/neighbours/MapTypeProvider.h"
#include "persistence/save/SaveDataFactory.h"
#include "persistence/save/SaveDataService.h"
#include "support/FakeSceneService.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::save_test {

// A clock whose server time arrives when the test says so.
class FakeTimeService : public ITimeService {
public:
    bool ServerTimeReceived() const override { return serverTimeReceived; }
    std::int64_t CachedServerTime() const override { return now.ToUnixSeconds(); }
    bool GameIsPaused() const override { return false; }
    engine::TimeSpan DebugTime() const override { return {}; }
    void SetDebugTime(engine::TimeSpan) override {}
    engine::Event<bool>& OnGamePausedChanged() override { return pausedChanged; }
    engine::Event<>& OnConnectionStateRefresh() override { return connectionRefresh; }
    engine::DateTime Now() override { return now; }
    bool HasConnection() const override { return true; }
    engine::TimeSpan GetTimeUntilReset(int, engine::DateTime) override { return {}; }
    bool ResetTimeReached(std::int64_t, int) override { return false; }
    engine::TimeSpan GetRemainingTimeAfter(engine::DateTime, int) override { return {}; }
    void PauseGame(float, std::function<void()>) override {}
    void ResumeGame(float, std::function<void()>) override {}
    void ForceTryCacheTime() override {}
    double GetSecondsLeft(engine::DateTime, int) override { return 0.0; }
    engine::TimeSpan GetRemainingTimeAfter(engine::DateTime, int, engine::DateTime) override {
        return {};
    }
    int TimePassedSince(std::int64_t) override { return 0; }
    bool DailyResetTimeReached(std::int64_t) override { return false; }
    bool WeeklyResetTimeReached(std::int64_t) override { return false; }
    bool ResetTimeReachedV2(std::int64_t, int) override { return false; }
    engine::TimeSpan GetTimeUntilResetV2(int) override { return {}; }
    bool IsInDayOfWeekRange(engine::DateTime, engine::DayOfWeek, int, int, engine::DayOfWeek, int,
                            int) override {
        return false;
    }
    engine::DateTime GetClosestDayOfWeek(engine::DateTime, engine::DayOfWeek, int, int) override {
        return {};
    }
    engine::DateTime GetNextTimeForDay(engine::DateTime, engine::DayOfWeek, int, int) override {
        return {};
    }

    bool serverTimeReceived = true;
    engine::DateTime now = engine::DateTime::FromUnixSeconds(1'710'000'000);
    engine::Event<bool> pausedChanged;
    engine::Event<> connectionRefresh;
};

class FixedGraphicsQuality : public IGraphicsQualityService {
public:
    bool IsWeakCPU() const override { return false; }
    FramerateTypeId Framerate() const override { return FramerateTypeId::Mid; }
    QualityTypeId Quality() const override { return QualityTypeId::Default; }
    void Initialize() override {}
    void SetQuality(QualityTypeId) override {}
    void SetTargetFramerate(FramerateTypeId) override {}
    int GetFramerate(FramerateTypeId framerate) const override {
        switch (framerate) {
            case FramerateTypeId::Low:
                return 30;
            case FramerateTypeId::Mid:
                return 60;
            case FramerateTypeId::Max:
                return 150;
            default:
                throw std::out_of_range("framerateTypeId");
        }
    }
};

// The shipped configuration, loaded once for every test.
inline config_test::ServiceRig& Configs() {
    static config_test::ServiceRig* rig = [] {
        auto* made = new config_test::ServiceRig();
        made->service.Load();
        return made;
    }();
    return *rig;
}

// The save service as the project composes it, over the given stored settings, with a real
// routine runner stepped by the test.
class SaveRig {
public:
    explicit SaveRig(engine::IStoredSettings& settings) : provider(container.Instantiator()) {
        engine::Time::ResetForTests();
        container.Bind<engine::IStoredSettings>().FromInstance(settings);
        container.Bind<IConfigsService>().FromInstance(
            static_cast<IConfigsService&>(Configs().service));
        container.Bind<IGraphicsQualityService>().FromInstance(
            static_cast<IGraphicsQualityService&>(graphics));
        container.Bind<ITimeService>().FromInstance(static_cast<ITimeService&>(time));
        container.Bind<ISceneService>().FromInstance(static_cast<ISceneService&>(scenes));
        container.Bind<MapTypeProvider>().FromInstance(mapTypes);
        container.Bind<InstantiatorProvider>().FromInstance(provider);
        container.BindInterfacesTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
        container.BindInterfacesTo<SaveDataService>().AsSingle();
        container.BindInterfacesTo<SaveDataFactory>().AsSingle();
        container.Build();
        service = &container.Resolve<ISaveDataService>();
    }
    ~SaveRig() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }
    SaveRig(const SaveRig&) = delete;
    SaveRig& operator=(const SaveRig&) = delete;

    // One frame of the given real seconds.
    void Step(float seconds = 0.1F) { loop.Step(seconds); }

    FakeTimeService time;
    test_support::FakeSceneService scenes;
    FixedGraphicsQuality graphics;
    MapTypeProvider mapTypes;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::DiContainer container{world};
    InstantiatorProvider provider;
    ISaveDataService* service = nullptr;
};

}  // namespace game::save_test

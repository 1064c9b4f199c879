/*
 * Builds the sandwich offer services over fakes, so tests can drive windows, purchases and
 * restarts by hand. A test sets the clock and calls Start, then moves on with Frames, which
 * advances engine time and runs scheduled tasks, or with JumpTo, which sets the clock and raises
 * the debug event. Start replaces only the five services held by pointer; the records, store and
 * clock keep their state, which makes a second Start act as a restart. Engine time and the task
 * scheduler are global, so the rig resets them when it is destroyed.
 */
#pragma once

#include <memory>
#include <set>

#include "config/records/FeatureUnlockConfig.h"
#include "config/time/IDebugTimeService.h"
#include "config/time/WeekdayTimes.h"
#include "engine/format/DateTime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/OfferInfoService.h"
#include "shop/offers/OfferSaveService.h"
#include "shop/offers/OffersTimeService.h"
#include "shop/sandwich/SandwichOfferFacade.h"
#include "shop/sandwich/SandwichOfferResetService.h"
#include "shop/sandwich/SandwichOfferSaveService.h"
#include "shop/sandwich/SandwichOfferTimeService.h"
#include "shop/sandwich/SandwichOfferTypeService.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::sandwich_test {

// The game's clock on the real weekday arithmetic; it runs on with the engine's real time.
class WeekClock final : public test_support::FakeTimeService {
public:
    engine::DateTime Now() override {
        return now.AddSeconds(engine::Time::RealtimeSinceStartup() - setAt_);
    }
    // Stores the moment together with the real time at which it was set. With an old setAt_, Now
    // would add the time that ran before this call to the new moment.
    void Set(engine::DateTime moment) {
        now = moment;
        setAt_ = engine::Time::RealtimeSinceStartup();
    }
    bool IsInDayOfWeekRange(engine::DateTime at, engine::DayOfWeek startDay, int startHour,
                            int startMinute, engine::DayOfWeek endDay, int endHour,
                            int endMinute) override {
        return !outOfEveryRange && WeekdayTimes::InRange(at, startDay, startHour, startMinute,
                                                         endDay, endHour, endMinute);
    }
    // Not affected by outOfEveryRange: the next occurrence of a day is still computed while every
    // range test fails.
    engine::DateTime GetNextTimeForDay(engine::DateTime at, engine::DayOfWeek day, int hour,
                                       int minute) override {
        return WeekdayTimes::Next(at, day, hour, minute);
    }

    // A clock whose weekday test fails for every range.
    bool outOfEveryRange = false;

private:
    double setAt_ = 0.0;
};

// Carries no offset of its own. A jump is made by setting WeekClock, and this supplies the event
// that JumpTo raises afterwards.
class DebugClock final : public IDebugTimeService {
public:
    void SaveDebugTime(engine::TimeSpan) override {}
    engine::Event<>& OnDebugTimeChanged() override { return changed; }
    engine::TimeSpan GetDebugTime() override { return {}; }
    engine::Event<> changed;
};

class Unlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override { return unlocked.contains(feature); }
    std::set<FeatureTypeId> unlocked{FeatureTypeId::Expeditions, FeatureTypeId::Enhancer,
                                     FeatureTypeId::Charms};
};

// Keeps references only, so the three services must outlive it; the rig declares them first.
class OfferServices final : public IOfferServices {
public:
    OfferServices(IOffersTimeService& time, IOfferSaveService& saves, IOfferInfoService& info)
        : time_(time), saves_(saves), info_(info) {}
    IOffersTimeService& Time() override { return time_; }
    IOfferSaveService& Saves() override { return saves_; }
    IOfferInfoService& Info() override { return info_; }

private:
    IOffersTimeService& time_;
    IOfferSaveService& saves_;
    IOfferInfoService& info_;
};

// 2026-03-02 is a Monday.
inline engine::DateTime At(int dayOfMarch, int hour, int minute, int second = 0) {
    // The result is dereferenced directly, so the arguments must form a real date and time. At(4,
    // 0, 1) is Wednesday 00:01, when a window opens.
    return *engine::DateTime::FromParts(2026, 3, dayOfMarch, hour, minute, second);
}

// The sandwich services as the installer makes them, over the shipped offers and products, a
// store whose purchases the test sets and a clock on real weekdays.
class SandwichOfferRig {
public:
    SandwichOfferRig() {
        engine::Time::ResetForTests();
        configs.service.Load();
    }
    ~SandwichOfferRig() {
        Stop();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // Makes the services (again, as after a restart) and starts the window loop.
    void Start() {
        // Does nothing on the first call, when time is still null. Later it removes the old set
        // before a new one is built over the same clock and records.
        Stop();
        time = std::make_unique<SandwichOfferTimeService>(clock, debug);
        saves = std::make_unique<SandwichOfferSaveService>(records);
        type = std::make_unique<SandwichOfferTypeService>(*saves, *time, clock, configs.service,
                                                          unlocks);
        reset = std::make_unique<SandwichOfferResetService>(*type, *saves, offers, store);
        facade = std::make_unique<SandwichOfferFacade>(store, offers, *time, *saves, *type, *reset);
        // The task is not awaited. Tests read the current kind right after Start, so the first
        // check must be done by then; later ones run during Frames.
        facade->InitializeAsync().Forget();
    }
    void Stop() {
        // Start fills time first and the resets below clear it last, so this one test also covers
        // the pointers used inside the block.
        if (time) {
            reset->Dispose();
            type->Dispose();
            time->Dispose();
        }
        facade.reset();
        reset.reset();
        type.reset();
        saves.reset();
        time.reset();
    }
    // The debug panel moves the clock.
    void JumpTo(engine::DateTime moment) {
        // The clock moves before the event is raised, so that listeners checking the window see
        // the new moment.
        clock.Set(moment);
        debug.changed.Raise();
    }
    void Frames(int count, float seconds = 0.25F) {
        for (int i = 0; i < count; ++i) {
            // Time advances before the tasks run, so a waiting task sees the new time in the same
            // frame. A quarter second is exact in binary, so 39 default frames give exactly 9.75
            // s.
            engine::Time::BeginFrame(seconds);
            engine::TaskScheduler::Current().RunUpdatePhase();
        }
    }
    SandwichOfferData& Record() { return records.LoadData<ShopSaveData>()->sandwichOfferData; }
    std::vector<ISandwichOfferFacade::Step> Steps(OfferTypeId kind) {
        return facade->GetStoreProducts(kind);
    }
    void Buy(const ISandwichOfferFacade::Step& step) { store.owned.insert(step->type); }

    config_test::ServiceRig configs;
    test_support::FakeSaveDataService records;
    WeekClock clock;
    DebugClock debug;
    Unlocks unlocks;
    test_support::FakeStore store;
    // Each member from here to offers is built from earlier ones, so this order must be kept.
    OfferInfoService info{configs.service, store};
    OfferSaveService offerSaves{records, configs.service, info, clock};
    OffersTimeService offerTime{clock, configs.service, offerSaves, records, info};
    OfferServices offers{offerTime, offerSaves, info};

    std::unique_ptr<SandwichOfferTimeService> time;
    std::unique_ptr<SandwichOfferSaveService> saves;
    std::unique_ptr<SandwichOfferTypeService> type;
    std::unique_ptr<SandwichOfferResetService> reset;
    std::unique_ptr<SandwichOfferFacade> facade;
};

}  // namespace game::sandwich_test

/*
 * Assembles the analytics hub and its senders over test doubles, so a test can drive them and read
 * what reached the SDK. A test calls the hub, a sender subscribed to it gathers state from the
 * doubles and reports to the facade fake, and Events() hands the recorded lines back as SentEvent
 * values. The senders share one save store and one facade, and a test sets the scene through the
 * public fields of the doubles. Doubles for services that should not be consulted throw instead of
 * returning made-up values.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/IUpdateService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "persistence/backend/GameKitServices.h"
#include "platform/analytics/AnalyticsSenderService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/EquipmentStateAnalyticsService.h"
#include "platform/analytics/ResourceMovementAnalyticsService.h"
#include "platform/analytics/ResourceStateAnalyticsService.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/VantrelInfo.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/NullZonesFacade.h"
#include "support/ToolLevelStub.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/platform/ads/FakeVantrelFacade.h"
#include "tests/player/core/CoreDoubles.h"

namespace game::analytics_test {

// Ticks whatever registers, one frame of the given real length at a time.
class SteppedUpdates final : public IUpdateService {
public:
    void Add(IUpdatable* updatable) override { updatables.push_back(updatable); }
    void Remove(IUpdatable* updatable) override { std::erase(updatables, updatable); }
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}

    // Frames of `step` seconds until `seconds` have passed.
    void Run(float seconds, float step = 0.25F) {
        // The small margin absorbs float rounding so that no extra frame is run: 1 second at 0.25
        // takes four frames, because 1.0001 < 1 fails. A length that is not a multiple of the step
        // is rounded up, so 0.3 seconds runs two frames, and zero seconds runs none.
        for (float passed = 0.0F; passed + 1e-4F < seconds; passed += step) {
            engine::Time::BeginFrame(step);
            // Iterates over a copy because a Tick may call Add or Remove, which would invalidate
            // iterators into the live list; such a change shows from the next frame.
            for (IUpdatable* updatable : std::vector<IUpdatable*>(updatables)) {
                updatable->Tick();
            }
        }
    }

    std::vector<IUpdatable*> updatables;
};

// Seeds are 0; the maps are never asked.
class Zones final : public test_support::NullZonesFacade {
public:
    IMapsService& MapsService() override { throw std::logic_error("no maps here"); }
};

class ToolAt final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    // Can be set between calls; the next GetToolLevel() returns the new value.
    int level = 1;
};

// The scavengers are asked only by "player_state", which these tests leave out.
class NoScavengers final : public IScavengersFacade {
public:
    IScavengersUpgradesService& Upgrades() override { throw Unused(); }
    IScavengersLootService& Loot() override { throw Unused(); }
    IScavengersBalanceCalculator& Calculator() override { throw Unused(); }
    IScavengersIdleLootService& IdleLoot() override { throw Unused(); }
    const ScavengersBalance& Balance() override { throw Unused(); }
    IScavengersStateService& State() override { throw Unused(); }
    IScavengersOffersService& Offers() override { throw Unused(); }

private:
    static std::logic_error Unused() { return std::logic_error("no scavengers here"); }
};

// A session with the account the test gives, or none.
class FixedSession final : public gamekit::ISessionService {
public:
    engine::Task<gamekit::Response<>> Logout() override { throw Unused(); }
    engine::Task<gamekit::Response<>> RefreshAccount() override { throw Unused(); }
    engine::Task<gamekit::Response<>> RestoreSession(gamekit::RestoreReason) override {
        throw Unused();
    }
    engine::Task<void> AttemptRestoreSession() override { throw Unused(); }
    bool Initialized() const override { return true; }
    const gamekit::SessionPtr& Session() const override { return session; }
    const std::optional<gamekit::ApiAccount>& Account() const override { return account; }
    gamekit::RestoreReason LastRestoreReason() const override { return {}; }
    engine::Event<>& OnSessionChange() override { return changed; }
    // Shares one event with OnSessionChange(), so raising `changed` reaches the subscribers of
    // both.
    engine::Event<>& OnInitialized() override { return changed; }

    gamekit::SessionPtr session;
    // Empty until a test emplaces it, which stands for having no account.
    std::optional<gamekit::ApiAccount> account;
    engine::Event<> changed;

private:
    static std::logic_error Unused() { return std::logic_error("the session is not asked"); }
};

// The SDK's identity with the version the test gives.
class Wrapper final : public IVantrelWrapper {
public:
    Wrapper() { state.appVersion = "1.2.3"; }
    bool Initialized() const override { return true; }
    int GetServerTime() override { return 0; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    const VantrelInfo* GetVantrelInfo() const override { return &info; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}

    VantrelConfig config;
    VantrelState state;
    RecordingVantrelPlugin plugin;
    // Built from the three members above, so it has to be declared after them; GetVantrelInfo()
    // hands out its address, valid as long as the wrapper lives.
    VantrelInfo info{config, state, plugin};
};

// The SDK's facade counting load-time reports beside the events.
class Facade final : public game::testing::FakeVantrelFacade {
public:
    void LogGameLoadTime() override { ++loadTimes; }
    // Load time has its own call on the facade, and this override leaves no line in the recorded
    // events, hence the separate counter.
    int loadTimes = 0;
};

// One event as the SDK got it: its name and its context read as JSON (a text that is not JSON
// reads as the string itself).
struct SentEvent {
    std::string name;
    std::string context;
    nlohmann::json Json() const {
        // The `false` makes a parse error yield a discarded value instead of an exception. So `23`
        // reads as a number, while an empty context becomes an empty JSON string.
        auto json = nlohmann::json::parse(context, nullptr, false);
        return json.is_discarded() ? nlohmann::json(context) : json;
    }
};

// The hub with its four senders over fakes, as the project binds them.
class AnalyticsRig {
public:
    AnalyticsRig() {
        // This body runs after all members are built, senders included, so neither the clock reset
        // nor the revive price is in place while they are constructed. The price of 50 makes three
        // revives cost 150 gems.
        engine::Time::ResetForTests();
        configs.remote.config.combatBalance.reviveGemCost = 50;
    }

    std::vector<SentEvent> Events() const;
    std::vector<SentEvent> EventsNamed(const std::string& name) const;

    // Declaration order matters: members are built top to bottom and destroyed in reverse, so the
    // doubles exist before the senders that receive them and outlive them.
    config_test::ServiceRig configs;
    AnalyticsService hub;
    test_support::FakeSaveDataService saves;
    SteppedUpdates updates;
    test_support::FakeInventory inventory;
    MapTypeProvider mapType;
    Zones zones;
    core_test::FakeCalculator calculator;
    ToolAt tool;
    NoScavengers scavengers;
    core_test::FakePlayerCore player;
    FixedSession session;
    Facade vantrel;
    Wrapper wrapper;
    // Takes no hub; `sender` receives it as an argument, so it has to be declared first.
    ResourceMovementAnalyticsService movements{saves, updates, vantrel};
    AnalyticsSenderService sender{
        hub,  movements,  saves,  zones,   mapType,           configs.service, calculator,
        tool, scavengers, player, session, configs.diagnosis, vantrel,         wrapper};
    ResourceStateAnalyticsService resourceState{saves, inventory, mapType, updates, hub, vantrel};
    EquipmentStateAnalyticsService equipmentState{saves, inventory, mapType, updates,
                                                  hub,   vantrel,   player};
};

}  // namespace game::analytics_test

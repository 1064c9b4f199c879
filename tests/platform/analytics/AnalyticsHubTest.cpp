/*
 * Checks the analytics hub as a relay: a table pairs a Send call with the request it should raise,
 * and the tests walk that table. One test subscribes counters to the whole table and sends one row
 * at a time, another sends every row with nobody listening, and the last lets a subscriber throw.
 * The table's calls go in through IAnalyticsService, while subscribing needs the concrete
 * AnalyticsService, which exposes the events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/bosses/BossFightAnalyticsData.h"
#include "engine/core/Log.h"
#include "foundation/contracts/platform/ZombieNestAnalyticsData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ItemRecords.h"
#include "platform/analytics/AnalyticsService.h"

namespace game {
namespace {

// One Send with the request it raises: `subscribe` counts the request's raises.
struct Request {
    const char* name;
    std::function<engine::ScopedSubscription(AnalyticsService&, int&)> subscribe;
    std::function<void(IAnalyticsService&)> send;
};

// The handler keeps a reference to `count`, so the counter must outlive the returned subscription
// and must not move while it is subscribed. Arguments are accepted and dropped, which lets one
// template serve events of different signatures.
template <typename... Args>
engine::ScopedSubscription Counting(engine::Event<Args...>& event, int& count) {
    return engine::ScopedSubscription(event, [&count](Args...) { ++count; });
}

// Builds one table row from an accessor name and a call: REQUEST(OnLoginRequest, SendLogin())
// gives the name "OnLoginRequest", a counter on hub.OnLoginRequest() and a call to
// hub.SendLogin(). Both lambdas capture nothing, so a call may use only literals, temporaries and
// namespace-scope objects.
#define REQUEST(event, call)                                                                    \
    Request {                                                                                   \
#event, [](AnalyticsService & hub,                                                      \
                   int& count) { return Counting(hub.event(), count); }, [](IAnalyticsService & \
                                                                            hub) { hub.call; }  \
    }

// Kept at namespace scope because the capture-free lambdas of the table name them.
const Equipment kPiece;
const ExpeditionLevelSaveData kLevel;

// The two SendResourceMovement rows spell out their argument types because a bare {} would not
// tell the overloads apart. Rows hold no hub, so one table can drive many hubs.
std::vector<Request> AllRequests() {
    return {
        REQUEST(OnItemUpgradedRequest, SendItemUpgraded({})),
        REQUEST(OnPlayerStateChangedRequest, SendPlayerStateChanged()),
        REQUEST(OnLoginRequest, SendLogin()),
        REQUEST(OnLogoutRequest, SendLogout()),
        REQUEST(OnTrinketUpgradedRequest, SendTrinketUpgraded({})),
        REQUEST(OnCharmUpgradedRequest, SendCharmUpgraded({})),
        REQUEST(OnChallengeCompletedRequest, SendChallengeCompleted("c", "Daily", 5)),
        REQUEST(OnBuildNumberRequest, SendBuildNumber()),
        REQUEST(OnProgressSpeedUpRequest, SendProgressSpeedUp(60, "skip", {})),
        REQUEST(OnObjectiveCompletedRequest, SendObjectiveCompleted("o", {})),
        REQUEST(OnEquipmentLevelDownRequest, SendEquipmentLevelDown({})),
        REQUEST(OnEquipmentDowngradeRequest, SendEquipmentDowngrade({})),
        REQUEST(OnEquipmentUpgradeRequest, SendEquipmentUpgrade({})),
        REQUEST(OnEquipmentMergedRequest, SendEquipmentMerged(kPiece, {})),
        REQUEST(OnTradeClaimedRequest, SendTradeClaimed({})),
        REQUEST(OnGameLoadTimeRequest, SendGameLoadTime()),
        REQUEST(OnResourceStateRequest, SendResourceStateChanged()),
        REQUEST(OnEquipmentStateChangedRequest, SendEquipmentStateChanged()),
        REQUEST(OnTradeStartedRequest, SendTradeStarted({})),
        REQUEST(OnTimerStartedRequest, SendTimerStarted("trader", 30)),
        REQUEST(OnTruckUpgradedRequest, SendTruckUpgraded(1, 2, 3, {})),
        REQUEST(OnExpeditionStartRequest, SendExpeditionStart(kLevel, nullptr)),
        REQUEST(OnExpeditionCompletedRequest, SendExpeditionCompleted({})),
        REQUEST(OnExpeditionFailedRequest, SendExpeditionFailed({})),
        REQUEST(OnIntroductionStepRequest, SendIntroductionStep(3)),
        REQUEST(OnChunkUnlockRequest, SendChunkUnlocked(MapType::CampHub, {}, 2)),
        REQUEST(OnToolDamageIncreasedRequest, SendToolDamageIncreased(ResourceType::IAP)),
        REQUEST(OnResourceMovementRequest, SendResourceMovement(ResourceMovementData{})),
        REQUEST(OnEquipmentMovementRequest, SendResourceMovement(EquipmentResourceMovementData{})),
        REQUEST(OnCrateOpenRequest, SendCrateOpen({})),
        REQUEST(OnRaceEventJoinedRequest, SendRaceEventJoined({})),
        REQUEST(OnRaceEventRewardsClaimRequest, SendRaceEventRewardsClaim({})),
        REQUEST(OnRaceEventOfferShownRequest, SendRaceEventOfferShown({})),
        REQUEST(OnBossFightStartedRequest, SendBossFightStarted({})),
        REQUEST(OnBossFightFinishedRequest, SendBossFightFinished({})),
        REQUEST(OnSkinClaimedRequest, SendSkinClaimed("Toxic")),
        REQUEST(OnSkinsOfferClickedRequest, SendSkinsOfferClicked()),
        REQUEST(OnZombieNestStartedRequest, SendZombieNestStarted({})),
        REQUEST(OnZombieNestFailedRequest, SendZombieNestFailed({})),
        REQUEST(OnZombieNestCompletedRequest, SendZombieNestCompleted({})),
    };
}

#undef REQUEST

// Each of the forty Sends raises its own request once, and only that one; the two movement
// forms raise different requests.
TEST(AnalyticsHub, EachSendRaisesItsOwnRequestOnceAndNoOther) {
    const std::vector<Request> requests = AllRequests();
    // Tied to the table's length: a row added or dropped above changes this number too.
    ASSERT_EQ(requests.size(), 40U);
    for (std::size_t sent = 0; sent < requests.size(); ++sent) {
        // A fresh hub and zeroed counters per sent row keep the rounds apart. The counters get
        // their full size before the first subscription, since growing the vector would leave the
        // handlers with dangling references; the subscriptions are declared last and so are
        // destroyed before the counters and the hub.
        AnalyticsService hub;
        std::vector<int> counts(requests.size(), 0);
        std::vector<engine::ScopedSubscription> subscriptions;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            subscriptions.push_back(requests[i].subscribe(hub, counts[i]));
        }
        requests[sent].send(hub);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            // With the row at index 2 sent, counts[2] must be 1 and the other 39 must be 0.
            EXPECT_EQ(counts[i], i == sent ? 1 : 0)
                << requests[sent].name << " raised " << requests[i].name;
        }
    }
}

TEST(AnalyticsHub, WithoutSubscribersEverySendIsSilent) {
    AnalyticsService hub;
    for (const Request& request : AllRequests()) {
        EXPECT_NO_THROW(request.send(hub)) << request.name;
    }
}

// A subscriber's failure is logged, the caller goes on, and later requests still arrive.
TEST(AnalyticsHub, ASubscriberThatThrowsIsLoggedAndKeptFromTheCaller) {
    AnalyticsService hub;
    int logins = 0;
    // Throws on the first login only, so the second send can show that the handler is still
    // subscribed after its failure: `logins` ends at 2 while the log holds one entry.
    const engine::ScopedSubscription failing(hub.OnLoginRequest(), [&logins] {
        if (++logins == 1) {
            throw std::runtime_error("no session");
        }
    });
    const engine::LogCapture log;

    EXPECT_NO_THROW(hub.SendLogin());
    hub.SendLogin();

    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "OnLoginRequest subscriber failed: no session"));
    EXPECT_EQ(log.Count("subscriber failed"), 1);
}

}  // namespace
}  // namespace game

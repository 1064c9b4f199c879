/*
 * Buys premium products through the store facade against a local server and checks the grants
 * before and after a reboot. Each test enters the hub with a stored player, makes one purchase
 * with Buy, and then calls Restart, which brings the game up again without storing the player
 * anew. Whatever still holds after that comes from what the game saved or granted again at start.
 * Services are looked up afresh after a restart, since the earlier ones belonged to the stopped
 * session.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "persistence/records/ShopSaveData.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "server/ServerScript.h"
#include "server/backend/GameBackendRoutes.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game::premium_in_game_test {

// In seconds: 30 days of 86,400 seconds each.
constexpr double kThirtyDays = 2'592'000.0;

// VIP and the permanent triple damage bought in the camp of the real game: billing, the local
// backend's receipt check, the grants, and the state after a reboot from the same save folder.
class PremiumInGame : public session_test::ServerBackedSession {
protected:
    PremiumInGame() : ServerBackedSession("premium-in-game") {}

    void StartInTheHub() {
        Boot();
        StoreHubPlayer();
        RunToHub();
    }
    // Leaves out StoreHubPlayer on purpose of the check: the reboot has to find the state the game
    // itself saved, not a freshly written player.
    void Restart() {
        Stop();
        Boot();
        RunToHub();
    }
    // Turns the callback-based purchase into a plain call by running frames until the result
    // arrives, for at most 600 frames or ten seconds of game time. If nothing arrives, the
    // expectation fails and NetworkError is returned, so a caller expecting Success fails too.
    PurchaseResult Buy(StoreProductTypeId product) {
        std::optional<PurchaseResult> heard;
        Project<IStoreFacade>().Purchase(product,
                                         [&heard](PurchaseResult result) { heard = result; });
        EXPECT_TRUE(session->RunUntil([&] { return heard.has_value(); }, 600, 1.0F / 60.0F));
        return heard.value_or(PurchaseResult::NetworkError);
    }
    // Looks the player up on each call, so it can be used again after Restart, when a different
    // player stands in the camp.
    PlayerHarvesting& Harvesting() {
        PlayerBehaviour* player = PlayerBehaviour::Instance();
        EXPECT_NE(player, nullptr);
        return *player->GetPlugin<PlayerHarvesting>();
    }
};

TEST_F(PremiumInGame, AVipBoughtInTheCampIsActiveWithoutAdsAndStaysSoAfterAReboot) {
    StartInTheHub();
    IPremiumFacade& premium = Project<IPremiumFacade>();
    ASSERT_FALSE(premium.IsVipActive());
    ASSERT_TRUE(Project<IBannerState>().IsBannerEnabled());
    int vipEvents = 0;
    // Subscribed before the purchase, so the count shows that one purchase raises the event
    // exactly once.
    const engine::ScopedSubscription heard(premium.OnVipPurchased(), [&vipEvents] { ++vipEvents; });

    ASSERT_EQ(Buy(StoreProductTypeId::Vip), PurchaseResult::Success);
    EXPECT_EQ(vipEvents, 1);
    EXPECT_TRUE(premium.IsVipActive());
    EXPECT_TRUE(premium.IsNoAdsActive());
    EXPECT_FALSE(Project<IBannerState>().IsBannerEnabled()) << "the SDK was told as well";
    // The time left already runs down, so two minutes of slack are allowed here and ten minutes
    // after the reboot.
    EXPECT_NEAR(premium.Time().GetVipTimeLeft().TotalSeconds(), kThirtyDays, 120.0);
    EXPECT_TRUE(Project<IStoreFacade>().IsPurchased(StoreProductTypeId::Vip));

    Restart();
    IPremiumFacade& after = Project<IPremiumFacade>();
    EXPECT_TRUE(after.IsVipActive());
    EXPECT_TRUE(after.IsNoAdsActive());
    EXPECT_TRUE(after.CanSkipTimeForFree());
    EXPECT_FALSE(Project<IBannerState>().IsBannerEnabled());
    EXPECT_NEAR(after.Time().GetVipTimeLeft().TotalSeconds(), kThirtyDays, 600.0);
}

TEST_F(PremiumInGame, ThePermanentTripleDamageTriplesTheToolsDamageAndKeepsItAfterAReboot) {
    StartInTheHub();
    const float plain = Harvesting().GetDamage();
    ASSERT_GT(plain, 0.0F);
    // The service answers with an optional; an empty answer is read as no boost.
    ASSERT_FALSE(Project<IBoostsService>().DamageBoostEnabled().value_or(false));

    ASSERT_EQ(Buy(StoreProductTypeId::TripleDamage), PurchaseResult::Success);
    EXPECT_TRUE(Project<ISaveDataService>().LoadData<ShopSaveData>()->tripleDamagePurchased);
    EXPECT_TRUE(Project<IBoostsService>().DamageBoostEnabled().value_or(false));
    EXPECT_EQ(Harvesting().GetDamage(), Harvesting().OriginalDamage() * 3.0F);
    EXPECT_GT(Harvesting().GetDamage(), plain);
    // The condition is never true, so all 600 frames run. Ten seconds of play must not end the
    // permanent boost.
    session->RunUntil([] { return false; }, 600, 1.0F / 60.0F);
    EXPECT_TRUE(Project<IBoostsService>().DamageBoostEnabled().value_or(false)) << "no timer";

    Restart();
    EXPECT_TRUE(Project<IBoostsService>().DamageBoostEnabled().value_or(false));
    EXPECT_EQ(Harvesting().GetDamage(), Harvesting().OriginalDamage() * 3.0F);
}

// Paid, but the backend could not be asked: the next start grants it with its VIP time.
TEST_F(PremiumInGame, AVipPaidButLeftOpenGetsItsTimeAtTheNextStart) {
    StartInTheHub();
    // The fault is set after the hub is reached, so the boot still had a working backend and only
    // the purchase meets the status 500.
    server.Script().SetFault(localserver::GameBackendRoutes::kRpcRoute,
                             localserver::RouteFault::Status(500));
    EXPECT_EQ(Buy(StoreProductTypeId::Vip), PurchaseResult::PurchaseError);
    EXPECT_FALSE(Project<IPremiumFacade>().IsNoAdsActive()) << "nothing granted";

    // Must come before the restart; otherwise the next start would meet the same failure and could
    // not complete the open purchase.
    server.Script().ClearAll();
    Restart();
    // The grant may arrive some frames after the hub is reached, hence the wait. The facade is
    // looked up inside the condition, from the session now running.
    ASSERT_TRUE(session->RunUntil([this] { return Project<IPremiumFacade>().IsVipActive(); }, 600,
                                  1.0F / 60.0F));
    EXPECT_NEAR(Project<IPremiumFacade>().Time().GetVipTimeLeft().TotalSeconds(), kThirtyDays,
                600.0);
}

}  // namespace game::premium_in_game_test

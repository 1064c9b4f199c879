/*
 * Follows the picks made in the daily-resource dialogs through a purchase: from the dialog into
 * the request payload, to the platform, and back as the places of the packs to grant. The payload
 * is a comma-separated list of places in the product's packs, in the order of picking. Once the
 * request is sent, the payload alone decides the grant, so neither a changed dialog nor a later
 * start alters it. A request with too few picks stops before it reaches the platform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"
#include "shop/offers/dialogs/resources/ResourceOfferRewardCell.h"
#include "tests/shop/store/StoreRig.h"
#include "tests/ui/UiFixture.h"

namespace game::store_test {
namespace daily_resources {

using engine::LogCapture;
using engine::LogLevel;
using P = StoreProductTypeId;
using Grants = std::vector<std::string>;

constexpr const char* k3x = "com.dunmarrow.game.daily_resources_3x";

// The store over the shipped products, with the two daily-resource dialogs registered on the
// scene's UI manager (picks made directly; the dialogs' own tests cover the cells).
class DailyResourcesPurchase : public ::testing::Test {
protected:
    DailyResourcesPurchase() {
        auto dormant = scene.GetWorld().Dormant();
        one = scene.AddRect("One").gameObject()->AddComponent<DailyResources1xOfferDialog>();
        three = scene.AddRect("Three").gameObject()->AddComponent<DailyResources3xOfferDialog>();
        for (int i = 0; i < 3; ++i) {
            auto* slot =
                scene.AddRect("Slot").gameObject()->AddComponent<ResourceOfferRewardCell>();
            slot->isSelectedCell = true;
            three->selectedCells.emplace_back(slot);
        }
        ui.Register(*one);
        ui.Register(*three);
        rig.uiManagerProvider.UIManager = &ui;
    }
    // The provider belongs to rig, which outlives ui because members are destroyed in reverse
    // order. Clearing the pointer keeps it from naming a destroyed manager during rig's own
    // teardown.
    ~DailyResourcesPurchase() override { rig.uiManagerProvider.UIManager = nullptr; }

    // The product's pack at that place.
    OfferedResourcePack Pack(int place) { return {place, std::make_shared<const ResourcePack>()}; }
    // Adds the places in the order given, whatever their number; one test stops at two. The packs
    // are empty because only the place goes into the payload, and the real contents come from the
    // product. A failed assertion leaves this helper but not the calling test.
    void PickThree(std::initializer_list<int> places) {
        for (const int place : places) {
            ASSERT_TRUE(three->TryAddReward(Pack(place)));
        }
    }

    StoreRig rig;
    engine::UiTestScene scene;
    testing::FakeUiManager ui{scene.RootCanvas()};
    DailyResources1xOfferDialog* one = nullptr;
    DailyResources3xOfferDialog* three = nullptr;
};

TEST_F(DailyResourcesPurchase, TheRequestCarriesThePicksAndTheGrantFollowsItNotTheDialog) {
    rig.Initialize();
    PickThree({3, 0, 1});
    // The platform's answer is held back so that the purchase stays open while the dialog changes;
    // the test completes it later.
    engine::TaskCompletionSource<PlatformPurchaseResult> answer;
    rig.platform.answer = answer;
    std::vector<PurchaseResult> heard;
    rig.store.Purchase(P::DailyResources3x,
                       [&](PurchaseResult result) { heard.push_back(result); });
    rig.Drain();
    ASSERT_EQ(rig.platform.payloads, std::vector<std::string>{"3,0,1"});

    // The dialog reopened meanwhile: its picks are gone, the purchase still grants what it carried.
    three->RemoveReward(Pack(3));
    PlatformPurchaseResult paid;
    paid.status = PlatformPurchaseStatus::Validated;
    paid.purchase = {k3x, "tx-held", "3,0,1"};
    ASSERT_TRUE(rig.platform.answer->TrySetResult(paid));
    rig.Drain();
    EXPECT_EQ(heard, std::vector<PurchaseResult>{PurchaseResult::Success});
    // The grants follow the payload's order, not the product's: place 3 is the plastic, place 0
    // the wood and place 1 the metal.
    EXPECT_EQ(rig.rewards.grants, (Grants{"300 Resource Plastic (shop_daily_resources_3x_offer)",
                                          "600 Resource Wood (shop_daily_resources_3x_offer)",
                                          "400 Resource Metal (shop_daily_resources_3x_offer)"}));
}

TEST_F(DailyResourcesPurchase, ARequestWithoutTheFullPicksStartsNoPurchase) {
    rig.Initialize();
    PickThree({0, 1});
    LogCapture log;
    EXPECT_EQ(rig.Buy(P::DailyResources3x),
              std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
    // The two picks made in the 3x dialog do not count for the 1x dialog, hence 0 of 1 in its
    // error.
    EXPECT_EQ(rig.Buy(P::DailyResources1x),
              std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
    EXPECT_TRUE(rig.platform.asked.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DailyResources3xPurchaseHandler: 2 of 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DailyResources1xPurchaseHandler: 0 of 1"));

    ASSERT_TRUE(one->TryAddReward(Pack(2)));
    EXPECT_EQ(rig.Buy(P::DailyResources1x), std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(rig.platform.payloads.back(), "2");
    EXPECT_EQ(rig.rewards.grants, Grants{"300 Resource Branch (shop_daily_deals)"});
}

// A purchase granted at a later start grants the picks its request carried; a payload that
// does not name exactly the picks among the product's packs is refused, nothing recorded or
// closed, so it is not lost.
TEST_F(DailyResourcesPurchase, AnOpenPurchaseGrantsThePicksItsRequestCarried) {
    struct Case {
        const char* payload;
        Grants grants;
    };
    // An empty list marks a payload that must be refused; the loop derives its other expectations
    // from that.
    const Grants refused;
    const std::vector<Case> cases{
        {"9,8,0",
         {"200 Resource Wires (shop_daily_resources_3x_offer)",
          "200 Resource Cement (shop_daily_resources_3x_offer)",
          "600 Resource Wood (shop_daily_resources_3x_offer)"}},
        {"", refused},
        {"1,2", refused},
        {"1,2,3,4", refused},
        {"1,2,10", refused},
        {"1,,2", refused},
        {"1,2,", refused},
        {"a,b,c", refused},
        {"-1,2,3", refused},
        {"99999999999,1,2", refused},
    };
    // Each case uses a new rig without the fixture's dialogs, so the picks can come only from the
    // payload. Place 9 is accepted and 10 refused, so the valid places end at 9. "1,,2" and "1,2,"
    // have three fields but one is empty, and 99999999999 is above 2147483647, the top of a 32-bit
    // int.
    for (const Case& c : cases) {
        StoreRig open;
        // The open purchase and the scene name are set before Initialize. The outcome is read only
        // after the scene change is reported and the queued work drained.
        open.platform.open = {{k3x, "tx-open", c.payload}};
        open.scenes.sceneName = "CampHub";
        LogCapture log;
        open.Initialize();
        open.scenes.finished.Raise();
        open.Drain();
        EXPECT_EQ(open.rewards.grants, c.grants) << c.payload;
        const bool granted = !c.grants.empty();
        EXPECT_EQ(open.Shop().purchases.empty(), !granted) << c.payload;
        EXPECT_EQ(open.platform.acknowledged.empty(), !granted) << c.payload;
        EXPECT_EQ(log.Contains(LogLevel::Error, "not granted"), !granted) << c.payload;
    }
}

}  // namespace daily_resources
}  // namespace game::store_test

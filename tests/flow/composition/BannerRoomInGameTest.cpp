/*
 * Boots a server-backed session into the hub, opens the shop and compares the heights of the store
 * page's list and of the gap below it, before and after NoAds is bought. The fixture's helpers
 * turn waiting into plain calls: they run the session frame by frame until the shop is open or the
 * store has answered, then hand back the dialog or the result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "shop/ui/ShopDialog.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/manager/UIManager.h"

// The shop's pages keep their lists clear of the banner strip while it shows, so the last group
// scrolls above it; once ads are bought off, the lists reach the bottom again.
namespace game::banner_room_in_game_test {

constexpr float kFrame = 1.0F / 60.0F;

class BannerRoomInGame : public session_test::ServerBackedSession {
protected:
    BannerRoomInGame() : ServerBackedSession("banner-room-in-game") {}

    // Waits up to 300 frames, five seconds at kFrame, for the shop to become available, then up to
    // one second for the dialog. The checks are EXPECT because gtest's fatal assertions need a
    // function that returns void.
    ShopDialog& OpenShop() {
        IShopManager& manager = Project<IShopManager>();
        EXPECT_TRUE(session->RunUntil([&] { return manager.IsShopAvailable(); }, 300, kFrame));
        auto* shop = Project<UIManagerProvider>().UIManager->GetDialog<ShopDialog>();
        EXPECT_NE(shop, nullptr);
        shop->OpenTo(ShopGroupType::SoftCurrency);
        EXPECT_TRUE(session->RunUntil([&] { return shop->IsActive(); }, 60, kFrame));
        return *shop;
    }
    PurchaseResult Buy(StoreProductTypeId product) {
        std::optional<PurchaseResult> heard;
        Project<IStoreFacade>().Purchase(product,
                                         [&heard](PurchaseResult result) { heard = result; });
        EXPECT_TRUE(session->RunUntil([&] { return heard.has_value(); }, 600, kFrame));
        // A store that stays silent for the 600 frames reads as NetworkError, so a caller
        // expecting Success fails too.
        return heard.value_or(PurchaseResult::NetworkError);
    }
    static float Height(engine::Transform& rect) {
        return static_cast<engine::RectTransform&>(rect).GetRect().height;
    }
};

TEST_F(BannerRoomInGame, TheStorePagesListEndsAboveTheBannerUntilAdsAreBoughtOff) {
    Boot();
    StoreHubPlayer();
    RunToHub();
    ASSERT_TRUE(Project<IBannerState>().IsBannerEnabled());
    ShopDialog& shop = OpenShop();
    engine::Transform* page = shop.transform()->Find("StorePage");
    ASSERT_NE(page, nullptr);
    engine::Transform* list = page->Find("Viewport");
    engine::Transform* space = page->Find("BannerSpace");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(space, nullptr);
    const auto banner = static_cast<float>(UIManager::BannerSafeZone);
    // The rects are read after two more frames, which gives the layout time to follow the banner's
    // state.
    session->Loop().RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(Height(*space), banner);
    EXPECT_FLOAT_EQ(Height(*list), Height(*page) - banner);

    ASSERT_EQ(Buy(StoreProductTypeId::NoAds), PurchaseResult::Success);
    ASSERT_FALSE(Project<IBannerState>().IsBannerEnabled());
    session->Loop().RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(Height(*space), 0.0F);
    // With the gap at zero the list takes the page's full height.
    EXPECT_FLOAT_EQ(Height(*list), Height(*page));
}

}  // namespace game::banner_room_in_game_test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "shop/buttons/ShopButton.h"
#include "tests/shop/ui/ShopDialogRig.h"

namespace game::shop_ui_test {
namespace {

class ShopDialogTest : public ShopDialogRig {};

// From the HUD the shop always lands on Store over a paused game, its groups appearing one
// after another 0.045 s apart; the Store tab looks selected and only the other one is clickable.
TEST_F(ShopDialogTest, OpeningLandsOnStoreWithItsGroupsAppearingOneAfterAnother) {
    MakeShop();
    OpenFromHud();

    ASSERT_TRUE(shop->IsActive());
    EXPECT_EQ(clock.pauses, 1);
    EXPECT_TRUE(PageOf(ShopPageType::Store).IsActive());
    EXPECT_FALSE(PageOf(ShopPageType::Special).gameObject()->ActiveSelf());
    ShopTab& store = TabOf(ShopPageType::Store);
    ShopTab& special = TabOf(ShopPageType::Special);
    EXPECT_TRUE(Shown(store.enabledIcon));
    EXPECT_FALSE(Shown(store.disabledIcon));
    EXPECT_FALSE(store.Interactable());
    EXPECT_TRUE(special.Interactable());
    EXPECT_FALSE(Shown(special.enabledIcon));
    EXPECT_EQ(store.transform()->SiblingIndex(), 1) << "the selected tab is drawn on top";
    EXPECT_EQ(sounds.Plays("tabSwitch"), 1);

    ShopDialogGroupWidget& first = GroupOf(ShopGroupType::DailyOffers);
    ShopDialogGroupWidget& second = GroupOf(ShopGroupType::HardCurrency);
    EXPECT_FLOAT_EQ(first.Alpha(), 0.0F);
    // The first starts after 0.045 s and is full 0.25 s later; the second starts 0.045 s after.
    scene.Run(0.045F + 0.25F + 0.01F, 0.005F);
    EXPECT_FLOAT_EQ(first.Alpha(), 1.0F);
    EXPECT_LT(second.Alpha(), 1.0F);
    EXPECT_GT(second.Alpha(), 0.0F);
    scene.Run(0.5F, 0.005F);
    EXPECT_FLOAT_EQ(second.Alpha(), 1.0F);
    EXPECT_FLOAT_EQ(second.transform()->LocalScale().x, 1.0F);
}

// A page's opening marks its groups viewed, once each; the tabs' dots and the dialog's follow.
TEST_F(ShopDialogTest, OpeningAPageMarksItsGroupsViewedAndTheDotsFollow) {
    MakeShop();
    EXPECT_TRUE(shop->IsNotificationActive()) << "groups never shown are new";

    OpenFromHud();
    EXPECT_EQ(shopManager.settings, 2);
    EXPECT_TRUE(shopManager.IsGroupViewed(ShopGroupType::DailyOffers));
    EXPECT_TRUE(shopManager.IsGroupViewed(ShopGroupType::HardCurrency));
    EXPECT_FALSE(shopManager.IsGroupViewed(ShopGroupType::WeeklyOffers));
    EXPECT_FALSE(Shown(TabOf(ShopPageType::Store).notification));
    EXPECT_TRUE(Shown(TabOf(ShopPageType::Special).notification));
    EXPECT_TRUE(shop->IsNotificationActive());

    TabOf(ShopPageType::Special).ForceClick();
    EXPECT_TRUE(PageOf(ShopPageType::Special).IsActive());
    EXPECT_FALSE(PageOf(ShopPageType::Store).gameObject()->ActiveSelf());
    EXPECT_EQ(shopManager.settings, 4);
    EXPECT_FALSE(Shown(TabOf(ShopPageType::Special).notification));
    EXPECT_FALSE(shop->IsNotificationActive());
    EXPECT_EQ(sounds.Plays("tabSwitch"), 2);

    // A reset elsewhere makes a group new again: the open shop's tab hears it.
    shopManager.SetGroupNotificationViewed(ShopGroupType::HardCurrency, false);
    EXPECT_TRUE(Shown(TabOf(ShopPageType::Store).notification));
}

// A group whose shown button has something to claim keeps its dot, and so do its tab and the
// dialog, though its kind was viewed; the group refreshes its buttons with itself.
TEST_F(ShopDialogTest, AClaimableButtonKeepsItsGroupsDotAfterThePageWasViewed) {
    MakeShop();
    ShopDialogGroupWidget& daily = GroupOf(ShopGroupType::DailyOffers);
    engine::RectTransform& buttonRect = scene.AddRect("Claim", daily.GetRectTransform());
    auto* claim = buttonRect.gameObject()->AddComponent<ShopButton>();
    claim->alwaysHasNotification = true;
    int refreshes = 0;
    claim->OnUpdateView.Subscribe([&] { ++refreshes; });
    PageOf(ShopPageType::Store).RegisterGroups();
    ASSERT_EQ(refreshes, 1);

    OpenFromHud();
    EXPECT_TRUE(shopManager.IsGroupViewed(ShopGroupType::DailyOffers));
    EXPECT_TRUE(daily.IsNotificationActive());
    EXPECT_TRUE(Shown(TabOf(ShopPageType::Store).notification));
    EXPECT_GT(refreshes, 1) << "the opening refreshed the group";

    claim->alwaysHasNotification = false;
    EXPECT_FALSE(daily.IsNotificationActive());
    EXPECT_FALSE(PageOf(ShopPageType::Store).IsNotificationActive());
}

// Opening at a group switches to its page without animation and scrolls it into view: a group
// already close is left, a far one is jumped to first and then glided to for longer.
TEST_F(ShopDialogTest, OpenToSwitchesToTheGroupsPageAndScrollsItIntoView) {
    struct Case {
        std::string name;
        float groupY;        // the group's anchored height in the content
        float atOnce;        // the content's place right after OpenTo
        float beforeTheEnd;  // how long the glide has not yet arrived
        float end;           // the content's place at the end
    };
    const std::vector<Case> cases = {
        {"30 units away: no scroll", -130.0F, 0.0F, 0.0F, 0.0F},
        {"1000 units away: a short glide", -1100.0F, 0.0F, 0.3F, 1000.0F},
        {"3000 units away: a jump, then a long glide", -3100.0F, 500.0F, 0.45F, 3000.0F},
    };
    MakeShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (shop->IsActive()) {
            shop->Close();
        }
        GroupOf(ShopGroupType::HardCurrency)
            .GetRectTransform()
            ->SetAnchoredPosition({0.0F, c.groupY});
        shop->OpenTo(ShopGroupType::HardCurrency);

        EXPECT_TRUE(PageOf(ShopPageType::Store).IsActive());
        EXPECT_FALSE(TabOf(ShopPageType::Store).Interactable());
        EXPECT_EQ(GroupOf(ShopGroupType::HardCurrency).GetRectTransform()->Pivot(),
                  engine::Vector2(0.5F, 1.0F));
        EXPECT_NEAR(StoreContent().AnchoredPosition().y, c.atOnce, 0.01F);
        if (c.beforeTheEnd > 0.0F) {
            scene.Run(c.beforeTheEnd);
            EXPECT_LT(StoreContent().AnchoredPosition().y, c.end - 1.0F);
        }
        scene.Run(0.6F);
        EXPECT_NEAR(StoreContent().AnchoredPosition().y, c.end, 0.5F);
    }
}

// Without a scroll view the page still opens at the group; the group's pivot is set and
// nothing moves.
TEST_F(ShopDialogTest, APageWithoutScrollViewOpensAtAGroupWithoutScrolling) {
    MakeShop();
    engine::LogCapture log;
    shop->OpenTo(ShopGroupType::EnhancerPacks);

    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(PageOf(ShopPageType::Special).IsActive());
    EXPECT_FALSE(PageOf(ShopPageType::Store).gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(TabOf(ShopPageType::Special).enabledIcon));
    ShopDialogGroupWidget& group = GroupOf(ShopGroupType::EnhancerPacks);
    EXPECT_EQ(group.GetRectTransform()->Pivot(), engine::Vector2(0.5F, 1.0F));
    EXPECT_EQ(group.GetRectTransform()->AnchoredPosition().y, -600.0F);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// Closing gives back only the pause the shop took; losing the connection closes it.
TEST_F(ShopDialogTest, ClosingResumesOnlyAGameThatWasNotPausedAtOpening) {
    struct Case {
        std::string name;
        bool pausedBefore;
        bool loseConnection;
        int resumes;
    };
    const std::vector<Case> cases = {
        {"running game, closed", false, false, 1},
        {"paused game, closed", true, false, 0},
        {"running game, connection lost", false, true, 1},
    };
    MakeShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.paused = c.pausedBefore;
        clock.resumes = 0;
        clock.hasConnection = true;
        OpenFromHud();
        ASSERT_TRUE(clock.paused);
        if (c.loseConnection) {
            clock.LoseConnection();
        } else {
            shop->Close();
        }
        EXPECT_FALSE(shop->IsActive());
        EXPECT_EQ(clock.resumes, c.resumes);
        EXPECT_EQ(clock.paused, c.pausedBefore);
    }
}

// A lost connection leaves a closed shop closed, and before the server time is known the shop
// does not open at all.
TEST_F(ShopDialogTest, NothingOpensBeforeTheServerTimeAndAClosedShopIgnoresTheConnection) {
    MakeShop();
    clock.LoseConnection();
    EXPECT_FALSE(shop->IsActive());

    clock.hasConnection = true;
    clock.serverTimeReceived = false;
    shop->OpenTo(ShopGroupType::HardCurrency);
    EXPECT_FALSE(shop->IsActive());
    EXPECT_EQ(clock.pauses, 0);
}

TEST_F(ShopDialogTest, APageTypeNoPageHasIsLoggedAndAnswersNone) {
    MakeShop(false);
    engine::LogCapture log;
    EXPECT_EQ(shop->GetPageByType(ShopPageType::Special), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not supported page type: Special"));
    EXPECT_NE(shop->GetPageByType(ShopPageType::Store), nullptr);
}

}  // namespace
}  // namespace game::shop_ui_test

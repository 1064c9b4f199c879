/*
 * Checks when the button that opens the shop is visible, when its dot shows and what a click does.
 * Each test calls MakeShop before MakeButton, then changes the map, the shop's availability or the
 * connection on the rig's fakes and looks at the button. Some changes reach the button through an
 * event, others only when it is updated or clicked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "shop/ui/ShopOpenButton.h"
#include "tests/shop/ui/ShopDialogRig.h"

namespace game::shop_ui_test {
namespace {

class ShopOpenButtonTest : public ShopDialogRig {
protected:
    // The button gets no parent, so it stands outside the dialog's tree and closing the shop does
    // not hide it. Its dot is assigned inside the builder, before Make injects the object.
    ShopOpenButton& MakeButton() {
        ShopOpenButton* button = nullptr;
        Make("ShopButton", [&](engine::GameObject& object) {
            button = object.AddComponent<ShopOpenButton>();
            button->notificationObject =
                scene.AddRect("Dot", object.GetComponent<engine::RectTransform>()).gameObject();
        });
        return *button;
    }
};

TEST_F(ShopOpenButtonTest, ShowsInTheHubsAndTheTutorialZoneOnlyWhileTheShopIsAvailable) {
    struct Case {
        MapType map;
        bool available;
        bool shown;
    };
    // The unavailable rows use maps that otherwise show the button, and the last two rows keep the
    // shop available, so each hidden case has a single cause.
    const std::vector<Case> cases = {
        {MapType::CampHub, true, true},      {MapType::AirportHub, true, true},
        {MapType::TutorialZone, true, true}, {MapType::TutorialZone, false, false},
        {MapType::CampHub, false, false},    {MapType::Expedition, true, false},
        {MapType::ZombieNest, true, false},
    };
    MakeShop();
    ShopOpenButton& button = MakeButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText(c.map) + (c.available ? " available" : " unavailable"));
        mapType.SetMapType(c.map);
        shopManager.available = c.available;
        // Setting the fakes' values raises no event here, so the view is refreshed by hand.
        button.UpdateView();
        EXPECT_EQ(button.gameObject()->ActiveSelf(), c.shown);
    }
}

// Hidden in the tutorial zone, it checks again when the tutorial completes.
TEST_F(ShopOpenButtonTest, TheTutorialsEndShowsTheHiddenButton) {
    MakeShop();
    mapType.SetMapType(MapType::TutorialZone);
    // Set before the button is made, so that it comes up hidden without a call to UpdateView.
    shopManager.available = false;
    ShopOpenButton& button = MakeButton();
    ASSERT_FALSE(button.gameObject()->ActiveSelf());

    shopManager.available = true;
    // The event alone brings the button back: the fake's IsTutorialCompleted still answers false.
    tutorial.completed.Raise();
    EXPECT_TRUE(button.gameObject()->ActiveSelf());
}

// The dot shows while the shop holds a group never viewed and there is a connection; viewing
// every page puts it out.
TEST_F(ShopOpenButtonTest, TheDotFollowsTheShopsNewGroupsWhileConnected) {
    MakeShop();
    ShopOpenButton& button = MakeButton();
    EXPECT_TRUE(Shown(button.notificationObject));

    clock.LoseConnection();
    EXPECT_FALSE(Shown(button.notificationObject));
    // The flag is restored before the event is raised, so a listener that checks the connection
    // finds it present.
    clock.hasConnection = true;
    clock.connectionRefresh.Raise();
    EXPECT_TRUE(Shown(button.notificationObject));

    OpenFromHud();
    EXPECT_TRUE(Shown(button.notificationObject)) << "the Special page is still new";
    // Opening viewed the two Store groups; this click views the two on the Special page, and no
    // new group remains.
    TabOf(ShopPageType::Special).ForceClick();
    EXPECT_FALSE(Shown(button.notificationObject));
}

TEST_F(ShopOpenButtonTest, AClickOpensTheShopOnStoreOnlyWithAConnection) {
    MakeShop();
    ShopOpenButton& button = MakeButton();
    // Only the flag changes and connectionRefresh is not raised, so the click itself has to look
    // at the connection.
    clock.hasConnection = false;
    button.ForceClick();
    EXPECT_FALSE(shop->IsActive());

    clock.hasConnection = true;
    button.ForceClick();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(PageOf(ShopPageType::Store).IsActive());
}

}  // namespace
}  // namespace game::shop_ui_test

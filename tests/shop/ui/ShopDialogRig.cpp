/*
 * Builds the shop dialog that the shop UI tests run against: a scene tree put together in code,
 * with fakes behind its services. The constructor binds the fixture's fakes into the container,
 * and MakeShop then makes the root, the navigation and the pages through Make, which injects each
 * object once its builder has filled it. The lookups at the end search the dialog through the shop
 * pointer, which is null until MakeShop has run, so a test has to call MakeShop first.
 */
#include "tests/shop/ui/ShopDialogRig.h"

#include <stdexcept>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "persistence/records/ShopSaveData.h"

namespace game::shop_ui_test {
namespace {

struct GroupPlace {
    ShopGroupType type;
    float y;  // its anchored height in the content
};

}  // namespace

// The container is declared after the fakes it is given here, so it is destroyed before them and
// its bindings do not outlive their instances.
ShopDialogRig::ShopDialogRig() {
    // Gives the event a name the tests can count by, as in sounds.Plays("tabSwitch").
    sounds.events.tabSwitch = "tabSwitch";
    container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
    container.Bind<ILightService>().To<testing::FakeLightService>().FromInstance(light);
    container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
    container.Bind<IShopManager>().To<test_support::FakeShopManager>().FromInstance(shopManager);
    container.Bind<ITimeService>().To<PausingClock>().FromInstance(clock);
    container.Bind<ITutorialService>().To<Tutorial>().FromInstance(tutorial);
    container.Bind<MapTypeProvider>().FromInstance(mapType);
    container.Build();
}

ShopDialogRig::~ShopDialogRig() {
    // This body runs before the members are destroyed, so tweens a test left running, such as a
    // half-finished glide, end while the scene still exists.
    engine::TweenManager::Current().KillAll();
}

ShopDialog& ShopDialogRig::MakeShop(bool withSpecialPage) {
    // The root comes first because the later builders write to shop or hang their objects under
    // its rect.
    engine::GameObject& root = Make("ShopDialog", [&](engine::GameObject& object) {
        object.AddComponent<engine::CanvasGroup>();
        shop = object.AddComponent<ShopDialog>();
        shop->dialogType = DialogType::Fullscreen;
    });
    auto* rootRect = root.GetComponent<engine::RectTransform>();

    Make(
        "Navigation",
        [&](engine::GameObject& navigationObject) {
            auto* navigation = navigationObject.AddComponent<ShopNavigation>();
            shop->shopNavigation = navigation;
            auto* navigationRect = navigationObject.GetComponent<engine::RectTransform>();
            // Both tabs are made even when the Special page is left out; then TabOf finds a
            // Special tab while PageOf throws for the same type.
            for (ShopPageType type : {ShopPageType::Store, ShopPageType::Special}) {
                engine::RectTransform& tabRect =
                    scene.AddRect(EnumText(type) + "Tab", navigationRect);
                auto* tab = tabRect.gameObject()->AddComponent<ShopTab>();
                tab->pageType = type;
                tab->enabledIcon = scene.AddRect("Enabled", &tabRect).gameObject();
                tab->disabledIcon = scene.AddRect("Disabled", &tabRect).gameObject();
                tab->notification = scene.AddRect("Dot", &tabRect).gameObject();
                navigation->tabs.emplace_back(tab);
            }
        },
        rootRect);

    // Groups are anchored to the top centre of their parent, so y is negative going down: -1100 is
    // 1100 units below the top edge. The pivot is not touched here, which lets tests see OpenTo
    // set it.
    auto addGroup = [&](engine::RectTransform& parent, GroupPlace place) {
        engine::RectTransform& rect = scene.AddRect(EnumText(place.type), &parent);
        rect.SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
        rect.SetSizeDelta({800.0F, 400.0F});
        rect.SetAnchoredPosition({0.0F, place.y});
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        rect.gameObject()->AddComponent<ShopDialogGroupWidget>()->groupType = place.type;
    };

    Make(
        "StorePage",
        [&](engine::GameObject& pageObject) {
            auto* page = pageObject.AddComponent<ShopPage>();
            page->pageType = ShopPageType::Store;
            auto* pageRect = pageObject.GetComponent<engine::RectTransform>();
            engine::RectTransform& viewport = scene.AddRect("Viewport", pageRect);
            viewport.SetSizeDelta({800.0F, kViewportHeight});
            auto* scroll = viewport.gameObject()->AddComponent<engine::ScrollRect>();
            scroll->horizontal = false;
            scroll->inertia = false;
            engine::RectTransform& content = scene.AddRect("Content", &viewport);
            content.SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
            content.SetPivot({0.5F, 1.0F});
            // With 6000 units of content in a viewport of 1000 there are 5000 to scroll, enough
            // for the test that moves a group to -3100 and expects the content to end at 3000.
            content.SetSizeDelta({800.0F, kContentHeight});
            scroll->content = &content;
            scroll->viewport = &viewport;
            page->mainScrollRect = scroll;
            addGroup(content, {ShopGroupType::DailyOffers, -100.0F});
            // With the content at its top, this anchor lies 100 units below the viewport's lower
            // edge, so opening the shop at this group needs a scroll.
            addGroup(content, {ShopGroupType::HardCurrency, -1100.0F});
        },
        rootRect);

    if (withSpecialPage) {
        Make(
            "SpecialPage",
            [&](engine::GameObject& pageObject) {
                auto* page = pageObject.AddComponent<ShopPage>();
                page->pageType = ShopPageType::Special;
                auto* pageRect = pageObject.GetComponent<engine::RectTransform>();
                // The groups hang directly under the page and mainScrollRect stays unset, which
                // gives the tests a page without scrolling.
                addGroup(*pageRect, {ShopGroupType::WeeklyOffers, -100.0F});
                addGroup(*pageRect, {ShopGroupType::EnhancerPacks, -600.0F});
            },
            rootRect);
    }
    ui.Register(*shop);
    // Deactivated last, once everything is built and registered, so each test starts from a closed
    // shop.
    root.SetActive(false);
    return *shop;
}

ShopDialogGroupWidget& ShopDialogRig::GroupOf(ShopGroupType type) const {
    for (ShopPage* page : shop->Pages()) {
        if (ShopDialogGroupWidget* group = page->Group(type)) {
            return *group;
        }
    }
    // Throwing names the missing type in the test's failure, and lets the callers use the result
    // without a null check.
    throw std::runtime_error("no group " + EnumText(type));
}

ShopTab& ShopDialogRig::TabOf(ShopPageType type) const {
    for (const engine::Ref<ShopTab>& tab : shop->shopNavigation->tabs) {
        if (tab->pageType == type) {
            return *tab.Get();
        }
    }
    throw std::runtime_error("no tab " + EnumText(type));
}

ShopPage& ShopDialogRig::PageOf(ShopPageType type) const {
    for (ShopPage* page : shop->Pages()) {
        if (page->pageType == type) {
            return *page;
        }
    }
    throw std::runtime_error("no page " + EnumText(type));
}

engine::RectTransform& ShopDialogRig::StoreContent() const {
    // Relies on the scroll view that only the Store page gets. The result is the live rect, so its
    // position can be read again after each scene.Run.
    return *PageOf(ShopPageType::Store).mainScrollRect->content.Get();
}

}  // namespace game::shop_ui_test

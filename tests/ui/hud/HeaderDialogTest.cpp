/*
 * Checks which counters of the header show and pop when PopCurrencies runs, with the perk counter
 * depending on the shop screen. MakeHeader builds the header, optionally hands it the type ids
 * naming the shop, and hangs one counter per currency under it. The tests then open or leave out a
 * ShopLike dialog and ask the tween manager whether each icon is moving.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "support/WorldFrames.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/CounterTapDialogs.h"
#include "ui/hud/HeaderDialog.h"

namespace game {
namespace {

// A type of its own, so that its type id tells the shop apart from a plain Dialog.
class ShopLike final : public Dialog {};

// The header with its three counters, made with or without the screens that name the shop.
class HeaderDialogTest : public testing::UiFixture {
protected:
    // Runs before the members are destroyed, so the header goes while the screens it was given a
    // pointer to still exist.
    ~HeaderDialogTest() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    HeaderDialog& MakeHeader(bool withScreens) {
        if (withScreens) {
            screens.emplace(
                CounterTapDialogs{DialogTypeId::Of<ShopLike>(), DialogTypeId::Of<Dialog>()});
        }
        HeaderDialog& header = MakeDialog<HeaderDialog>("Header", false, DialogType::HUD);
        // Without screens the header gets an empty list, not a list holding null.
        header.Construct(screens ? std::vector<CounterTapDialogs*>{&*screens}
                                 : std::vector<CounterTapDialogs*>{});
        for (auto field : {&HeaderDialog::softCurrency, &HeaderDialog::hardCurrency,
                           &HeaderDialog::perkCurrency}) {
            engine::GameObject& counter = Make(
                "Counter",
                [](engine::GameObject& object) { object.AddComponent<CurrencyWidget>(); },
                header.GetComponent<engine::RectTransform>());
            header.*field = counter.GetComponent<CurrencyWidget>();
        }
        return header;
    }
    // Tweens are looked up by their target, here the icon seen as its engine::Object base.
    static bool Popping(const CurrencyWidget& counter) {
        return engine::TweenManager::Current().IsTweening(
            static_cast<const engine::Object*>(counter.Icon()));
    }

    std::optional<CounterTapDialogs> screens;
};

TEST_F(HeaderDialogTest, ThePerkCurrencyShowsAndPopsOnlyWhileTheShopIsThereAndClosed) {
    HeaderDialog& header = MakeHeader(true);
    ShopLike& shop = MakeDialog<ShopLike>("Shop", false, DialogType::Fullscreen);
    header.PopCurrencies();
    EXPECT_TRUE(Popping(*header.softCurrency));
    EXPECT_TRUE(Popping(*header.hardCurrency));
    EXPECT_TRUE(header.perkCurrency->gameObject()->ActiveSelf());
    EXPECT_TRUE(Popping(*header.perkCurrency));

    // Drops the pops of the first half; otherwise the perk icon could still count as popping from
    // before the shop opened.
    engine::TweenManager::Current().KillAll();
    shop.Open();
    header.PopCurrencies();
    EXPECT_TRUE(Popping(*header.softCurrency));
    EXPECT_FALSE(header.perkCurrency->gameObject()->ActiveSelf())
        << "hidden while the shop is open";
    EXPECT_FALSE(Popping(*header.perkCurrency));
}

TEST_F(HeaderDialogTest, WithoutAShopThePerkCurrencyStaysHidden) {
    // The order matters: once emplaced, screens stays filled, and a later MakeHeader(false) would
    // still pass it on.
    for (bool withScreens : {false, true}) {
        HeaderDialog& header = MakeHeader(withScreens);
        header.PopCurrencies();
        EXPECT_TRUE(Popping(*header.hardCurrency));
        EXPECT_FALSE(header.perkCurrency->gameObject()->ActiveSelf()) << withScreens;
    }
}

}  // namespace
}  // namespace game

/*
 * Tests two map widgets by building them on scene objects and driving them through activation,
 * direct calls and hand-raised stock or store events. Objects that need a controlled first showing
 * are made inactive, wired with Construct and then activated. Each listening test ends by hiding
 * the object and raising one more event, which must change nothing on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "nests/ui/MutagenBoosterWidget.h"
#include "nests/ui/ZombieNestsPiggyBankButton.h"
#include "support/FakeStore.h"
#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace map_buttons {

class ShownOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> shown;
};

// The count follows the boosters while the widget is shown, and only the boosters.
TEST(MutagenBoosterWidget, CountsTheBoostersOwnedWhileShown) {
    NestsCoreRig rig;
    engine::GameObject* object = rig.world.CreateGameObject("Boosters");
    // Deactivated before the component is added, so the text and the stock are in place by the
    // time the widget is first shown.
    object->SetActive(false);
    auto* widget = object->AddComponent<MutagenBoosterWidget>();
    widget->currentMutagenBoostersText =
        rig.world.CreateGameObject("Count")->AddComponent<engine::Text>();
    widget->Construct(rig.stock);
    const auto Shown = [widget] { return widget->currentMutagenBoostersText.Get()->GetText(); };
    // Sets the amount first and raises the event second, so a listener that reads the stock finds
    // the new value.
    const auto Change = [&rig](const char* key, int amount) {
        rig.stock.Set(key, amount);
        rig.stock.added.Raise(*rig.stock.GetResource(key), amount);
    };

    // Still hidden here: a direct Refresh writes the count without waiting for activation or an
    // event.
    rig.stock.Set("MutagenBooster", 2);
    widget->Refresh();
    EXPECT_EQ(Shown(), "2");

    object->SetActive(true);
    Change("MutagenBooster", 3);
    EXPECT_EQ(Shown(), "3");
    // A widget that copied the amount of whichever resource was added would show 40 here.
    Change("Mutagen", 40);
    EXPECT_EQ(Shown(), "3") << "another resource";

    object->SetActive(false);
    Change("MutagenBooster", 5);
    EXPECT_EQ(Shown(), "3") << "hidden, it does not listen";
}

TEST(MutagenBoosterWidget, WithoutItsTextItLogsItsObject) {
    NestsCoreRig rig;
    auto* widget = rig.world.CreateGameObject("TopBoosters")->AddComponent<MutagenBoosterWidget>();
    widget->Construct(rig.stock);

    widget->Refresh();

    // The message carries the object's name, which tells apart several widgets with the same
    // missing reference.
    EXPECT_TRUE(
        rig.log.Contains(engine::LogLevel::Error, "TopBoosters has no currentMutagenBoostersText"));
}

// Builds on the core rig, so world, core and piggyBank come from the base. The button is fully
// wired and the bank initialized while the object is still inactive, which lets a test fill the
// bank either before or after showing it.
struct PiggyRig : NestsCoreRig {
    PiggyRig() {
        object = world.CreateGameObject("PiggyBank");
        object->SetActive(false);
        button = object->AddComponent<ZombieNestsPiggyBankButton>();
        button->notification = world.CreateGameObject("Dot");
        button->shine = world.CreateGameObject("Shine");
        button->icon = world.CreateGameObject("Icon")->AddComponent<engine::Image>();
        button->skinnyPiggySprite = "Skinny";
        button->fullPiggySprite = "Full";
        button->Construct(offers, core, store);
        piggyBank.Initialize();
    }
    // An icon with no sprite reads as an empty name, so a comparison fails instead of
    // dereferencing null.
    std::string Icon() const {
        const auto& sprite = button->icon.Get()->GetSprite();
        return sprite != nullptr ? sprite->name : "";
    }
    bool Dot() const { return button->notification.Get()->ActiveSelf(); }
    bool Shine() const { return button->shine.Get()->ActiveSelf(); }

    ShownOffers offers;
    test_support::FakeStore store;
    engine::GameObject* object = nullptr;
    ZombieNestsPiggyBankButton* button = nullptr;
};

// Bank 1 holds 2400: full, the piggy shines; once it is bought the button turns skinny on the
// purchase of a piggy-bank product, not of another product.
TEST(ZombieNestsPiggyBankButton, ShinesWhileABankIsFullAndSlimsWhenItIsBought) {
    PiggyRig rig;
    rig.object->SetActive(true);
    EXPECT_EQ(rig.Icon(), "Skinny");
    EXPECT_FALSE(rig.Shine());
    EXPECT_FALSE(rig.Dot());

    rig.piggyBank.StoreMutagenToPiggyBank(2400);
    // The test asks for the check itself after storing; icon, shine and dot are all read after
    // this one call.
    rig.button->CheckForNotification();
    EXPECT_EQ(rig.Icon(), "Full");
    EXPECT_TRUE(rig.Shine());
    EXPECT_TRUE(rig.Dot()) << "unseen progress";

    // The bank is emptied before any event is raised, so the icon staying Full after
    // MutagenBoosters shows that the product type, not the bank's state alone, decides whether the
    // button redraws.
    rig.piggyBank.RemovePiggyBank(1);
    rig.store.purchased.Raise(StoreProductTypeId::MutagenBoosters);
    EXPECT_EQ(rig.Icon(), "Full") << "not a piggy-bank product";
    rig.store.purchased.Raise(StoreProductTypeId::PiggyBank_01);
    EXPECT_EQ(rig.Icon(), "Skinny");
    EXPECT_FALSE(rig.Shine());

    rig.object->SetActive(false);
    rig.piggyBank.StoreMutagenToPiggyBank(2400);
    rig.store.purchased.Raise(StoreProductTypeId::PiggyBank_01);
    EXPECT_EQ(rig.Icon(), "Skinny") << "hidden, it does not listen";
}

TEST(ZombieNestsPiggyBankButton, ItsPressShowsThePiggyBankOfferAndClearsTheDot) {
    PiggyRig rig;
    rig.piggyBank.StoreMutagenToPiggyBank(200);
    rig.object->SetActive(true);
    // Asserted first because the later check that the dot is off would prove nothing if it had
    // never been on. The 200 stored before activation is enough to light it, well below the 2400
    // that fills bank 1.
    ASSERT_TRUE(rig.Dot());
    int clicks = 0;
    rig.button->OnClick.Subscribe([&clicks] { ++clicks; });

    rig.button->ClickPerformed();

    // The whole list is compared, so one press must show exactly one offer, of type 43.
    EXPECT_EQ(rig.offers.shown, std::vector<OfferTypeId>{OfferTypeId{43}});
    EXPECT_FALSE(rig.Dot());
    // ClickPerformed handles the press without raising OnClick, so a subscriber there hears
    // nothing.
    EXPECT_EQ(clicks, 0);
}

}  // namespace map_buttons
}  // namespace game::nests_test

/*
 * Checks both outcomes of OpenLowCombatPowerDialog by calling the real facade over small doubles.
 * The fixture registers a hidden dialog with the UI manager, and the test flips one flag on the
 * offer recorder between two calls. The recorder's list and the dialog's active state then tell
 * which branch ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "shop/offers/triggers/LowCpDialog.h"
#include "shop/paid/PaidProductsFacade.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/KeyedStock.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

constexpr OfferTypeId kCombatPower{4};

class ShownOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    // The kind is checked as well as the flag, so asking about any other offer gets false even
    // while displayable is set.
    bool CanBeDisplayed(OfferTypeId type) override { return displayable && type == kCombatPower; }

    bool displayable = false;
    std::vector<OfferTypeId> shown;
};

class PowerOf final : public IPlayerCalculatorFacade {
public:
    std::int32_t GetTotalAttack() override { return 0; }
    std::int32_t GetTotalHealth() override { return 0; }
    // The one non-zero total here, so a dialog filled from attack, health or a partial power would
    // read 0 instead of 1234.
    std::int32_t GetTotalCombatPower() override { return 1234; }
    std::int32_t GetCombatPowerFromAttack() override { return 0; }
    std::int32_t GetCombatPowerFromHealth() override { return 0; }
    IPlayerCombatPowerCalculatorService& CombatPowerCalculator() override { throw Unasked(); }
    IPlayerHealthCalculatorService& HealthCalculator() override { throw Unasked(); }
    IPlayerAttackCalculatorService& AttackCalculator() override { throw Unasked(); }

private:
    static std::logic_error Unasked() { return std::logic_error("no calculator is asked"); }
};

// Low combat power: the combat-power offer alone while it can be shown, else the low-power
// dialog with the player's total and the power required.
class LowCombatPower : public testing::UiFixture {
protected:
    LowCombatPower() : facade(stock, configs.service, provider, power, offers) {
        // Filled in after the facade was constructed with the provider, but before the first call
        // that needs the manager.
        provider.UIManager = &ui;
        engine::RectTransform& root = scene.AddRect("LowCpDialog");
        dialog = root.gameObject()->AddComponent<LowCpDialog>();
        dialog->yourCpText =
            scene.AddRect("Yours", &root).gameObject()->AddComponent<engine::Text>();
        dialog->requiredCpText =
            scene.AddRect("Required", &root).gameObject()->AddComponent<engine::Text>();
        ui.Register(*dialog);
        // Hidden after registration, so the dialog can only become active through the facade.
        root.gameObject()->SetActive(false);
    }

    test_support::KeyedStock stock;
    config_test::ServiceRig configs;
    UIManagerProvider provider;
    PowerOf power;
    ShownOffers offers;
    // Declared after the five members passed to its constructor, because members are built in
    // declaration order.
    PaidProductsFacade facade;
    LowCpDialog* dialog = nullptr;
};

TEST_F(LowCombatPower, TheOfferAloneShowsWhileItCanElseTheDialogWithBothNumbers) {
    offers.displayable = true;
    facade.OpenLowCombatPowerDialog(20500);
    EXPECT_EQ(offers.shown, std::vector<OfferTypeId>{kCombatPower});
    EXPECT_FALSE(dialog->IsActive()) << "never the dialog beside the offer";

    offers.displayable = false;
    facade.OpenLowCombatPowerDialog(20500);
    // Still the single entry from the first call; a second one would mean the offer was requested
    // although it cannot be displayed.
    EXPECT_EQ(offers.shown.size(), 1U);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->yourCpText->GetText(), "1234");
    EXPECT_EQ(dialog->requiredCpText->GetText(), "20500");
}

}  // namespace
}  // namespace game

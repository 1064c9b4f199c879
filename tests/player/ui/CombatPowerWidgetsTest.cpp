/*
 * Checks two combat power displays: the widget that shows the value and flashes until tapped, and
 * the toast that announces a change. The fixture binds fakes for saves, perks, the calculator and
 * the player in a sub-container, and MakeCp and MakeToast build and inject a new component on each
 * call. Tests set the fakes before making a widget, and saved progress is the state that links one
 * widget to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/ui/CombatPowerWidgets.h"
#include "support/FakeSaveDataService.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/AnimatedValueText.h"

namespace game::testing {
namespace {

// A scene without a player; the toast asks only for the player.
class NoPlayer : public IPlayerGameplayFacade {
public:
    IPlayerCombatService& Combat() override { throw Unasked(); }
    IPlayerExpeditionService& Expedition() override { throw Unasked(); }
    IPlayerSpawnerService& Spawner() override { throw Unasked(); }
    IPlayerReviveService& Reviving() override { throw Unasked(); }
    // Null is the answer for "no player", so code under test has to cope with it; the services
    // above throw instead.
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return {}; }

private:
    static std::logic_error Unasked() { return std::logic_error("NoPlayer has only no player"); }
};

class CombatPowerWidgetsTest : public UiFixture {
protected:
    CombatPowerWidgetsTest() {
        child->Bind<ISaveDataService>().FromInstance(saves);
        child->Bind<IPerkService>().FromInstance(perks);
        child->Bind<IPlayerCalculatorFacade>().FromInstance(calculator);
        child->Bind<IPlayerGameplayFacade>().FromInstance(noPlayer);
        child->Build();
    }
    // Each call adds a separate widget to the same scene and container, so widgets made earlier in
    // a test stay alive beside the new one. The text is assigned before injection.
    CPWidget& MakeCp() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("CP");
        auto* widget = rect.gameObject()->AddComponent<CPWidget>();
        widget->cpText = scene.AddRect("Text", &rect).gameObject()->AddComponent<engine::Text>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
        return *widget;
    }
    CPNotificationWidget& MakeToast() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Toast");
        // The test later fetches this group from the toast's own object to read its alpha, so it
        // must sit there and not on a child.
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* toast = rect.gameObject()->AddComponent<CPNotificationWidget>();
        engine::RectTransform& amountRect = scene.AddRect("Amount", &rect);
        // The animated text and the plain Text it writes to share one object; the toast refers to
        // the first, and the test reads the colour from the second.
        auto* amount = amountRect.gameObject()->AddComponent<AnimatedValueText>();
        amount->valueText = amountRect.gameObject()->AddComponent<engine::Text>();
        toast->amountText = amount;
        toast->arrowImage =
            scene.AddRect("Arrow", &rect).gameObject()->AddComponent<engine::Image>();
        toast->cpUpdateSoundUp = "cpUp";
        toast->cpUpdateSoundDown = "cpDown";
        child->Instantiator().InjectGameObject(*rect.gameObject());
        return *toast;
    }
    GameSaveDataV2& Progress() { return *saves.LoadData<GameSaveDataV2>(); }

    test_support::FakeSaveDataService saves;
    core_test::FakePerks perks;
    core_test::FakeCalculator calculator;
    NoPlayer noPlayer;
    // Declared last, so it is destroyed first, while the fakes bound in it still exist.
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
};

// The perk count stays at 1 to the end, so the last widget's stillness can come only from the
// saved flag. Three widgets are needed because each is made under a different state: no perk, one
// perk, and one perk with the flag saved.
TEST_F(CombatPowerWidgetsTest, TheWidgetFlashesFromTheFirstMinorPerkUntilTappedForGood) {
    calculator.combatPower = 1234;
    CPWidget& before = MakeCp();
    before.UpdateView();
    EXPECT_EQ(before.cpText->GetText(), "1234");
    EXPECT_FALSE(before.Flashing()) << "no minor perk bought yet";

    perks.minor = 1;
    CPWidget& widget = MakeCp();
    EXPECT_TRUE(widget.Flashing());
    widget.ForceClick();
    EXPECT_FALSE(widget.Flashing());
    EXPECT_TRUE(Progress().firstBoostPurchased);
    EXPECT_TRUE(saves.HasData(GameSaveDataV2::Type())) << "the flag is saved";
    EXPECT_FALSE(MakeCp().Flashing()) << "a new widget reads the saved flag";
}

// Only a strictly greater value counts as a rise: 1200 to 1350 is green with the arrow at scale 1,
// while 1350 to 1350 gets the same red, -1 and sound as a real fall.
TEST_F(CombatPowerWidgetsTest, TheToastRisesGreenAndFallsRedWithAnUnchangedValueAsAFall) {
    struct Case {
        int from;
        int to;
        engine::Color digits;
        float arrowY;
        const char* sound;
    };
    const engine::Color green(0.0F, 1.0F, 0.0F, 1.0F);
    const engine::Color red(1.0F, 0.0F, 0.0F, 1.0F);
    for (const Case c :
         {Case{1200, 1350, green, 1.0F, "cpUp"}, Case{1350, 1200, red, -1.0F, "cpDown"},
          Case{1350, 1350, red, -1.0F, "cpDown"}}) {
        CPNotificationWidget& toast = MakeToast();
        // The sound record outlives each case. Without clearing it, the third case would count two
        // "cpDown" plays, its own and that of the second.
        sounds.played.clear();
        toast.Show(c.from, c.to);
        EXPECT_EQ(toast.arrowImage->transform()->LocalScale().y, c.arrowY) << c.from << c.to;
        EXPECT_EQ(toast.amountText->valueText->GetColor(), c.digits) << c.from << c.to;
        EXPECT_EQ(sounds.Plays(c.sound), 1) << c.from << c.to;
        // The toast starts transparent right after Show, is fully opaque 0.2 seconds later, and is
        // transparent again after a further 2 seconds. The checks depend on this order of steps.
        EXPECT_FLOAT_EQ(toast.gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0F);
        scene.Step(0.2F);
        EXPECT_FLOAT_EQ(toast.gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0F);
        scene.Step(2.0F);
        EXPECT_FLOAT_EQ(toast.gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0F);
    }
}

}  // namespace
}  // namespace game::testing

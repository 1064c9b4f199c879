/*
 * Checks the enter-level panel and the gas mask counter one widget at a time, without a map
 * dialog. Each test puts a widget on a bare object, gives it the fields it needs, and calls
 * Construct before the first Setup, Refresh or press. Results are read from the texts, the active
 * flags and the amounts recorded by the get-more double.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsGasMasksWidget.h"
#include "support/FakeLocalization.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "ui/core/Button.h"

namespace game::nests_test {
namespace map_widgets {

// Keeps the amounts in call order, so a test can check both how often the offer was opened and for
// how many masks.
class CountingGetMore final : public IOpenGetMoreGasMasksCommand {
public:
    void Open(const engine::RectTransform*, int amountNeeded) override {
        needed.push_back(amountNeeded);
    }
    std::vector<int> needed;
};

class SilentPaid final : public IPaidProductsFacade {
public:
    void OpenGetMoreGasDialog(int, const std::string&, const std::string&,
                              const std::string&) override {}
    void OpenGetMoreGasMasksDialog(int, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenLowCombatPowerDialog(int power) override { lowPower.push_back(power); }
    std::vector<int> lowPower;
};

struct WidgetsRig : NestsCoreRig {
    // The text has no placeholder for a number, so the label is expected to read the bare word.
    WidgetsRig() { localization.texts["LEVEL_INDEX"] = "Level"; }
    engine::Text* TextOn(engine::GameObject& object) { return object.AddComponent<engine::Text>(); }
    test_support::FakeLocalization localization;
    CountingGetMore getMore;
    SilentPaid paid;
};

struct PowerCase {
    int combatPower;
    int masks;
    engine::Color colour;
    bool dot;
};

// Level 1 asks 220 combat power and one mask: the requirement turns red below it, and the dot
// shows only when both are enough.
TEST(NestsEnterLevelWidget, ShowsTheNextLevelsNeedsAndReddensTooLittlePower) {
    const engine::Color white(1.0F, 1.0F, 1.0F, 1.0F);
    const engine::Color red(1.0F, 0.0F, 0.0F, 1.0F);
    // 100 is below 220, so the text is red and even three masks bring no dot. Exactly 220 counts
    // as enough and stays white, but without a mask the dot is off; one mask turns it on.
    for (const PowerCase& c : {PowerCase{100, 3, red, false}, PowerCase{220, 0, white, false},
                               PowerCase{220, 1, white, true}}) {
        WidgetsRig rig;
        rig.power.combatPower = c.combatPower;
        rig.stock.Set("ZombieNestsGasMask", c.masks);
        engine::GameObject* object = rig.world.CreateGameObject("Enter");
        auto* widget = object->AddComponent<ZombieNestsEnterLevelWidget>();
        widget->combatPowerRequirementText = rig.TextOn(*rig.world.CreateGameObject("Power"));
        widget->levelNumberText = rig.TextOn(*rig.world.CreateGameObject("Level"));
        widget->gasMasksRequirementText = rig.TextOn(*rig.world.CreateGameObject("Masks"));
        widget->notification = rig.world.CreateGameObject("Dot");
        widget->Construct(rig.core, rig.localization, rig.getMore, rig.paid);

        widget->Setup();

        const engine::Text& power = *widget->combatPowerRequirementText.Get();
        EXPECT_EQ(power.GetText(), "220") << c.combatPower;
        EXPECT_EQ(power.GetColor(), c.colour) << c.combatPower;
        EXPECT_EQ(widget->levelNumberText.Get()->GetText(), "Level");
        EXPECT_EQ(widget->gasMasksRequirementText.Get()->GetText(), "1");
        EXPECT_EQ(widget->notification.Get()->ActiveSelf(), c.dot) << c.combatPower;
    }
}

TEST(NestsEnterLevelWidget, ItsButtonRunsTheEntryWhileEnabledOnly) {
    WidgetsRig rig;
    // 300 is above the 220 that level 1 asks, so a mask is the only thing the entry lacks.
    rig.power.combatPower = 300;
    engine::GameObject* object = rig.world.CreateGameObject("Enter");
    auto* widget = object->AddComponent<ZombieNestsEnterLevelWidget>();
    widget->Construct(rig.core, rig.localization, rig.getMore, rig.paid);
    auto* button = rig.world.CreateGameObject("EnterButton")->AddComponent<Button>();
    widget->enterZombieNestButton = button;
    // The button is assigned after the widget was added to an active object, so switching the
    // object off and on lets the widget enable with its button in place.
    object->SetActive(false);
    object->SetActive(true);

    button->OnClick.Raise();
    EXPECT_EQ(rig.getMore.needed, std::vector<int>{1}) << "no mask: get more for the price";
    object->SetActive(false);
    // The button sits on its own object and still raises its event; the count stays at 1 because
    // the disabled widget no longer answers.
    button->OnClick.Raise();
    EXPECT_EQ(rig.getMore.needed.size(), 1U);
}

TEST(NestsGasMasksWidget, ReadsOwnedOverTheLimitAndHidesTheTimerAtTheLimit) {
    WidgetsRig rig;
    engine::GameObject* object = rig.world.CreateGameObject("Masks");
    auto* widget = object->AddComponent<ZombieNestsGasMasksWidget>();
    widget->currentEntryTicketsText = rig.TextOn(*rig.world.CreateGameObject("Count"));
    widget->timeHolder = rig.world.CreateGameObject("Timer");
    widget->Construct(rig.stock, rig.core, rig.localization, rig.getMore);

    // No mask out of a limit of three: the count is below the limit, so the timer shows.
    widget->Refresh();
    EXPECT_EQ(widget->currentEntryTicketsText.Get()->GetText(), "0/3");
    EXPECT_TRUE(widget->timeHolder.Get()->ActiveSelf());

    // A change of the masks refreshes without the map asking; another resource does not.
    rig.stock.Set("ZombieNestsGasMask", 3);
    // The stock already holds three masks, yet the text stays at 0/3: setting the amount does not
    // refresh the widget, and this event names another resource.
    rig.stock.added.Raise(*rig.stock.GetResource("Mutagen"), 3);
    EXPECT_EQ(widget->currentEntryTicketsText.Get()->GetText(), "0/3");
    // The event for the masks makes the widget read the stock again; three of three reaches the
    // limit and hides the timer.
    rig.stock.added.Raise(*rig.stock.GetResource("ZombieNestsGasMask"), 3);
    EXPECT_EQ(widget->currentEntryTicketsText.Get()->GetText(), "3/3");
    EXPECT_FALSE(widget->timeHolder.Get()->ActiveSelf());
}

}  // namespace map_widgets
}  // namespace game::nests_test

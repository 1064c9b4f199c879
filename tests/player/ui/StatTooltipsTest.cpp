/*
 * Checks the text and labels of the attack and health tooltips, which Make builds and injects from
 * a sub-container holding the configuration service and a fake calculator. The balance value and
 * the attack are set after the tooltip is made, so the text has to be worked out from current
 * values on each call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "player/ui/StatTooltips.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/ui/UiFixture.h"

namespace game::testing {
namespace {

class StatTooltipsTest : public UiFixture {
protected:
    StatTooltipsTest() {
        uiTexts.untranslatedPrefix = "";
        uiTexts.texts["WEAPON_DAMAGE"] = "weapon damage";
        child->Bind<IConfigsService>().FromInstance(configs.service);
        child->Bind<IPlayerCalculatorFacade>().FromInstance(calculator);
        child->Build();
    }
    template <typename T>
    T& Make() {
        // Held until the function returns, so the component is added and injected under the same
        // guard.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Tooltip");
        T* made = rect.gameObject()->AddComponent<T>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
        return *made;
    }

    config_test::ServiceRig configs;
    core_test::FakeCalculator calculator;
    // Destroyed before the service and calculator bound in it, because it is declared after them.
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
};

// Total attack x atkPower x 100, rounded half to even.
TEST_F(StatTooltipsTest, TheAttackTextIsThePercentOfWeaponDamageRoundedHalfToEven) {
    AtkTooltip& atk = Make<AtkTooltip>();
    configs.service.RemoteGameConfig().combatBalance.atkPower = 0.005F;
    struct Case {
        int attack;
        const char* text;
    };
    // With atkPower 0.005 each point of attack is worth half a percent: 25 gives 12.5, which goes
    // to the even 12 and not to 13, and 30 gives exactly 15. Zero attack still yields a full text
    // with 0%.
    for (const Case c : {Case{25, "+<color=yellow>12%</color> weapon damage"},
                         Case{30, "+<color=yellow>15%</color> weapon damage"},
                         Case{0, "+<color=yellow>0%</color> weapon damage"}}) {
        calculator.totalAttack = c.attack;
        EXPECT_EQ(atk.GetInfoString(), c.text) << c.attack;
    }
    EXPECT_EQ(atk.GetLabelString(), "ATTACK_POWER");
    EXPECT_EQ(Make<HpTooltip>().GetLabelString(), "HEALTH");
}

}  // namespace
}  // namespace game::testing

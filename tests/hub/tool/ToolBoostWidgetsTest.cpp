#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "hub/tool/DamagePowerupTimer.h"
#include "tests/hub/tool/ToolRig.h"

namespace tool_test {
namespace {

using ToolBoostWidgetsTest = ToolRig;

TEST_F(ToolBoostWidgetsTest, TheDamageTooltipGivesTheBonusToZombiesAndResourcesUnlocalized) {
    Levels(4);
    DamagePowerupTimer* timer = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Damage");
        timer = rect.gameObject()->AddComponent<DamagePowerupTimer>();
        timer->infoTooltip = scene.AddRect("Tooltip", &rect).transform();
        auto line = [&](const std::string& name) {
            engine::RectTransform& lineRect = scene.AddRect(name, &rect);
            auto* display = lineRect.gameObject()->AddComponent<StatDisplay>();
            display->nameText = lineRect.gameObject()->AddComponent<engine::Text>();
            display->valueText =
                scene.AddRect("Value", &lineRect).gameObject()->AddComponent<engine::Text>();
            return display;
        };
        timer->enemyDamageDisplay = line("Enemies");
        timer->resourceDamageDisplay = line("Resources");
        timer->Construct(configs);
    }
    struct Case {
        float bonus;
        std::string value;
    };
    for (const Case& c : {Case{0.5F, "+50%"}, Case{0.125F, "+12.5%"}, Case{2.0F, "+200%"}}) {
        SCOPED_TRACE(c.value);
        configs.RemoteGameConfig().bonusBalance.increaseDamagePowerup = c.bonus;
        timer->Hide();
        timer->Show();
        std::vector<std::string> lines;
        for (const StatDisplay* display :
             {timer->enemyDamageDisplay.Get(), timer->resourceDamageDisplay.Get()}) {
            lines.push_back(display->nameText->GetText() + " " + display->valueText->GetText());
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"Damage to zombies: " + c.value,
                                                   "Damage to resources: " + c.value}));
    }
}

}  // namespace
}  // namespace tool_test

/*
 * Feeds a ProgressBar a series of values and checks the stored value, the image fill and the
 * change events together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CurtainFixture.h"
#include "engine/ui/Image.h"
#include "foundation/curtains/ProgressBar.h"

namespace game::curtains_test {
namespace {

using ProgressBarTest = CurtainFixture;

TEST_F(ProgressBarTest, DirectValueClampsAndIgnoresTinyChangesOnceSet) {
    engine::GameObject* object = world.CreateGameObject("Bar");
    auto* bar = object->AddComponent<ProgressBar>();
    bar->fill = object->AddComponent<engine::Image>();
    std::vector<float> raised;
    bar->OnProgressChange.Subscribe([&](float value, bool) { raised.push_back(value); });

    struct Step {
        float set;
        float shown;
    };
    // Order matters, since a value is compared with the one left before it: 0.9995 is too close to
    // the clamped 1.0 to count.
    const std::vector<Step> steps = {{0.0F, 0.0F}, {0.0005F, 0.0F}, {0.002F, 0.002F},
                                     {1.5F, 1.0F}, {0.9995F, 1.0F}, {-2.0F, 0.0F}};
    for (const Step& step : steps) {
        bar->DirectValue(step.set);
        EXPECT_FLOAT_EQ(bar->value(), step.shown) << step.set;
        EXPECT_FLOAT_EQ(bar->fill->FillAmount(), step.shown) << step.set;
    }
    // Six steps raise four events. The opening 0.0 counts because nothing had been set before it.
    EXPECT_EQ(raised, (std::vector<float>{0.0F, 0.002F, 1.0F, 0.0F}));
}

}  // namespace
}  // namespace game::curtains_test

#include <gtest/gtest.h>

#include "expeditions/map/FloatingPanelFade.h"

namespace {

TEST(FloatingPanelFade, ShrinksTowardsTheEdgesAndHidesPastTheHideLines) {
    const game::FloatingPanelFade fade;
    const struct {
        float y;
        float scale;
        float alpha;
    } cases[] = {
        {0.3F, 1.0F, 1.0F},                           // the middle band
        {0.6F, 0.9F, 0.9F},                           // 0.05 into the top fade
        {0.1F, 0.9F, 0.9F},                           // 0.05 into the bottom fade
        {0.69F, 0.72F, 0.72F}, {0.71F, 0.68F, 0.0F},  // above the top hide line: invisible
        {0.04F, 0.78F, 0.0F},                         // below the bottom hide line
        {0.9F, 0.6F, 0.0F},                           // never smaller than 0.6
        {0.05F, 0.8F, 0.8F},                          // on the line still shows
    };
    for (const auto& c : cases) {
        const auto target = fade.TargetAt(c.y);
        EXPECT_NEAR(target.scale, c.scale, 1e-5F) << c.y;
        EXPECT_NEAR(target.alpha, c.alpha, 1e-5F) << c.y;
    }
}

TEST(FloatingPanelFade, AFrameMovesAFractionOfTheWayLimitedToAll) {
    const game::FloatingPanelFade fade;
    EXPECT_FLOAT_EQ(fade.StepFraction(1.0F / 36.0F), 0.5F);
    EXPECT_FLOAT_EQ(fade.StepFraction(0.5F), 1.0F);
    EXPECT_FLOAT_EQ(fade.StepFraction(-1.0F), 0.0F);
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/FakeSceneService.h"
#include "world/lights/LightService.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LightServiceTest : public ::testing::Test {
protected:
    LightServiceTest() {
        light.OnToggle().Subscribe([this](bool on) { toggles.push_back(on); });
    }

    test_support::FakeSceneService scenes;
    LightService light{scenes};
    std::vector<bool> toggles;
};

TEST_F(LightServiceTest, EachChangeOfStateRaisesOneToggle) {
    light.TurnOn(false);
    light.TurnOn(true);
    light.TurnOn(true);
    light.TurnOn(false);
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

TEST_F(LightServiceTest, AreasAreASetAndLeaveTheStateAlone) {
    const engine::Bounds bunker({30.0F, 0.0F, -30.0F}, {12.0F, 10.0F, 12.0F});
    const engine::Bounds cellar({0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
    light.RegisterArea(bunker);
    light.RegisterArea(bunker);
    light.RegisterArea(cellar);
    EXPECT_THAT(light.Areas(), ElementsAre(bunker, cellar));
    light.RemoveArea(bunker);
    light.RemoveArea(engine::Bounds({9.0F, 9.0F, 9.0F}, {1.0F, 1.0F, 1.0F}));  // never registered
    EXPECT_THAT(light.Areas(), ElementsAre(cellar));
    EXPECT_THAT(toggles, IsEmpty());
}

TEST_F(LightServiceTest, ASceneChangeLightsTheSceneAndForgetsItsAreas) {
    light.RegisterArea(engine::Bounds({0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F}));
    light.TurnOn(true);
    scenes.started.Raise();
    EXPECT_FALSE(light.IsActive());
    EXPECT_THAT(toggles, ElementsAre(true, false));
    EXPECT_THAT(light.Areas(), IsEmpty());

    light.Dispose();
    light.TurnOn(true);
    scenes.started.Raise();
    EXPECT_TRUE(light.IsActive()) << "no longer listening once disposed";
}

}  // namespace
}  // namespace game

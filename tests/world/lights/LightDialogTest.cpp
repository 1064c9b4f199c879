#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/world/lights/DarknessRig.h"

namespace game {
namespace {

class LightDialogTest : public light_test::DarknessRig {
protected:
    float BackgroundAlpha() { return Dialog().background->GetColor().a; }
};

TEST_F(LightDialogTest, TheDialogOpensAndClosesWithTheDarkness) {
    light.TurnOn(true);
    EXPECT_TRUE(Dialog().IsActive());
    EXPECT_FLOAT_EQ(BackgroundAlpha(), kDark.a);
    light.TurnOn(false);
    EXPECT_FALSE(Dialog().IsActive());
}

// A fixed light fades the darkness out and closes it; darkness coming back in the same scene
// shows it with its colour again, and from then on the darkness going no longer closes it.
TEST_F(LightDialogTest, AFixedLightFadesTheDarknessOutForTheRestOfTheDialogsLife) {
    light.TurnOn(true);
    Dialog().FixLight();
    EXPECT_FALSE(light.IsActive());
    EXPECT_TRUE(Dialog().IsActive()) << "it fades before it closes";
    RunFor(0.25F);
    EXPECT_GT(BackgroundAlpha(), 0.0F);
    EXPECT_LT(BackgroundAlpha(), kDark.a);
    RunFor(0.3F);
    EXPECT_FALSE(Dialog().IsActive());

    light.TurnOn(true);
    EXPECT_TRUE(Dialog().IsActive());
    EXPECT_FLOAT_EQ(BackgroundAlpha(), kDark.a) << "its colour comes back with it";
    light.TurnOn(false);
    EXPECT_TRUE(Dialog().IsActive()) << "the fixing stays for the dialog's life";
}

TEST(LightDialogPool, ADialogWithoutAPoolHandsOutNothingAndSaysSo) {
    engine::LogCapture log;
    engine::UiTestScene scene;
    engine::GameObject* object = scene.AddRect("LightDialog").gameObject();
    auto* dialog = object->AddComponent<LightDialog>();
    dialog->OnInit();
    EXPECT_EQ(dialog->Take(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no pool of light cutouts"));
}

}  // namespace
}  // namespace game

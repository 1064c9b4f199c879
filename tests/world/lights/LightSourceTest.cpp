#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/lights/DarknessRig.h"

namespace game {
namespace {

using light_test::DarknessRig;

AnimationArgs Linear(float seconds) {
    AnimationArgs args;
    args.time = seconds;
    args.curve = engine::AnimationCurve(
        {engine::Keyframe{0.0F, 0.0F, 1.0F, 1.0F}, engine::Keyframe{1.0F, 1.0F, 1.0F, 1.0F}});
    return args;
}

// A flash that lights in over 0.2 s and out over 0.4 s.
void MakeFlash(LightSource& source) {
    source.inAlphaValues = {0.0F, 1.0F};
    source.inScaleValues = {0.5F, 1.0F};
    source.outAlphaValues = {1.0F, 0.0F};
    source.outScaleValues = {1.0F, 1.5F};
    source.inAlphaArgs = Linear(0.2F);
    source.inScaleArgs = Linear(0.1F);
    source.outAlphaArgs = Linear(0.4F);
    source.outScaleArgs = Linear(0.3F);
}

class LightSourceTest : public DarknessRig {};

// A spotlight switched on in the light is on but shows nothing; darkness coming on gives it a
// hole only when it lights by itself.
TEST_F(LightSourceTest, ASpotlightLitInTheLightShowsInTheDarkOnlyWhenItLightsByItself) {
    for (const bool autoEnable : {false, true}) {
        SCOPED_TRACE(autoEnable ? "auto" : "manual");
        LightSource& source = MakeSource("Lamp", LightType::Spotlight, autoEnable);
        source.alpha = 0.8F;
        source.radius = 2.5F;
        EXPECT_TRUE(source.Lit());
        EXPECT_EQ(source.Cutout(), nullptr);

        light.TurnOn(true);
        ASSERT_EQ(source.Cutout() != nullptr, autoEnable);
        if (LightCutout* cutout = source.Cutout()) {
            EXPECT_FLOAT_EQ(cutout->Alpha(), 0.8F);
            EXPECT_FLOAT_EQ(cutout->transform()->LocalScale().x, 2.5F);
            EXPECT_EQ(cutout->Image()->GetSprite()->name, "Light_Soft");
        }
        light.TurnOn(false);
        Frames(2);
        source.gameObject()->SetActive(false);
    }
}

struct FadeCase {
    const char* name;
    LightType type;
    float stillShowingAt;  // seconds after the darkness went
    float goneBy;
};

class DarknessEnding : public DarknessRig, public ::testing::WithParamInterface<FadeCase> {};

// The darkness going fades a spotlight over its fade-out time, puts a pulse out at once and
// plays a flash's out animation before its hole goes back to the pool.
TEST_P(DarknessEnding, EachKindOfLightGoesOutItsOwnWay) {
    LightSource& source = MakeSource("Light", GetParam().type, true);
    source.fadeOutDuration = 0.5F;
    source.manualFlash = true;
    MakeFlash(source);
    light.TurnOn(true);
    RunFor(0.3F);
    ASSERT_EQ(ActiveCutouts(), 1);

    light.TurnOn(false);
    EXPECT_FALSE(source.Lit());
    if (GetParam().stillShowingAt > 0.0F) {
        RunFor(GetParam().stillShowingAt);
        EXPECT_EQ(ActiveCutouts(), 1) << "still going out";
    }
    RunFor(GetParam().goneBy - GetParam().stillShowingAt);
    EXPECT_EQ(ActiveCutouts(), 0) << "back in the pool";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DarknessEnding,
                         ::testing::Values(FadeCase{"Spotlight", LightType::Spotlight, 0.4F, 0.6F},
                                           FadeCase{"Pulse", LightType::Pulse, 0.0F, 0.05F},
                                           FadeCase{"Flash", LightType::Flash, 0.3F, 0.5F}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second shot during a muzzle flash adds nothing: the lit flash ignores it and keeps its
// target; once the flash has run out the next one lights again.
TEST_F(LightSourceTest, AFlashThatIsLitIgnoresAnotherRequest) {
    light.TurnOn(true);
    LightSource& flash = MakeSource("Muzzle", LightType::Flash, false, false);
    MakeFlash(flash);
    engine::GameObject* first = scene.GetWorld().CreateGameObject("First");
    engine::GameObject* second = scene.GetWorld().CreateGameObject("Second");

    flash.Enable(first->transform());
    LightCutout* cutout = flash.Cutout();
    ASSERT_NE(cutout, nullptr);
    RunFor(0.1F);
    flash.Enable(second->transform());
    EXPECT_EQ(flash.Target(), first->transform());
    EXPECT_EQ(flash.Cutout(), cutout);
    EXPECT_EQ(ActiveCutouts(), 1);

    RunFor(0.7F);
    EXPECT_FALSE(flash.Lit());
    EXPECT_EQ(flash.Cutout(), nullptr) << "given back after its out animation";
    flash.Enable(second->transform());
    EXPECT_EQ(flash.Target(), second->transform());
    EXPECT_NE(flash.Cutout(), nullptr);
}

// A flash lit again while it goes out keeps the hole it holds; the earlier flash's removal
// still gives it back.
TEST_F(LightSourceTest, AFlashLitAgainDuringItsOutAnimationReusesItsCutout) {
    light.TurnOn(true);
    LightSource& flash = MakeSource("Muzzle", LightType::Flash, false, false);
    MakeFlash(flash);
    flash.Enable(flash.transform());
    LightCutout* cutout = flash.Cutout();
    RunFor(0.3F);  // in the out animation
    ASSERT_FALSE(flash.Lit());
    flash.Enable(flash.transform());
    EXPECT_EQ(flash.Cutout(), cutout);
    EXPECT_EQ(light.Cutouts().size(), 1U);
    RunFor(1.0F);
    EXPECT_EQ(ActiveCutouts(), 0);
}

TEST_F(LightSourceTest, ARoundCutoutIsSquareAndAGroundOneWider) {
    for (const bool orthographic : {true, false}) {
        LightSource& source = MakeSource("Lamp", LightType::Spotlight, true);
        source.orthographic = orthographic;
        light.TurnOn(true);
        auto* rect = dynamic_cast<engine::RectTransform*>(source.Cutout()->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, 117.66F);
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, orthographic ? 117.66F : 88.19F);
        light.TurnOn(false);
        Frames(2);
        source.gameObject()->SetActive(false);
    }
}

TEST_F(LightSourceTest, AFlatOffsetClearsTheDepth) {
    LightSource& source = MakeSource("Lamp", LightType::Spotlight, true);
    source.offset = {1.0F, 2.0F, 3.0F};
    source.SetOffset(engine::Vector2{4.0F, 5.0F});
    EXPECT_EQ(source.offset, (engine::Vector3{4.0F, 5.0F, 0.0F}));
}

// Without the light configuration a light has no sprite, said once; a hole without its mask or
// image skips what it would show, said once.
TEST_F(LightSourceTest, MissingSpritesAndShapesAreSkippedAndSaidOnce) {
    engine::LogCapture log;
    LightSource& source = MakeSource("Lamp", LightType::Spotlight, true);
    source.customSprite.clear();
    for (int i = 0; i < 2; ++i) {
        light.TurnOn(true);
        ASSERT_NE(source.Cutout(), nullptr);
        EXPECT_EQ(source.Cutout()->Image()->GetSprite(), nullptr);
        light.TurnOn(false);
        Frames(2);
    }
    EXPECT_EQ(log.Count("has no sprite"), 1);

    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& bare = scene.AddRect("Bare");
    auto* hole = bare.gameObject()->AddComponent<LightCutout>();
    hole->SetAlpha(1.0F);
    hole->SetImage("Light_Soft");
    hole->SetAlpha(0.5F);
    EXPECT_FLOAT_EQ(hole->Alpha(), 0.0F);
    EXPECT_EQ(log.Count("has no masking shape"), 1);
    EXPECT_EQ(log.Count("has no image"), 1);
}

}  // namespace
}  // namespace game

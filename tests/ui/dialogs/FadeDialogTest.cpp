/*
 * Runs a FadeDialog with short durations on simulated frames and checks when its callbacks fire,
 * how opaque the image is then, and that the dialog closes itself at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/FadeDialog.h"

namespace game::testing {
namespace {

class FadeDialogTest : public UiFixture {
protected:
    ~FadeDialogTest() override {
        // Tweens and the time scale are reached through static calls, so leftovers such as a scale
        // of zero would carry over into the next test.
        engine::TweenManager::Current().KillAll();
        engine::Time::ResetForTests();
    }

    FadeDialog& MakeFade(float in, float out) {
        FadeDialog& fade = MakeDialog<FadeDialog>("FadeDialog", false, DialogType::Fullscreen);
        fade.fadeImage = scene.AddRect("Fade", fade.GetComponent<engine::RectTransform>())
                             .gameObject()
                             ->AddComponent<engine::Image>();
        // Only the alpha is changed, so the image keeps its colour and starts fully transparent.
        engine::Color clear = fade.fadeImage->GetColor();
        clear.a = 0.0F;
        fade.fadeImage->SetColor(clear);
        fade.fadeInDuration = in;
        fade.fadeOutDuration = out;
        return fade;
    }
};

// Cinematics and revives fade while the game is paused.
TEST_F(FadeDialogTest, FadesInThenOutOnRealTimeEvenAtTimeScaleZero) {
    FadeDialog& fade = MakeFade(0.5F, 0.3F);
    engine::Time::SetTimeScale(0.0F);
    std::vector<double> fadedIn;
    std::vector<double> fadedOut;
    float alphaAtFadeIn = 0.0F;
    // The fade-out callback is the first argument and the fade-in callback the second, the reverse
    // of the order in which they run.
    fade.StartFade([&] { fadedOut.push_back(engine::Time::UnscaledTime()); },
                   [&] {
                       fadedIn.push_back(engine::Time::UnscaledTime());
                       alphaAtFadeIn = fade.fadeImage->GetColor().a;
                   });
    EXPECT_TRUE(fade.IsActive());
    scene.Run(1.0F, 0.01F);

    ASSERT_EQ(fadedIn.size(), 1U);
    ASSERT_EQ(fadedOut.size(), 1U);
    // Each tween ends on a frame boundary of 10 ms.
    EXPECT_NEAR(fadedIn[0], 0.5, 0.025);
    // The fade out starts when the fade in ends: 0.5 + 0.3 = 0.8 s, which the one-second run
    // covers.
    EXPECT_NEAR(fadedOut[0], 0.8, 0.025);
    EXPECT_FLOAT_EQ(alphaAtFadeIn, 1.0F) << "the screen is covered when the work runs";
    EXPECT_FLOAT_EQ(fade.fadeImage->GetColor().a, 0.0F);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(FadeDialogTest, EmptyCallbacksAreSkipped) {
    FadeDialog& fade = MakeFade(0.1F, 0.1F);
    fade.StartFade({}, {});
    scene.Run(0.3F, 0.01F);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace game::testing

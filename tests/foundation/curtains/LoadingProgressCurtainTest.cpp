/*
 * Drives a LoadingProgressCurtain with stub texts, a stub SDK and a plain bar, and checks bar
 * values, visibility and loading hints over stepped frames. The fixture injects the curtain while
 * the world is dormant and leaves it inactive, so a test begins with Show. SetProgress moves the
 * bar by the current frame's delta at once and later frames carry it on, which is why several
 * tests step a frame before calling it. Hints depend on the SDK flag and on elapsed time, not on
 * progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CurtainFixture.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/ui/IProgressBar.h"
#include "foundation/curtains/ILocalizedTexts.h"
#include "foundation/curtains/LoadingProgressCurtain.h"

namespace game::curtains_test {
namespace {

// Keeps the key inside the returned text, so a test can tell which key the curtain asked for.
class EchoTexts : public ILocalizedTexts {
public:
    std::string GetLocalizedString(std::string_view key) override {
        return "text of " + std::string(key);
    }
};

// The curtain's hints wait for the initialized flag, which a test flips. The other methods just
// satisfy the interface with fixed answers.
class SdkStub : public IVantrelWrapper {
public:
    bool Initialized() const override { return initialized; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    bool initialized = false;
};

// The bar as the curtain drives it; the UI's animated bar is tested with the controls.
class ShownBar : public engine::Component, public IProgressBar {
public:
    float Value() const override { return value; }
    // Stores the clamped value at once with no animation, so Bar() reads exactly what the curtain
    // last set.
    void DirectValue(float newValue) override { value = std::clamp(newValue, 0.0F, 1.0F); }
    float value = 0.0F;
};

class LoadingProgressCurtainTest : public CurtainFixture {
protected:
    LoadingProgressCurtainTest() {
        container.Bind<ILocalizedTexts>().To<EchoTexts>().FromInstance(texts);
        container.Bind<IVantrelWrapper>().To<SdkStub>().FromInstance(sdk);
        container.Build();
        // Lives until the constructor ends, so the fields are set, injection is done and the root
        // is inactive before waking could begin.
        auto dormant = world.Dormant();
        engine::GameObject* root = world.CreateGameObject("LoadingProgressCurtain");
        engine::GameObject* display = world.CreateGameObject("Display", *root->transform());
        // Starts inactive so that the check after Show proves the curtain turned it on.
        display->SetActive(false);
        engine::GameObject* quote = world.CreateGameObject("Quote", *root->transform());
        quote->SetActive(false);
        curtain = root->AddComponent<LoadingProgressCurtain>();
        curtain->loadingAssetObject = display;
        curtain->progressBar =
            world.CreateGameObject("Bar", *root->transform())->AddComponent<ShownBar>();
        curtain->loadingQuoteText = quote->AddComponent<engine::Text>();
        container.Instantiator().InjectGameObject(*root);
        root->SetActive(false);
    }

    float Bar() const { return curtain->progressBar->Value(); }
    std::string Quote() const { return curtain->loadingQuoteText->GetText(); }

    EchoTexts texts;
    SdkStub sdk;
    LoadingProgressCurtain* curtain = nullptr;
};

TEST_F(LoadingProgressCurtainTest, ShowActivatesTheDisplayWithTheBarAtItsStart) {
    curtain->Show();
    EXPECT_TRUE(curtain->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(curtain->loadingAssetObject->ActiveSelf());
    EXPECT_FLOAT_EQ(Bar(), 0.1F);
    curtain->Hide();
    EXPECT_FALSE(curtain->gameObject()->ActiveSelf());
}

TEST_F(LoadingProgressCurtainTest, BarMovesAtOneOverDurationAndJumpsToTheLastMilestoneFirst) {
    curtain->Show();
    // Gives the current frame a delta of 0.1 s, which the SetProgress call below uses for its own
    // first step.
    loop.Step(0.1F);
    curtain->SetProgress(0.4F, 3.0F);  // 0.3 at 1/3 per second: about 0.9 s
    // The call and seven frames make eight steps of about 0.033, so the bar is near 0.37. The
    // ninth reaches about 0.4, and a tenth, if rounding needs it, about 0.43.
    loop.RunFrames(7, 0.1F);
    EXPECT_LT(Bar(), 0.4F);
    loop.RunFrames(2, 0.1F);
    EXPECT_GE(Bar(), 0.4F);
    EXPECT_LT(Bar(), 0.44F);  // stops at the first frame at or above the milestone

    curtain->SetProgress(0.6F, 3.0F);
    loop.RunFrames(2, 0.1F);
    curtain->SetProgress(0.85F, 1.0F);  // 0.6 first, then this frame's step
    // The bar was still short of 0.6 when the new milestone came. It jumps to 0.6 and adds 0.1 s
    // at one per second, giving 0.7.
    EXPECT_NEAR(Bar(), 0.7F, 1e-5F);
}

TEST_F(LoadingProgressCurtainTest, DurationAtOrBelowZeroSetsTheValueAtOnce) {
    // A negative duration must behave like zero, not move the bar backwards. No frame is stepped
    // before the check.
    for (const float duration : {0.0F, -1.0F}) {
        curtain->Show();
        curtain->SetProgress(0.6F, duration);
        EXPECT_FLOAT_EQ(Bar(), 0.6F);
    }
}

TEST_F(LoadingProgressCurtainTest, InactiveCurtainIgnoresMilestonesAndDeactivationForgetsThem) {
    curtain->Show();
    loop.Step(0.1F);
    curtain->SetProgress(0.6F, 1.0F);
    curtain->Hide();
    curtain->SetProgress(0.7F, 1.0F);
    // Hide put the bar back to its start, and the milestone given while inactive did not move it.
    EXPECT_FLOAT_EQ(Bar(), 0.1F);
    curtain->Show();
    curtain->SetProgress(0.85F, 1.0F);  // from 0.1: neither 0.6 nor 0.7 was kept
    // One step of 0.1 from the start gives 0.2. Had 0.6 been remembered, the bar would have jumped
    // there first and reached 0.7.
    EXPECT_NEAR(Bar(), 0.2F, 1e-5F);
}

TEST_F(LoadingProgressCurtainTest, HideWithDelayFillsTheBarAndHidesAfterRealTime) {
    // At scale zero the bar cannot fill, yet the curtain must still hide, because the delay counts
    // real time.
    for (const float timeScale : {1.0F, 0.0F}) {
        SCOPED_TRACE(timeScale);
        curtain->Show();
        engine::Time::SetTimeScale(timeScale);
        loop.Step(0.05F);
        engine::Task<void> hiding = curtain->HideWithDelay(0.3F);
        Run(0.2F);
        EXPECT_TRUE(curtain->gameObject()->ActiveSelf());
        // After 0.2 s of the 0.3 s delay the bar is already full at normal scale and still at its
        // start at scale zero.
        EXPECT_FLOAT_EQ(Bar(), timeScale > 0.0F ? 1.0F : 0.1F);
        Run(0.15F);
        EXPECT_TRUE(hiding.IsCompleted());
        EXPECT_FALSE(curtain->gameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(Bar(), 0.1F);
        engine::Time::SetTimeScale(1.0F);
    }
}

TEST_F(LoadingProgressCurtainTest, HintsStartWithTheSdkAndChangeEveryThreeSecondsAcrossMilestones) {
    curtain->Show();
    Run(2.0F, 0.5F);
    // Four frames pass without an initialized SDK, so waiting alone must not start the hints.
    EXPECT_FALSE(curtain->loadingQuoteText->gameObject()->ActiveSelf());
    EXPECT_EQ(Quote(), "");

    sdk.initialized = true;
    loop.Step(0.5F);
    const std::vector<std::string>& order = curtain->ShuffledLoadingTexts();
    // Fatal on mismatch, because the checks below index up to 39.
    ASSERT_EQ(order.size(), 40u);
    // A set drops duplicates, so an equal size means that no key occurs twice.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 40u);
    EXPECT_TRUE(curtain->loadingQuoteText->gameObject()->ActiveSelf());
    EXPECT_EQ(Quote(), "text of " + order[0]);

    curtain->SetProgress(0.6F, 1.0F);
    Run(2.5F, 0.5F);
    // The milestone does not restart the hint timer: the first text holds at 2.5 s and changes at
    // 3 s.
    EXPECT_EQ(Quote(), "text of " + order[0]);
    loop.Step(0.5F);
    EXPECT_EQ(Quote(), "text of " + order[1]);

    // 38 changes of 3 s lead from index 1 to index 39, the last entry.
    Run(3.0F * 38, 0.5F);
    EXPECT_EQ(Quote(), "text of " + order[39]);
    Run(3.0F, 0.5F);
    EXPECT_EQ(Quote(), "text of " + order[0]);  // wraps
}

}  // namespace
}  // namespace game::curtains_test

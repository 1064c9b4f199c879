/*
 * Runs SkipTradePopup in a real world with a scripted mouse and a fake reward service. The fixture
 * wires the popup, its two buttons and its pointer by hand, then leaves the object switched off,
 * so a test opens it through Setup. From there a test either steps frames with the mouse up or
 * down, or raises a button's click and looks at the popup's state, the reward count and the
 * questions the fake kept. Setup has to follow any change of ad readiness, because it decides then
 * whether the ad button shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/rewarded/IRewardedService.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "economy/ui/SkipTradePopup.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// Pays skips from a gem stock and has an ad ready while `adReady`; it keeps what it was asked.
struct FakeRewarded : IRewardedService {
    RewardedResult TryGetRewardForGems(std::string_view key, int amount, std::string_view source,
                                       Reward reward) override {
        // The question is noted before the gem check, so a refused attempt is kept as well as a
        // paid one.
        asked.push_back(std::string(key) + " " + std::to_string(amount) + " " +
                        std::string(source));
        if (gems < amount) {
            return RewardedResult::CanNotAfford;
        }
        gems -= amount;
        reward();
        return RewardedResult::Success;
    }
    RewardedResult TryGetRewardForSkippingWithTickets(std::string_view, int, std::string_view,
                                                      Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForWatchingAd(const std::string&, Reward,
                                             const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    RewardedResult TrySkipForWatchingAd(const std::string& key, Reward reward,
                                        const RewardAdData& data) override {
        asked.push_back(key + " " + data.identifier);
        // With `holdAd` set, Success comes back while the reward has not run yet, like an ad still
        // on screen.
        if (holdAd) {
            heldAd = std::move(reward);
        } else {
            reward();
        }
        return RewardedResult::Success;
    }
    bool RewardedAdAvailable(const std::string&) override { return adReady; }
    int GetGemsCostForSkip(int) override { return 0; }
    int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig&, int) override { return 0; }
    void InjectWatchAdServiceLate(IWatchedAdsTrackService&) override {}
    engine::Event<const std::string&>& OnRewardedGive() override { return given; }

    bool adReady = false;
    bool holdAd = false;  // the ad's reward waits in `heldAd` until the test runs it
    Reward heldAd;
    int gems = 0;
    std::vector<std::string> asked;
    engine::Event<const std::string&> given;
};

// The popup with its two buttons and pointer, stepped frame by frame with scripted presses.
class SkipTradePopupTest : public ::testing::Test {
protected:
    SkipTradePopupTest() {
        // The input state is shared by the whole process, so it is cleared here and again in the
        // destructor to keep a scripted press from reaching another test.
        engine::Input::ResetForTests();
        configs.service.Load();
        engine::GameObject* object = world.CreateGameObject("SkipTradePopup");
        popup = object->AddComponent<SkipTradePopup>();
        popup->rectTransform = object->AddComponent<engine::RectTransform>();
        popup->trianglePointer =
            world.CreateGameObject("Pointer")->AddComponent<engine::RectTransform>();
        gems = world.CreateGameObject("Gems")->AddComponent<SkipWithGemsButton>();
        gems->gemsResourceAmountText =
            world.CreateGameObject("Price")->AddComponent<engine::Text>();
        popup->skipWithGemsButton = gems;
        popup->skipWithAdButton = world.CreateGameObject("Ad")->AddComponent<Button>();
        popup->Construct(rewarded, configs.service);
        object->SetActive(false);
    }
    ~SkipTradePopupTest() override {
        // The objects go while `rewarded` and `configs` still live. `world` is declared before
        // both and so outlives them; left to its own destructor, the popup would outlast the
        // services it was given.
        test_support::DestroyAllObjects(world);
        engine::Input::ResetForTests();
    }

    // One frame in a fixed order: the button state, the input's advance, then a world step of 1/60
    // s that lets the components react to it.
    void Frame(bool pressed) {
        engine::Input::SetMouseButton(0, pressed);
        engine::Input::NextFrame();
        test_support::StepWorld(world, 1.0F / 60.0F);
    }
    bool Open() const { return popup->gameObject()->ActiveSelf(); }

    engine::World world;
    config_test::ServiceRig configs;
    FakeRewarded rewarded;
    SkipTradePopup* popup = nullptr;
    SkipWithGemsButton* gems = nullptr;
    int rewards = 0;
};

TEST_F(SkipTradePopupTest, APressOutsideItsButtonsClosesItOneFrameLater) {
    popup->Setup(
        {100.0F, 200.0F}, [this] { ++rewards; }, 12);
    // A frame with the button up comes first, so the next one is a fresh press and not a button
    // already held.
    Frame(false);
    ASSERT_TRUE(Open());

    Frame(true);
    EXPECT_TRUE(Open()) << "the press is seen after the frame";
    Frame(false);
    EXPECT_FALSE(Open());
    EXPECT_EQ(rewards, 0);
}

TEST_F(SkipTradePopupTest, APressOnAButtonKeepsItOpen) {
    popup->Setup(
        {0.0F, 0.0F}, [] {}, 12);
    Frame(false);
    engine::PointerEventData press;
    // The button hears of the press directly, before the frame that carries it, so the popup can
    // tell this press from one outside.
    gems->OnPointerDown(press);
    Frame(true);
    Frame(false);
    EXPECT_TRUE(Open());
}

TEST_F(SkipTradePopupTest, TheAdButtonShowsOnlyWithAnAdReadyAndMovesThePopupAside) {
    struct Case {
        bool adReady;
        engine::Vector2 popupAt;
        float pointerX;
    };
    // Without an ad the popup stands where it was asked to. With one it moves by (-60, +50) to
    // (40, 250) and its pointer moves 60 the other way, so 40 + 60 still points at x = 100.
    const Case cases[] = {{false, {100.0F, 200.0F}, 0.0F}, {true, {40.0F, 250.0F}, 60.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adReady);
        rewarded.adReady = c.adReady;
        popup->Setup(
            {100.0F, 200.0F}, [] {}, 12);
        EXPECT_EQ(popup->skipWithAdButton->gameObject()->ActiveSelf(), c.adReady);
        EXPECT_EQ(popup->rectTransform->AnchoredPosition().x, c.popupAt.x);
        EXPECT_EQ(popup->rectTransform->AnchoredPosition().y, c.popupAt.y);
        EXPECT_EQ(popup->trianglePointer->AnchoredPosition().x, c.pointerX);
    }
    // The price is the 12 handed to Setup; the fake's own skip cost is 0 and would show up here.
    EXPECT_EQ(gems->gemsResourceAmountText->GetText(), "12");
}

TEST_F(SkipTradePopupTest, ASkipPaidWithGemsOrAnAdRewardsAndClosesAShortfallKeepsItOpen) {
    popup->Setup(
        {0.0F, 0.0F}, [this] { ++rewards; }, 12);
    gems->OnClick.Raise();
    EXPECT_TRUE(Open()) << "too few gems";
    EXPECT_EQ(rewards, 0);

    // The first click met 0 gems and was refused. Now 20 covers the price of 12, and 8 remain.
    rewarded.gems = 20;
    gems->OnClick.Raise();
    EXPECT_FALSE(Open());
    EXPECT_EQ(rewards, 1);

    rewarded.adReady = true;
    popup->Setup(
        {0.0F, 0.0F}, [this] { ++rewards; }, 12);
    popup->skipWithAdButton->OnClick.Raise();
    EXPECT_FALSE(Open());
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(rewarded.asked,
              (std::vector<std::string>{"skip_trade_wait_time_hard_outcome 12 trader:skip_progress",
                                        "skip_trade_wait_time_hard_outcome 12 trader:skip_progress",
                                        "AD_REWARDED_SKIP_TRADE_TIME tr_generic_time"}));
}

TEST_F(SkipTradePopupTest, AnAdEndingAfterThePopupIsGoneRewardsNothingAndTouchesNothing) {
    rewarded.adReady = true;
    rewarded.holdAd = true;
    popup->Setup(
        {0.0F, 0.0F}, [this] { ++rewards; }, 12);
    popup->skipWithAdButton->OnClick.Raise();
    // Stops the test if no reward was held, since the call below needs one.
    ASSERT_TRUE(rewarded.heldAd);
    popup->gameObject()->Destroy();
    // The step after Destroy lets a removal put off to the frame take place before the ad ends.
    test_support::StepWorld(world, 1.0F / 60.0F);

    rewarded.heldAd();
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace game

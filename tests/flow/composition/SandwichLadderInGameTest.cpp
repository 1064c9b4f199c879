#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "economy/ui/RewardDialog.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/dialogs/SandwichOfferDialog.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/SandwichOfferLayoutWidget.h"
#include "shop/sandwich/ui/SandwichOfferElementWidget.h"
#include "shop/store/StoreSaveService.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/composition/ServerBackedSession.h"

// The sandwich ladder of the camp's shipped dialog in the real game, on a Wednesday noon with
// the gold-key theme current: how it comes into view at its first and later openings.
namespace game::sandwich_ladder_in_game_test {
namespace {

constexpr float kLadderFrame = 1.0F / 60.0F;
constexpr std::int64_t kWednesdayNoon = 1'799'236'800;  // 2027-01-06 12:00 UTC
constexpr OfferTypeId kGoldKeys = OfferTypeId::Sandwich_ExpeditionGoldKey;

class SandwichLadderInGame : public session_test::ServerBackedSession {
protected:
    SandwichLadderInGame() : ServerBackedSession("sandwich-ladder") {
        server.Clock().Set(kWednesdayNoon);
        Boot();
        StoreHubPlayer();
        RunToHub();
        Frames(30);
    }
    ~SandwichLadderInGame() override { engine::Time::SetTimeScale(1.0F); }

    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kLadderFrame);
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    SandwichOfferDialog& Dialog() {
        auto* dialog = Ui().GetDialog<SandwichOfferDialog>();
        if (dialog == nullptr) {
            throw std::runtime_error("the camp has no sandwich dialog");
        }
        return *dialog;
    }
    SandwichOfferLayoutWidget& Ladder() { return *Dialog().layoutWidget; }
    float LadderY() { return Ladder().GetRectTransform()->AnchoredPosition().y; }
    std::shared_ptr<ShopSaveData> Shop() {
        return Project<ISaveDataService>().LoadData<ShopSaveData>();
    }
    // Records the theme's first `count` steps as bought, as an earlier purchase leaves them.
    void Bought(int count) {
        const auto steps = Project<ISandwichOfferFacade>().GetStoreProducts(kGoldKeys);
        for (int i = 0; i < count; ++i) {
            Shop()->AddProductPurchase(
                PurchaseRecordIdentifier(*steps[static_cast<std::size_t>(i)]), kWednesdayNoon, 1,
                false);
        }
    }
    // Opens the theme's dialog the way every entry does and follows the ladder for `frames`
    // frames once its steps are in place: its place at each frame from its first move on.
    std::vector<float> OpenAndFollow(int frames) {
        const float before = LadderY();
        Project<IOfferFacade>().ShowOffer(kGoldKeys);
        if (!session->RunUntil([&] { return Ladder().CurrentElement() != nullptr; }, 120,
                               kLadderFrame)) {
            throw std::runtime_error("the ladder was not set up");
        }
        std::vector<float> places;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (!places.empty() || std::fabs(LadderY() - before) > 0.5F) {
                places.push_back(LadderY());
            }
        }
        return places;
    }
    void CloseDialog() {
        Ui().CloseDialog(Dialog());
        Frames(40);
    }
    static bool Pulses(const SandwichOfferElementWidget& element) {
        const engine::AnimationPlayer* player = element.animationPlayer.Get();
        return player != nullptr && element.pulseClip.clip.Get() != nullptr &&
               player->IsPlayingClip(element.pulseClip.clip.Get());
    }
    // How many frames the ladder spent on its way, neither at its first place nor its last.
    static int FramesUnderway(const std::vector<float>& places) {
        int underway = 0;
        for (float place : places) {
            if (std::fabs(place - places.front()) > 0.5F &&
                std::fabs(place - places.back()) > 0.5F) {
                ++underway;
            }
        }
        return underway;
    }
};

// With five steps bought, the window's first opening starts the ladder at its far bottom and
// eases it up to the sixth step over a second and a half of frames, game time stopped; the
// next opening, a step later, stands on the seventh at once.
TEST_F(SandwichLadderInGame, TheFirstOpeningScrollsUpFromTheBottomAndLaterOnesJump) {
    Bought(5);
    engine::Time::SetTimeScale(0.0F);

    const std::vector<float> first = OpenAndFollow(120);

    ASSERT_TRUE(Dialog().IsActive());
    ASSERT_FALSE(first.empty());
    const auto& elements = Ladder().Elements();
    ASSERT_EQ(elements.size(), 14U);
    EXPECT_EQ(Ladder().CurrentElement(), elements[5]);
    const float sixth = first.back();
    EXPECT_GT(first.front(), sixth + 1000.0F) << "it starts far below the sixth step";
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_LE(first[i], first[i - 1] + 0.01F) << "frame " << i << ": only upwards";
    }
    EXPECT_NEAR(FramesUnderway(first), 90, 3) << "1.5 s of 60 frames a second";
    EXPECT_TRUE(Shop()->sandwichOfferData.scrollFromBottomToTopShown);

    CloseDialog();
    Bought(6);
    const std::vector<float> second = OpenAndFollow(30);

    EXPECT_EQ(Ladder().CurrentElement(), Ladder().Elements()[6]);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(FramesUnderway(second), 0) << "a jump, no scroll";
    EXPECT_NEAR(second.front(), sixth + 220.0F, 0.5F) << "one step further down the list";
}

// A step bought with a finger in the middle of the ladder (billing and the backend's receipt
// check) moves the mark and its pulse on at once; the ladder stays put behind the reward dialog and
// eases on to the new step as the dialog starts to close.
TEST_F(SandwichLadderInGame, ClosingTheRewardOfABoughtStepScrollsOnToTheNextStep) {
    Bought(5);
    const std::vector<float> opening = OpenAndFollow(120);
    ASSERT_FALSE(opening.empty());
    const float sixth = opening.back();
    SandwichOfferElementWidget& step = *Ladder().Elements()[5];
    SandwichOfferElementWidget& next = *Ladder().Elements()[6];
    EXPECT_TRUE(Pulses(step));
    EXPECT_FALSE(Pulses(next));

    session_test::TapAt(*session, session_test::ScreenMiddle(*step.offerPurchaseButton));
    ASSERT_TRUE(session->RunUntil([&] { return step.IsClaimed(); }, 600, kLadderFrame));
    const auto shownReward = [&] {
        auto* dialog = Ui().GetDialog<RewardDialog>();
        return dialog != nullptr && dialog->IsActive() ? dialog : nullptr;
    };
    ASSERT_TRUE(session->RunUntil([&] { return shownReward() != nullptr; }, 120, kLadderFrame))
        << "the step is granted through the reward dialog";
    RewardDialog& reward = *shownReward();
    Frames(30);
    EXPECT_EQ(Ladder().CurrentElement(), &next);
    EXPECT_FALSE(Pulses(step));
    EXPECT_TRUE(Pulses(next)) << "the mark moves on with the purchase";
    EXPECT_NEAR(LadderY(), sixth, 0.5F) << "still on the bought step behind the reward";

    reward.OnClose();
    std::vector<float> closing{LadderY()};
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        closing.push_back(LadderY());
    }

    EXPECT_GT(FramesUnderway(closing), 5) << "an eased scroll, not a jump";
    for (float place : closing) {
        EXPECT_TRUE(place > sixth - 0.5F && place < sixth + 220.5F)
            << place << ": from where it was";
    }
    EXPECT_NEAR(closing.back(), sixth + 220.0F, 0.5F) << "the seventh step in the middle";
    EXPECT_TRUE(Dialog().IsActive());
}

}  // namespace
}  // namespace game::sandwich_ladder_in_game_test

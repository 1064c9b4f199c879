/*
 * Builds a pager in a test scene, with a holder for the page row, two arrow buttons, a pool of
 * dots and a swipe area, then drives it through its methods, button events and simulated touches.
 * Each pager test adds its pages first, because the pager works from the pages under the holder.
 * Animated moves need frames stepped before their result can be read, while instant ones are
 * checked straight away. Results are read from the current index, the holder's x, the pages'
 * alpha, the arrows and the dots. The last test checks the swipe directions alone, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "shop/ui/pagination/HorizontalPagination.h"
#include "shop/ui/pagination/PageFade.h"
#include "shop/ui/pagination/PaginationBubble.h"
#include "shop/ui/pagination/SwipeReader.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr float kPageWidth = 400.0F;
constexpr float kSpacing = 20.0F;
// The distance the row travels per page: 400 + 20 = 420, so page 1 rests at x = -420 and page 2 at
// -840.
constexpr float kStep = kPageWidth + kSpacing;
constexpr float kFrame = 1.0F / 60.0F;

// A page that fades by its canvas group, as the shop's packs do.
class FadingTestPage final : public engine::Component, public IHidableElement {
public:
    engine::Transform* PageTransform() const override { return transform(); }
    engine::GameObject* PageObject() const override { return gameObject(); }
    // Needs a canvas group on the same object, which AddPage adds before this component.
    void Show(bool instant) override { FadePage(Group(), true, instant); }
    void Hide(bool instant) override { FadePage(Group(), false, instant); }
    engine::CanvasGroup* Group() const { return GetComponent<engine::CanvasGroup>(); }
};

class Pager : public testing::UiFixture {
protected:
    // Wires the pager's fields by hand inside the callback given to Make. The pages are left out,
    // so each test must add its own before it moves the pager.
    Pager() {
        engine::Input::ResetForTests();
        Make("Pager", [&](engine::GameObject& object) {
            pager = object.AddComponent<HorizontalPagination>();
            auto* rect = object.GetComponent<engine::RectTransform>();
            engine::RectTransform& holder = scene.AddRect("Holder", rect);
            auto* layout = holder.gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
            layout->SetSpacing(kSpacing);
            pager->packHolderRect = &holder;
            pager->horizontalLayoutGroup = layout;
            next = scene.AddImageRect("Next", {600, 0}, {100, 100}, rect)
                       .gameObject()
                       ->AddComponent<Button>();
            previous = scene.AddImageRect("Previous", {-600, 0}, {100, 100}, rect)
                           .gameObject()
                           ->AddComponent<Button>();
            pager->nextPackButton = next;
            pager->previousPackButton = previous;
            engine::RectTransform& dots = scene.AddRect("Dots", rect);
            pool = dots.gameObject()->AddComponent<GameObjectPool>();
            // Three dots are enough for the largest row used here, which has three pages.
            for (int dot = 0; dot < 3; ++dot) {
                scene.AddRect("Dot", &dots).gameObject()->AddComponent<PaginationBubble>();
            }
            pager->bubblePool = pool;
            engine::RectTransform& area = scene.AddImageRect("Swipe", {0, 0}, {1800, 900}, rect);
            reader = area.gameObject()->AddComponent<SwipeReader>();
            pager->swipeReader = reader;
        });
        holder = pager->packHolderRect.Get();
    }
    // Runs before the base fixture's destructor, so tweens are killed while the scene they move
    // still exists. Input state is static and would otherwise carry over into the next test.
    ~Pager() override {
        engine::TweenManager::Current().KillAll();
        engine::Input::ResetForTests();
    }

    FadingTestPage* AddPage(const std::string& name) {
        engine::RectTransform& rect = scene.AddRect(name, holder);
        rect.SetSizeDelta({kPageWidth, 600});
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* page = rect.gameObject()->AddComponent<FadingTestPage>();
        // Kept in creation order, and a page stays in this list when a test deactivates it.
        pages.push_back(page);
        return page;
    }
    void AddPages(int count) {
        for (int i = 0; i < count; ++i) {
            AddPage("Page" + std::to_string(i));
        }
    }
    // Relies on the search leaving out inactive dots: three are created, yet the one-page test
    // expects an empty list.
    std::vector<PaginationBubble*> ShownDots() const {
        std::vector<PaginationBubble*> shown;
        for (PaginationBubble* dot :
             pool->gameObject()->GetComponentsInChildren<PaginationBubble>()) {
            shown.push_back(dot);
        }
        return shown;
    }
    bool Shown(const Button* button) const { return button->gameObject()->ActiveSelf(); }
    // Takes the creation index, which can differ from the pager's: once page 1 is hidden, the
    // pager's index 1 stands for pages[2].
    float Alpha(int page) const { return pages[static_cast<std::size_t>(page)]->Group()->Alpha(); }
    float HolderX() const { return holder->AnchoredPosition().x; }
    // A touch pressed at the screen's centre, held for a frame at each offset, then lifted.
    void Press(const std::vector<engine::Vector2>& offsets) {
        const engine::Vector2 centre{960, 540};
        engine::Input::BeginTouch(0, centre);
        scene.Step(kFrame);
        // Offsets are measured from the centre, not from the previous point, so {240, 0} followed
        // by {260, 0} moves the touch by 20.
        for (const engine::Vector2& offset : offsets) {
            engine::Input::MoveTouch(0, centre + offset);
            scene.Step(kFrame);
        }
        engine::Input::EndTouch(0);
        scene.Step(kFrame);
        scene.Step(kFrame);
    }

    HorizontalPagination* pager = nullptr;
    engine::RectTransform* holder = nullptr;
    Button* next = nullptr;
    Button* previous = nullptr;
    GameObjectPool* pool = nullptr;
    SwipeReader* reader = nullptr;
    std::vector<FadingTestPage*> pages;
};

TEST_F(Pager, ThreePagesOnTheFirstShowNextOnlyThreeDotsAndTheFirstPops) {
    AddPages(3);
    pager->Init();

    EXPECT_FALSE(Shown(previous));
    EXPECT_TRUE(Shown(next));
    const std::vector<PaginationBubble*> dots = ShownDots();
    ASSERT_EQ(dots.size(), 3U);
    EXPECT_TRUE(dots[0]->IsSelected());
    EXPECT_FALSE(dots[1]->IsSelected());
    // Read before a frame has run: selecting a dot sets it to 1.3 at once, and it then shrinks
    // back to 1 within a quarter second.
    EXPECT_FLOAT_EQ(dots[0]->transform()->LocalScale().x, 1.3F);
    EXPECT_FLOAT_EQ(dots[1]->transform()->LocalScale().x, 1.0F);
    scene.Run(0.25F + kFrame);
    EXPECT_NEAR(dots[0]->transform()->LocalScale().x, 1.0F, 1e-4F);
}

TEST_F(Pager, NextSlidesTheRowOneStepInAQuarterSecondAndAMoreWithAnOvershoot) {
    AddPages(3);
    pager->Init();
    scene.Run(0.2F);  // the first page has faded in

    pager->NavigateToNextPack();
    // The row moves towards negative x, so the smallest value seen is the furthest point it
    // reached.
    float furthest = 0.0F;
    for (float t = 0.0F; t < HorizontalPagination::PACK_MOVEMENT_TIME; t += kFrame) {
        scene.Step(kFrame);
        furthest = std::min(furthest, HolderX());
    }
    // The loop stops about when the movement time is up, so a little extra time lets the row
    // settle on its exact end.
    scene.Run(0.05F);

    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_NEAR(HolderX(), -kStep, 0.01F);
    // The row ends at -420 but must have been left of -421 in some frame. A plain ease would fail
    // here.
    EXPECT_LT(furthest, -kStep - 1.0F);  // out-back goes past the step first
    EXPECT_NEAR(Alpha(0), 0.0F, 1e-4F);
    EXPECT_NEAR(Alpha(1), 1.0F, 1e-4F);
    EXPECT_TRUE(Shown(previous));
    EXPECT_TRUE(Shown(next));
    EXPECT_TRUE(ShownDots()[1]->IsSelected());
}

TEST_F(Pager, TheArrowsStepAndStopAtEitherEnd) {
    AddPages(2);
    pager->Init();

    next->OnClick.Raise();
    // With two pages, the second raise finds index 1 already the last and leaves it there.
    next->OnClick.Raise();  // past the last page: the view refreshes only
    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_FALSE(Shown(next));
    previous->OnClick.Raise();
    previous->OnClick.Raise();
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_FALSE(Shown(previous));
}

TEST_F(Pager, OnePageHasNoDotsAndNoArrowsAndNoPageParksTheRowAtMinusOne) {
    AddPages(1);
    pager->Init();
    EXPECT_TRUE(ShownDots().empty());
    EXPECT_FALSE(Shown(next));
    EXPECT_FALSE(Shown(previous));

    pages[0]->gameObject()->SetActive(false);
    // Moves the row off zero by hand, so that finding it at 0 afterwards shows that GoToPack put
    // it back.
    holder->SetAnchoredPosition({-kStep, 0});
    pager->GoToPack(0, true);
    // With no active page left, the requested index 0 is replaced by -1.
    EXPECT_EQ(pager->CurrentIndex(), -1);
    EXPECT_FLOAT_EQ(HolderX(), 0.0F);
    EXPECT_FALSE(Shown(next));
    EXPECT_TRUE(ShownDots().empty());
}

TEST_F(Pager, AHiddenPageStopsCountingAndAnIndexPastTheEndWaitsForTheNextMove) {
    AddPages(3);
    pager->GoToPack(2, true);
    pages[1]->gameObject()->SetActive(false);

    pager->UpdateNavigation(true);
    EXPECT_EQ(ShownDots().size(), 2U);
    // Two pages remain, so valid indices are 0 and 1, yet a refresh of the view leaves the index
    // at 2. GoToCurrent below is what brings it down to 1.
    EXPECT_EQ(pager->CurrentIndex(), 2);
    EXPECT_FALSE(Shown(next));
    EXPECT_EQ(pager->GetElements<FadingTestPage>(),
              (std::vector<FadingTestPage*>{pages[0], pages[2]}));

    pager->GoToCurrent();
    EXPECT_EQ(pager->CurrentIndex(), 1);
}

TEST_F(Pager, GoToFirstMovesAtOnce) {
    AddPages(3);
    pager->GoToPack(2, false);
    scene.Run(0.5F);
    // Confirms that the animated move has ended at -840, so the jump below starts from a settled
    // row.
    ASSERT_NEAR(HolderX(), -2 * kStep, 0.01F);

    // No frame is stepped after this call, so position and alpha must be set within it.
    pager->GoToFirst();
    EXPECT_FLOAT_EQ(HolderX(), 0.0F);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0F);
    EXPECT_FLOAT_EQ(Alpha(2), 0.0F);
}

TEST_F(Pager, APressReportsOneSwipeOnceItPassesTheThresholdAndTheNextPressStartsAfresh) {
    AddPages(3);
    pager->GoToPack(1, true);
    std::vector<std::vector<SwipeDirection>> swipes;
    reader->OnSwipe.Subscribe(
        [&swipes](const std::vector<SwipeDirection>& directions) { swipes.push_back(directions); });

    // 240 is short of the 250 threshold, so the press ends without a report.
    Press({{240, 0}});
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(pager->CurrentIndex(), 1);

    // The report comes at 260. The touch then travels another 440, more than the threshold, and
    // must not report again.
    Press({{240, 0}, {260, 0}, {500, 0}, {700, 0}});
    ASSERT_EQ(swipes.size(), 1U);
    // Down comes with Right although y did not change, since a vertical move of zero counts as
    // Down.
    EXPECT_EQ(swipes[0],
              (std::vector<SwipeDirection>{SwipeDirection::Right, SwipeDirection::Down}));
    EXPECT_EQ(pager->CurrentIndex(), 0);  // a swipe to the right shows the previous page

    // Measured from its own start, not the last press's.
    Press({{-200, 0}});
    EXPECT_EQ(swipes.size(), 1U);
    // A swipe to the left shows the next page, taking the index from 0 to 1.
    Press({{-300, 0}});
    EXPECT_EQ(swipes.size(), 2U);
    EXPECT_EQ(pager->CurrentIndex(), 1);
}

TEST_F(Pager, AMostlyVerticalSwipeScrollsTheShopAndTurnsNoPage) {
    AddPages(3);
    pager->GoToPack(1, true);
    // The move is past the threshold, but its sideways part, 1, is smaller than 300, so it gives
    // Up without Left or Right.
    Press({{1, 300}});
    EXPECT_EQ(pager->CurrentIndex(), 1);
}

TEST_F(Pager, APressOutsideTheAreaOrWithDetectionOffReportsNothing) {
    AddPages(3);
    int swipes = 0;
    reader->OnSwipe.Subscribe([&swipes](const std::vector<SwipeDirection>&) { ++swipes; });
    reader->enableSwipeDetection = false;
    // 400 is well past the threshold, so the switch alone holds the report back. The same move is
    // repeated below with detection on and the area shrunk to 10 by 10.
    Press({{-400, 0}});
    EXPECT_EQ(swipes, 0);

    reader->enableSwipeDetection = true;
    reader->transform()->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta(
        {10, 10});
    Press({{-400, 0}});
    EXPECT_EQ(swipes, 0);
}

struct DirectionCase {
    engine::Vector2 moved;
    std::vector<SwipeDirection> expected;
};

TEST(SwipeDirections, TheSidewaysPartCountsOnlyWhenItIsTheLargerPastTheThreshold) {
    using D = SwipeDirection;
    // The threshold is strict: 250 gives None and 251 counts. It isn't applied to each axis alone,
    // as {200, -200} passes with neither part over 250. Its parts are equal, so the sideways one
    // is dropped, while {300, -299} keeps it because 300 is larger than 299.
    const std::vector<DirectionCase> cases{
        {{250, 0}, {D::None}},
        {{0, -250}, {D::None}},
        {{251, 0}, {D::Right, D::Down}},
        {{-300, 10}, {D::Left, D::Up}},
        {{300, -299}, {D::Right, D::Down}},
        {{1, 300}, {D::Up}},
        {{200, -200}, {D::Down}},
    };
    for (const DirectionCase& c : cases) {
        // Starting from {100, 100} rather than zero shows that the difference between the points
        // is measured, not the end point itself.
        EXPECT_EQ(SwipeReader::Directions({100, 100}, engine::Vector2{100, 100} + c.moved),
                  c.expected)
            << c.moved.x << ", " << c.moved.y;
    }
}

}  // namespace
}  // namespace game

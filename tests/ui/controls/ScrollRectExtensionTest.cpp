/*
 * Checks a recycling list that keeps cells for the rows inside its viewport and takes them from a
 * counting pool. The tests scroll, jump or reload, let Frames carry the change through, then
 * compare the shown rows with the fixture's records: controller->filled for rows that were filled,
 * pool.made and pool.puts for cells created and returned. The fixture has already shown a list of
 * 100 rows when a test body starts, so those records are not empty then. The last test builds its
 * own bare scene instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/ui/controls/RecyclingListFixture.h"

namespace game::testing {
namespace {

using Rows = std::vector<int>;

class ScrollRectExtensionTest : public RecyclingListFixture {};

// Row i starts at 20 + 90 i; the 400 high viewport at position 0 meets rows 0..4.
TEST_F(ScrollRectExtensionTest, OnlyTheRowsInTheViewportAreCellsOnAContentOfEveryRow) {
    EXPECT_EQ(Shown(), (Rows{0, 1, 2, 3, 4}));
    EXPECT_EQ(pool.made, 5);
    EXPECT_FLOAT_EQ(content->RTransform()->Size().y, 9040.0F) << "20 + 100 x 80 + 99 x 10 + 30";
    for (int at = 0; at < 5; ++at) {
        RecordingCell& cell = ShownCell(at);
        EXPECT_TRUE(cell.shown);
        EXPECT_TRUE(cell.Active);
        EXPECT_EQ(cell.DataIndex, at);
        EXPECT_EQ(cell.TemplateId, "Prefabs/UI/Row");
        EXPECT_FLOAT_EQ(cell.Rect()->AnchoredPosition().y, -(20.0F + 90.0F * at));
    }
    EXPECT_FLOAT_EQ(ShownCell(0).position, 60.0F / 400.0F) << "its centre 60 below the start";
    EXPECT_EQ(list->GetActiveIndex(ScrollAlignment::TopOrLeft), 0);
}

TEST_F(ScrollRectExtensionTest, ScrollingByARowSwapsExactlyOneCellAtTheRightEnd) {
    // These four must survive the scroll. Afterwards they stand one place earlier, so ShownCell(0)
    // is compared with what was ShownCell(1).
    const std::vector<RecordingCell*> before = {&ShownCell(1), &ShownCell(2), &ShownCell(3),
                                                &ShownCell(4)};
    RecordingCell& leaving = ShownCell(0);
    // Drops the rows filled during set-up, so that filled holds just those the scroll causes.
    controller->filled.clear();

    list->SetScrollPosition(110.0F);  // row 0 ends at 100, row 5 starts at 470
    Frames();
    EXPECT_EQ(Shown(), (Rows{1, 2, 3, 4, 5}));
    EXPECT_EQ(controller->filled, (Rows{5})) << "the kept cells are not filled again";
    EXPECT_EQ(pool.puts, 1);
    EXPECT_EQ(&ShownCell(4), &leaving) << "the returned cell came back for the new row";
    EXPECT_EQ(leaving.ContentIndex, 5);
    for (int at = 0; at < 4; ++at) {
        EXPECT_EQ(&ShownCell(at), before[static_cast<std::size_t>(at)]);
    }
    // Row 1 is now the first cell, and the space in front of it equals its start: 20 + 90 = 110.
    EXPECT_FLOAT_EQ(content->FrontSize(), 110.0F);
    EXPECT_FLOAT_EQ(ShownCell(4).Rect()->AnchoredPosition().y, -470.0F);

    // Back up through the scroll rect, as a drag does: row 0 comes back at the start.
    controller->filled.clear();
    // The normalized position is 1 at the top and falls to 0 over content minus viewport, 9040 -
    // 400 = 8640, so 1 - 20 / 8640 asks for position 20.
    scrollRect->SetVerticalNormalizedPosition(1.0F - 20.0F / (9040.0F - 400.0F));
    Frames();
    EXPECT_NEAR(list->ScrollPosition(), 20.0F, 0.05F);
    EXPECT_EQ(Shown(), (Rows{0, 1, 2, 3, 4}));
    EXPECT_EQ(controller->filled, (Rows{0}));
    // Row 5's cell went back and was taken again for row 0, so puts grows by one while made stays
    // at five.
    EXPECT_EQ(pool.puts, 2);
    EXPECT_EQ(pool.made, 5);
}

TEST_F(ScrollRectExtensionTest, AFarJumpReturnsEveryCellAndBuildsTheNewRangeInOrder) {
    controller->filled.clear();
    list->JumpTo(50, ScrollAlignment::TopOrLeft);
    // Row 50 starts at 20 + 90 x 50 = 4520. The viewport then ends at 4920, which takes in row 54
    // (from 4880) but not row 55 (from 4970).
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 4520.0F);
    Frames();
    EXPECT_EQ(Shown(), (Rows{50, 51, 52, 53, 54}));
    EXPECT_EQ(controller->filled, (Rows{50, 51, 52, 53, 54}));
    EXPECT_EQ(pool.puts, 5);
    EXPECT_EQ(list->GetActiveIndex(ScrollAlignment::TopOrLeft), 50);
    // The middle of the viewport is 4520 + 200 = 4720, inside row 52, which spans 4700 to 4780.
    EXPECT_EQ(list->GetActiveIndex(ScrollAlignment::Center), 52);
    EXPECT_FLOAT_EQ(list->GetCellPosition(50, ScrollAlignment::Center), 4520.0F + 40.0F - 200.0F);

    // Putting row 0's end (100) on the viewport's end would need 100 - 400 = -300, so the jump
    // stops at 0.
    list->JumpTo(0, ScrollAlignment::BottomOrRight);
    EXPECT_EQ(list->ScrollPosition(), 0.0F) << "never left below the start";
}

TEST_F(ScrollRectExtensionTest, APositionBeyondEitherBoundIsLimitedAndStopsTheInertia) {
    const struct {
        float asked;
        float kept;
    } cases[] = {
        {-1000.0F, -400.0F},  // minus the viewport
        {20000.0F, 9330.0F},  // the last row's start (8930) plus the viewport
    };
    for (const auto& c : cases) {
        // The scroll rect must be moving first, or the zero velocity checked below would prove
        // nothing.
        scrollRect->SetVelocity({0.0F, 500.0F});
        list->SetScrollPosition(c.asked);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.kept) << c.asked;
        EXPECT_EQ(scrollRect->Velocity().y, 0.0F) << c.asked;
        list->SetScrollPosition(0.0F);
    }
}

TEST_F(ScrollRectExtensionTest, AnEmptiedListShowsNoCellsAndMeasuresItsPaddings) {
    controller->count = 0;
    list->ReloadData(0.0F).Forget();
    Frames();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(pool.puts, 5);
    EXPECT_EQ(list->GetActiveIndex(ScrollAlignment::Center), -1);
    EXPECT_EQ(list->GetCellPosition(3, ScrollAlignment::Center), 0.0F);
    // With no rows there is no spacing either, which leaves the paddings: 20 + 30.
    EXPECT_FLOAT_EQ(content->RTransform()->Size().y, 50.0F);
}

// Three rows on a 400 high viewport leave nothing to scroll: the position divides by a
// negative length, which must not reach the scroll rect as a non-number.
TEST_F(ScrollRectExtensionTest, AShortListKeepsAFiniteNormalizedPosition) {
    controller->count = 3;
    list->ReloadData(0.5F).Forget();
    Frames();
    EXPECT_EQ(Shown(), (Rows{0, 1, 2}));
    EXPECT_EQ(list->ScrollPosition(), 0.0F) << "nothing to scroll";
    // The content is 20 + 3 x 80 + 2 x 10 + 30 = 310, so the scrollable length is 310 - 400 = -90.
    list->SetScrollPosition(30.0F);
    EXPECT_TRUE(std::isfinite(scrollRect->VerticalNormalizedPosition()));
    EXPECT_TRUE(std::isfinite(list->NormalizedScrollPosition()));
    EXPECT_EQ(list->GetCellPosition(2, ScrollAlignment::TopOrLeft), 0.0F);
}

TEST_F(ScrollRectExtensionTest, AJumpOutsideTheDataWarnsAndChangesNothing) {
    engine::LogCapture log;
    // Valid indices run from 0 to 99; 100 and -1 are the nearest ones outside, and each call logs
    // its own warning.
    EXPECT_FALSE(list->TryJumpTo(100, ScrollAlignment::TopOrLeft));
    EXPECT_FALSE(list->TryJumpTo(-1, ScrollAlignment::TopOrLeft));
    EXPECT_EQ(log.Count("[Scroll Rect Extension] Given data index to jump is outside data count."),
              2);
    EXPECT_EQ(list->ScrollPosition(), 0.0F);
    EXPECT_TRUE(list->TryJumpTo(99, ScrollAlignment::TopOrLeft));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 8640.0F) << "the row's start, kept to the end";
    scrollRect->movementType = engine::MovementType::Unrestricted;
    // Without the movement limit the row's own start comes back, 20 + 90 x 99, not the 8640 where
    // the content ends.
    EXPECT_FLOAT_EQ(list->GetCellPosition(99, ScrollAlignment::TopOrLeft), 8930.0F);
}

// Takes that finish a frame later, with the list scrolled while they are pending: every row
// shows once, and the cells end on the latest range.
TEST_F(ScrollRectExtensionTest, ScrollsDuringPendingTakesShowNoRowTwice) {
    pool.delayed = true;
    // The three scrolls want rows 1..5, 2..6 and 3..7 in turn, so a take still pending may be for
    // a row that has already left the range.
    list->SetScrollPosition(110.0F);
    Frames();
    list->SetScrollPosition(200.0F);
    Frames();
    list->SetScrollPosition(300.0F);
    Frames(12);
    const Rows shown = Shown();
    // A set drops repeats, so the sizes match only when no row occurs twice.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size());
    EXPECT_EQ(shown, (Rows{3, 4, 5, 6, 7}));
    EXPECT_EQ(list->ActiveRange(), (std::pair<int, int>{3, 7}));
}

TEST(ScrollRectExtensionSetUp, MissingPartsAndNegativeDataAreLoggedAndRead0) {
    engine::UiTestScene scene;
    engine::LogCapture log;
    engine::RectTransform& rect = scene.AddRect("Broken");
    auto* list = rect.gameObject()->AddComponent<ScrollRectExtension>();
    scene.Step();
    EXPECT_TRUE(log.Contains("[Scroll Rect Extension] Scroll Rect component is null."));
    EXPECT_TRUE(log.Contains("[Scroll Rect Extension] Scroll controller component is null."));
    EXPECT_TRUE(log.Contains("[Scroll Rect Extension] Content component is null."));
    EXPECT_EQ(list->DataCount(), 0);

    auto* controller = rect.gameObject()->AddComponent<RowsController>();
    controller->count = -4;
    list->controller = controller;
    // Cleared so that the message below must come from the DataCount call, which reads a negative
    // count as 0.
    log.Clear();
    EXPECT_EQ(list->DataCount(), 0);
    EXPECT_TRUE(log.Contains("Broken: negative data count -4"));
}

}  // namespace
}  // namespace game::testing

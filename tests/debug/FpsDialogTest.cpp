#include <gtest/gtest.h>

#include "debug/FpsDialog.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

class FpsDialogTest : public testing::UiFixture {
protected:
    FpsDialogTest() {
        engine::Time::ResetForTests();
        dialog.fpsText = engine::Ref<engine::Text>(text);
    }
    ~FpsDialogTest() override { engine::Time::ResetForTests(); }

    // One frame of `seconds` with the dialog processing it.
    void Frame(float seconds) {
        engine::Time::BeginFrame(seconds);
        dialog.Process(seconds);
    }
    std::string Shown() const { return text->GetText(); }

    FpsDialog& dialog = MakeDialog<FpsDialog>("FpsDialog", false, DialogType::Unknown);
    engine::Text* text = dialog.gameObject()->AddComponent<engine::Text>();
};

TEST_F(FpsDialogTest, ItClosesItselfWhenTheUiStarts) {
    dialog.Open();
    ASSERT_TRUE(dialog.IsActive());
    dialog.Init(ui);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(dialog.gameObject()->ActiveSelf());
}

TEST_F(FpsDialogTest, ThirtyFramesInOnePeriodShowOneHundredFifty) {
    dialog.Init(ui);
    dialog.Open();
    // 29 frames inside the period, the 30th passes its end.
    for (int frame = 0; frame < 29; ++frame) {
        Frame(0.2F / 29.5F);
    }
    EXPECT_EQ(Shown(), "");
    Frame(0.2F / 29.5F);
    EXPECT_EQ(Shown(), "FPS: 150");
    EXPECT_EQ(dialog.CurrentFps(), 150);
}

TEST_F(FpsDialogTest, AfterALongTimeClosedItCountsShortPeriodsUntilItCatchesUp) {
    dialog.Init(ui);
    engine::Time::BeginFrame(1.0F);  // a second passes while the dialog is closed
    dialog.Open();
    // Periods end at 0.2, 0.4, ..., 1.0 s: the first five frames each close one of them.
    for (int frame = 0; frame < 5; ++frame) {
        Frame(0.01F);
        EXPECT_EQ(Shown(), "FPS: 5") << frame;
    }
    // The next period ends at 1.2 s: sixteen frames of 0.01 s reach past it.
    for (int frame = 0; frame < 15; ++frame) {
        Frame(0.01F);
    }
    EXPECT_EQ(dialog.CurrentFps(), 5);
    Frame(0.01F);
    EXPECT_EQ(Shown(), "FPS: 80");
}

}  // namespace
}  // namespace game

/*
 * Boots a whole session to the hub and checks the load-time overlay from the outside: samples go
 * into the project's repository, the overlay is shown or closed, and its rows, texts, bars and
 * scroll position are read back. SetUp resolves the overlay from the running session, so the tests
 * start from a booted game with the overlay still hidden. Rows appear over later frames, which is
 * why the tests step the loop before they look. The last test uses the same boot for the
 * frame-rate dialog instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/DiagnosisBlockWidget.h"
#include "debug/FpsDialog.h"
#include "debug/IDiagnosisOverlay.h"
#include "debug/diagnosis/DiagnosisInfo.h"
#include "debug/diagnosis/DiagnosisOverlay.h"
#include "debug/diagnosis/IDiagnosisRepository.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"

// The load-time overlay as boot makes it from its template, and the frame-rate dialog of the
// scenes' UI.
namespace game {
namespace {

using engine::TimeSpan;

constexpr float kStepSeconds = 1.0F / 60.0F;
// A shipped row-sized template that is no diagnosis row.
constexpr const char* kNotARow = "c48db95a-7037-5d4d-8b70-cba08938018b";

class DiagnosisOverlayInGame : public session_test::Session {
protected:
    // The player is stored before Start so that the boot finds him and ends in the hub. A fatal
    // failure here makes the test framework skip the test body, so the bodies can use the overlay
    // without a null check.
    void SetUp() override {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // The tests read members of the concrete class. Casting the address gives null on a
        // mismatch, which the next line reports, where a reference cast would throw.
        overlay = dynamic_cast<DiagnosisOverlay*>(&Project<IDiagnosisOverlay>());
        ASSERT_NE(overlay, nullptr);
    }

    IDiagnosisRepository& Repository() { return Project<IDiagnosisRepository>(); }
    // Whole milliseconds become ticks here, the unit the time span is built from.
    void Sample(const std::string& name, int milliseconds) {
        Repository().Register(std::make_shared<DiagnosisInfo>(
            name, TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond)));
    }
    void Frames(int count) { session->Loop().RunFrames(count, kStepSeconds); }
    // Gives up after 120 simulated frames, which is two seconds of game time, and then returns
    // false. The count must match exactly, so a surplus row fails as well as a missing one.
    bool ShowsRows(std::size_t count) {
        return session->RunUntil([&] { return overlay->Rows().size() == count; }, 120,
                                 kStepSeconds);
    }
    // The rows' names in the order they stand under the holder.
    std::vector<std::string> RowOrder() const {
        std::vector<std::string> names;
        engine::Transform& holder = *overlay->holder.Get();
        for (int i = 0; i < holder.ChildCount(); ++i) {
            // Children without the row component are passed over, so anything else under the
            // holder does not disturb the order.
            if (auto* row =
                    holder.GetChild(i)->gameObject()->GetComponent<DiagnosisBlockWidget>()) {
                names.push_back(row->sampleText->GetText());
            }
        }
        return names;
    }

    // Points into the running session and dangles once that session is destroyed; the reboot test
    // looks the overlay up again for this reason.
    DiagnosisOverlay* overlay = nullptr;
};

TEST_F(DiagnosisOverlayInGame, BootMakesItHiddenFromItsTemplateWithAnEmptyList) {
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the made object may carry a suffix.
    EXPECT_EQ(overlay->gameObject()->Name().rfind("DiagnosisOverlay", 0), 0U);
    ASSERT_NE(overlay->scrollRect.Get(), nullptr);
    ASSERT_NE(overlay->closeButton.Get(), nullptr);
    ASSERT_NE(dynamic_cast<engine::RectTransform*>(overlay->holder.Get()), nullptr);
    overlay->Display();
    Frames(3);
    EXPECT_TRUE(overlay->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(overlay->Rows().empty());
    EXPECT_EQ(overlay->loadingTimeText->GetText(), "0.00 seconds");
    overlay->closeButton->ForceClick();
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf());
}

TEST_F(DiagnosisOverlayInGame, RowsStandInTheRepositorysOrderWithTheirTimesBarsAndColours) {
    // The three are registered out of order on purpose. The expected order is by name: by time the
    // 500 ms scene load would stand before the 2000 ms configs.
    Sample("Load scene CampHub", 500);
    Sample("Configs load", 2000);
    Sample("A quick step", 0);
    overlay->Display();
    ASSERT_TRUE(ShowsRows(3));
    Frames(3);
    EXPECT_EQ(RowOrder(),
              (std::vector<std::string>{"A quick step", "Configs load", "Load scene CampHub"}));
    struct Row {
        const char* name;
        const char* time;
        // The expected bar width as a multiple of the row's MaxWidth. 500 ms gives 0.5 and 2000 ms
        // gives 2.0, so one full width stands for a second and longer times run past it.
        float widthOfTemplate;
        engine::Color colour;
    };
    // The colours run between two ends. 500 ms lies halfway, with red 0.6 + 0.5 * 0.25 = 0.725 and
    // green 0.85 - 0.5 * 0.55 = 0.575, while 2000 ms holds the end colour and does not go beyond
    // it.
    for (const Row& r : {Row{"A quick step", "0.00 ms", 0.0F, {0.6F, 0.85F, 0.1F, 1.0F}},
                         Row{"Load scene CampHub", "500.00 ms", 0.5F, {0.725F, 0.575F, 0.1F, 1.0F}},
                         Row{"Configs load", "2000.00 ms", 2.0F, {0.85F, 0.3F, 0.1F, 1.0F}}}) {
        const DiagnosisBlockWidget* row = overlay->Rows().at(r.name).Get();
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(row->timeText->GetText(), r.time);
        // With a maximum of zero the width check below would compare zero with zero and prove
        // nothing.
        ASSERT_GT(row->MaxWidth(), 0.0F);
        const auto* bar = dynamic_cast<engine::RectTransform*>(row->progressImage->transform());
        EXPECT_FLOAT_EQ(bar->SizeDelta().x, r.widthOfTemplate * row->MaxWidth()) << r.name;
        const engine::Color shown = row->progressImage->GetColor();
        EXPECT_NEAR(shown.r, r.colour.r, 1e-5F) << r.name;
        EXPECT_NEAR(shown.g, r.colour.g, 1e-5F) << r.name;
        EXPECT_NEAR(shown.b, r.colour.b, 1e-5F) << r.name;
    }
    // The label is no sum of the rows: they add up to 2500 ms and it still reads zero.
    EXPECT_EQ(overlay->loadingTimeText->GetText(), "0.00 seconds");
}

TEST_F(DiagnosisOverlayInGame, ItListensOnlyWhileShownAndHidingClearsTheList) {
    Sample("First", 100);
    overlay->Display();
    ASSERT_TRUE(ShowsRows(1));
    // An update for a name without a row makes none.
    const DiagnosisInfo stranger("Nobody", TimeSpan(5 * TimeSpan::TicksPerMillisecond));
    // Raising the event directly bypasses Register, so the repository never stores this name and
    // the second showing below has no row for it either.
    Repository().OnDiagnosisUpdated().Raise(stranger);
    // A known name's update refreshes its row in place.
    Sample("First", 150);
    Frames(3);
    ASSERT_EQ(overlay->Rows().size(), 1U);
    // A second sample under the same name adds to the first: 100 + 150 = 250 ms.
    EXPECT_EQ(overlay->Rows().at("First")->timeText->GetText(), "250.00 ms");

    overlay->closeButton->ForceClick();
    EXPECT_TRUE(overlay->Rows().empty());
    engine::Transform& holder = *overlay->holder.Get();
    // The row list is empty at once, but the row objects are given two frames to leave the holder
    // before its children are counted.
    Frames(2);
    EXPECT_EQ(holder.ChildCount(), 0);
    Sample("While hidden", 40);
    Frames(5);
    EXPECT_TRUE(overlay->Rows().empty());
    // The next showing builds every sample again.
    overlay->Display();
    // Both stored names come back, including the one registered while the overlay was closed.
    ASSERT_TRUE(ShowsRows(2));
    EXPECT_EQ(RowOrder(), (std::vector<std::string>{"First", "While hidden"}));
}

TEST_F(DiagnosisOverlayInGame, QuickRowsScrollToTheBottomOnce) {
    overlay->Display();
    Frames(3);
    // Showing the overlay may already have refreshed the scroll, so the test compares against this
    // count and not against zero.
    const int before = overlay->ScrollRefreshes();
    // 1 is the top and 0 the bottom. Starting at the top makes the final 0 proof that the list
    // really scrolled.
    overlay->scrollRect->SetVerticalNormalizedPosition(1.0F);
    Sample("One", 10);
    Sample("Two", 20);
    Sample("Three", 30);
    ASSERT_TRUE(ShowsRows(3));
    Frames(5);
    EXPECT_EQ(overlay->ScrollRefreshes(), before + 1);
    EXPECT_FLOAT_EQ(overlay->scrollRect->VerticalNormalizedPosition(), 0.0F);
}

TEST_F(DiagnosisOverlayInGame, ABadHolderOrRowTemplateShowsNoRowsAndSaysWhy) {
    Sample("Step", 10);
    // Kept so that the real holder can be put back for the second half and checked for leftovers
    // at the end.
    engine::Transform* holder = overlay->holder.Get();
    // A plain object carries an ordinary transform, not the rectangle kind the rows need.
    engine::GameObject* plain = overlay->GetWorld().CreateGameObject("PlainHolder");
    overlay->holder = engine::Ref<engine::Transform>(plain->transform());
    overlay->Display();
    Frames(5);
    EXPECT_TRUE(overlay->Rows().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Given transform is not a rect transform"));
    overlay->closeButton->ForceClick();

    // With the good holder back, the row template is the one thing wrong in this showing.
    overlay->holder = engine::Ref<engine::Transform>(holder);
    overlay->diagnosisBlockAsset = AssetReference(kNotARow);
    overlay->Display();
    Frames(5);
    EXPECT_TRUE(overlay->Rows().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "skipped the row of Step"));
    // The object made from the wrong template must not stay behind under the holder.
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(DiagnosisOverlayInGame, NothingOfItIsKeptAcrossAReboot) {
    Sample("Step", 10);
    overlay->Display();
    ASSERT_TRUE(ShowsRows(1));
    // The subscription hangs on an event of the session, so it is released before the session
    // goes.
    entered.Reset();
    session.reset();
    // The runner, scheduler and clocks are shared by the whole process and outlive the session.
    // Left alone, routines and tasks of the first run would carry on into the second.
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Application::ResetForTests();
    engine::Time::ResetForTests();
    session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
    // Leaves only the second boot's states in the record.
    states.clear();
    entered = engine::ScopedSubscription(
        session->OnStateEntered, [this](const std::string& state) { states.push_back(state); });
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    auto* again = dynamic_cast<DiagnosisOverlay*>(&Project<IDiagnosisOverlay>());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject()->ActiveSelf());
    EXPECT_TRUE(again->Rows().empty());
    EXPECT_TRUE(Project<IDiagnosisRepository>().GetDiagnosisInfo().empty());
}

TEST_F(DiagnosisOverlayInGame, TheCampsFrameRateDialogIsClosedOnceTheUiStarted) {
    auto* fps = SceneUi().GetDialog<FpsDialog>();
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->IsActive());
    EXPECT_FALSE(fps->gameObject()->ActiveSelf());
    ASSERT_NE(fps->fpsText.Get(), nullptr);
    SceneUi().OpenDialog<FpsDialog>();
    // Half a second of frames gives the dialog time to write its text; the number varies, so just
    // the prefix is checked.
    Frames(30);
    EXPECT_EQ(fps->fpsText->GetText().rfind("FPS: ", 0), 0U) << fps->fpsText->GetText();
}

}  // namespace
}  // namespace game

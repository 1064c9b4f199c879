/*
 * Checks when completed-action toasts appear, in what order, and what holds them back. The dialog
 * asks its runner for delays, and the test runner keeps these in a list until Advance moves its
 * clock, so no real time passes. Tests usually call Construct, enqueue notifications, advance the
 * clock and read the screen through Shown or ShownAt. A toast that may not be shown stays queued
 * until a later enqueue finds the conditions right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

namespace game::testing {
namespace {

constexpr float kClip = 2.0F;

// Delays that the test's clock runs out, scaled and real alike.
class ClockedRunner final : public ICoroutineRunner {
public:
    // Does nothing, so a delay once requested runs when its time comes, and the empty handles
    // returned below cannot cancel it.
    void Stop(const engine::RoutineHandle&) override {}
    void KillRunningCoroutines() override {}
    // Drops the routine without running it; the delays are what this runner really carries out.
    engine::RoutineHandle StartCoroutine(engine::Routine, bool) override { return {}; }
    engine::RoutineHandle Delay(float duration, std::function<void()> then) override {
        due.push_back({now + duration, std::move(then)});
        return {};
    }
    engine::RoutineHandle DelayScaled(float duration, std::function<void()> then) override {
        return Delay(duration, std::move(then));
    }
    // Due at the current time, but run by the next Advance and not inside this call.
    engine::RoutineHandle SkipFrame(std::function<void()> then) override {
        return Delay(0.0F, std::move(then));
    }
    engine::RoutineHandle SkipFixedFrame(std::function<void()> then) override {
        return Delay(0.0F, std::move(then));
    }
    bool IsValid() const override { return true; }
    engine::RoutineHandle WaitUntil(std::function<bool()>, std::function<void()>) override {
        return {};
    }
    // Runs the delays due within the given seconds, earliest first; equal times keep the order of
    // their requests. A callback may ask for new delays, and those that still fall inside the span
    // run in the same call. With delays of 1.5 and then 1.9 seconds, Advance(10) runs them at 1.5
    // and 3.4 and ends at 10.
    void Advance(double seconds) {
        const double end = now + seconds;
        for (;;) {
            auto next = std::min_element(due.begin(), due.end(),
                                         [](const Due& a, const Due& b) { return a.at < b.at; });
            // The small tolerance absorbs rounding when a time is reached in parts, such as 1.49
            // and then 1.5 - 1.49.
            if (next == due.end() || next->at > end + 1e-9) {
                break;
            }
            // The clock stands at the delay's own time during the callback, so a delay requested
            // there counts from that moment and not from the end of the span.
            now = next->at;
            // Moved out and erased before the call, because the callback may add to due, which can
            // invalidate the iterator.
            auto then = std::move(next->then);
            due.erase(next);
            then();
        }
        now = end;
    }

private:
    struct Due {
        double at;
        std::function<void()> then;
    };
    double now = 0.0;
    std::vector<Due> due;
};

class NotificationsTest : public UiFixture {
protected:
    NotificationsTest() {
        texts.texts = {{"TRADE", "Trade"},
                       {"COMPLETED", "Completed"},
                       {"CRONDEL_TOOL", "Tool"},
                       {"UPGRADE_COMPLETED", "Upgrade completed"}};
        sounds.events.actionCompleted = "actionCompleted";
        maps.SetMapType(MapType::CampHub);
        // Held until the constructor returns, so the dialog's fields are assigned while it is
        // alive.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Notifications");
        dialog = rect.gameObject()->AddComponent<ActionCompletedNotificationDialog>();
        engine::RectTransform& toast = scene.AddRect("Toast", &rect);
        group = toast.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* animation = toast.gameObject()->AddComponent<engine::LegacyAnimation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "ActionCompletedToast";
        clip->length = kClip;
        animation->clips.emplace_back("ActionCompletedToast", clip);
        dialog->openAnimation = animation;
        dialog->titleText =
            scene.AddRect("Title", &toast).gameObject()->AddComponent<engine::Text>();
        dialog->bodytext = scene.AddRect("Body", &toast).gameObject()->AddComponent<engine::Text>();
        ui.Register(*dialog);
    }
    ~NotificationsTest() override { engine::Time::ResetForTests(); }

    // Kept out of the constructor so that a test can also use the dialog without its services.
    void Construct() { dialog->ConstructNotifications(texts, sounds, runner, maps, scenes); }
    // Gives "title / body" only when the dialog's object is active, the toast is fully opaque and
    // a notification is showing; a half-faded toast reads as "none".
    std::string Shown() const {
        if (!dialog->gameObject()->ActiveSelf() || group->Alpha() < 1.0F ||
            dialog->Showing() == nullptr) {
            return "none";
        }
        return dialog->titleText->GetText() + " / " + dialog->bodytext->GetText();
    }
    // What is on screen at each of the times (seconds from now).
    std::vector<std::string> ShownAt(const std::vector<double>& times) {
        std::vector<std::string> seen;
        double passed = 0.0;
        for (const double at : times) {
            runner.Advance(at - passed);
            passed = at;
            seen.push_back(Shown());
        }
        return seen;
    }

    test_support::FakeLocalization texts;
    ClockedRunner runner;
    MapTypeProvider maps;
    test_support::FakeSceneService scenes;
    ActionCompletedNotificationDialog* dialog = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// The first of a burst after the start delay, the next once the first's clip reached 95 %.
TEST_F(NotificationsTest, TwoToastsOfOneFrameShowAfterTheDelayAndAtNinetyFivePercentOfTheClip) {
    Construct();
    EXPECT_EQ(group->Alpha(), 0.0F) << "nothing on screen at the start";
    dialog->EnqueueNotification({"trader", "TRADE", "COMPLETED"});
    dialog->EnqueueNotification({"tool", "CRONDEL_TOOL", "UPGRADE_COMPLETED"});
    // 1.5 + 0.95 x 2 = 3.4 seconds. The second toast ends another 1.9 seconds later, at 5.3, with
    // nothing queued behind it.
    const double second = 1.5 + 0.95 * kClip;
    EXPECT_EQ(ShownAt({1.49, 1.5, second - 0.01, second, second + 0.95 * kClip}),
              (std::vector<std::string>{"none", "Trade / Completed", "Trade / Completed",
                                        "Tool / Upgrade completed", "none"}));
    EXPECT_EQ(sounds.Plays("actionCompleted"), 2);
    EXPECT_EQ(dialog->Queued(), 0U);
}

TEST_F(NotificationsTest, ToastsWaitOutsideTheirMapsAndDuringSceneChangesForTheNextEnqueue) {
    const struct Case {
        const char* name;
        MapType map;
        bool changing;
        bool shows;
    } cases[] = {
        {"camp", MapType::CampHub, false, true},
        {"tutorial zone", MapType::TutorialZone, false, true},
        {"expedition", MapType::Expedition, false, false},
        {"scene change", MapType::CampHub, true, false},
    };
    // All cases share one dialog and one clock, so each must leave the queue empty for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        maps.SetMapType(c.map);
        scenes.changing = c.changing;
        Construct();
        dialog->EnqueueNotification({"trader", "TRADE", "COMPLETED"});
        EXPECT_EQ(ShownAt({1.5})[0] != "none", c.shows);
        // Long enough for a toast to finish, and shows that a held one does not appear by waiting
        // alone.
        runner.Advance(10.0);
        EXPECT_EQ(dialog->Queued(), c.shows ? 0U : 1U);
        // A later enqueue in the camp shows what waited.
        maps.SetMapType(MapType::CampHub);
        scenes.changing = false;
        // Read before the next enqueue: a notification left waiting is older and must be shown
        // first.
        const std::size_t waiting = dialog->Queued();
        dialog->EnqueueNotification({"tool", "CRONDEL_TOOL", "UPGRADE_COMPLETED"});
        runner.Advance(1.5);
        EXPECT_EQ(Shown(), waiting > 0 ? "Trade / Completed" : "Tool / Upgrade completed");
        // Covers the rest of both toasts, 1.9 seconds each, in the cases where one had waited.
        runner.Advance(10.0);
        EXPECT_EQ(dialog->Queued(), 0U);
    }
}

TEST_F(NotificationsTest, WithoutItsServicesAToastIsOnlyKept) {
    // Construct was not called, so the notification is received and queued, but no toast starts.
    dialog->EnqueueNotification({"trader", "TRADE", "COMPLETED"});
    runner.Advance(5.0);
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(dialog->Received().size(), 1U);
    EXPECT_EQ(dialog->Queued(), 1U);
}

}  // namespace
}  // namespace game::testing

/*
 * Checks the life of a dialog: the order of its steps and events, the callbacks it stores, child
 * dialogs, full-screen covering, the light, forwarding and fades. Each test builds its dialogs
 * with MakeDialog, which registers them with the fake manager and leaves them closed. The dialogs
 * write their steps into one log, while callbacks made by Call go to a second list, so each order
 * is compared on its own. A fade moves on when the test runs the scene, so checks between two runs
 * can see a dialog in mid-fade.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingDialog.h"
#include "UiFixture.h"
#include "engine/time/Time.h"
#include "ui/core/Button.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DialogTest : public UiFixture {
protected:
    // Shared by the dialogs of a test through a reference, so entries of several dialogs appear in
    // the order they happened.
    std::vector<std::string> log;
    std::vector<std::string> calls;
    // The name is copied into the callback but the list is reached through this, so the callback
    // must not run after the test object is gone.
    IUIManager::Callback Call(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(DialogTest, OpenAndCloseRunTheirStepsInOrderAndStoreCloseCallbacks) {
    auto& dialog = MakeDialog<DialogOf<1>>("D", false, DialogType::Popup, log);
    // Registering the dialog ran its Init, which logged D:OnInit; without the clear that entry
    // would lead the list.
    log.clear();
    // Without an animation the whole opening ends inside this call: a has run, b is only stored.
    dialog.Open(Call("a"), Call("b"));
    EXPECT_THAT(log, ElementsAre("D:OnBeforeOpen", "D:BeforeOpen", "D:OnOpened", "D:OpenOver"));
    EXPECT_THAT(calls, ElementsAre("a"));
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_TRUE(dialog.gameObject()->ActiveSelf());

    dialog.Open(nullptr, Call("b2"));  // no guard: the sequence runs again
    log.clear();
    dialog.Close(Call("c"));
    EXPECT_THAT(log, ElementsAre("D:OnBeforeClose", "D:BeforeClose", "D:OnClosed", "D:CloseOver"));
    // Stored callbacks run in the order they were given, b then b2, and the one passed to Close
    // comes last.
    EXPECT_THAT(calls, ElementsAre("a", "b", "b2", "c"));
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(dialog.gameObject()->ActiveSelf());

    // Close(c) keeps the stored callbacks; a closing of an inactive dialog raises no OnClosed.
    log.clear();
    calls.clear();
    dialog.Close(Call("c2"));
    EXPECT_THAT(log, ElementsAre("D:OnBeforeClose", "D:BeforeClose", "D:CloseOver"));
    EXPECT_THAT(calls, ElementsAre("b", "b2", "c2"));

    // Close() runs them once more and forgets them.
    calls.clear();
    dialog.Close();
    // Nothing is stored any more, so this second call adds no names and the list shows one run,
    // not two.
    dialog.Close();
    EXPECT_THAT(calls, ElementsAre("b", "b2"));
}

TEST_F(DialogTest, ChildDialogOpensAndClosesFirst) {
    auto& child = MakeDialog<DialogOf<2>>("Child", false, DialogType::HUD, log);
    auto& parent = MakeDialog<DialogOf<1>>("Parent", false, DialogType::HUD, log);
    parent.childDialog = &child;
    // Setting the child alone has no effect: it counts only once includeChildDialogs is true.
    EXPECT_EQ(parent.GetChildDialog(), nullptr);
    parent.includeChildDialogs = true;
    EXPECT_EQ(parent.GetChildDialog(), &child);
    log.clear();
    parent.Open();
    parent.Close();
    // The child's whole sequence, down to its Over step, ends before the parent's first step, on
    // closing as well as on opening.
    EXPECT_THAT(log, ElementsAre("Child:OnBeforeOpen", "Child:BeforeOpen", "Child:OnOpened",
                                 "Child:OpenOver", "Parent:OnBeforeOpen", "Parent:BeforeOpen",
                                 "Parent:OnOpened", "Parent:OpenOver", "Child:OnBeforeClose",
                                 "Child:BeforeClose", "Child:OnClosed", "Child:CloseOver",
                                 "Parent:OnBeforeClose", "Parent:BeforeClose", "Parent:OnClosed",
                                 "Parent:CloseOver"));
}

TEST_F(DialogTest, FullScreenDialogsCoverOthersUntilTheLastOneCloses) {
    auto& hud = MakeDialog<DialogOf<1>>("Hud", false, DialogType::HUD, log);
    // The only animated dialog here, so the news of its opening and closing waits for a fade,
    // while that of Second comes at once.
    auto& first = MakeDialog<DialogOf<2>>("First", true, DialogType::Fullscreen, log);
    auto& second = MakeDialog<DialogOf<3>>("Second", false, DialogType::Fullscreen, log);
    auto& popup = MakeDialog<DialogOf<4>>("Popup", false, DialogType::Popup, log);
    hud.Open();
    first.Open();
    EXPECT_EQ(hud.covered, 0);  // only once the open fade has ended
    // Enough for one whole fade, which the fade test below finds finished after 0.22 seconds.
    scene.Run(0.25f);
    EXPECT_EQ(hud.covered, 1);
    second.Open();
    popup.Open();
    popup.Close();  // not full screen: no news for anyone
    // One call from First and one from Second; a count of 3 would mean that Popup was taken for a
    // full-screen dialog.
    EXPECT_EQ(hud.covered, 2);
    EXPECT_EQ(first.covered, 1);  // covered by the second
    second.Close();
    // First is still open and covers Hud, so only First hears that Second has gone.
    EXPECT_THAT(hud.uncoveredBy, IsEmpty());
    EXPECT_EQ(first.uncoveredBy, std::vector<const Dialog*>{&second});
    first.Close();
    scene.Run(0.25f);
    // Covered twice but uncovered once, with the last full-screen dialog to close named as the
    // cause.
    EXPECT_EQ(hud.uncoveredBy, std::vector<const Dialog*>{&first});
    EXPECT_THAT(second.uncoveredBy, IsEmpty());  // closed dialogs hear nothing
}

TEST_F(DialogTest, FullScreenDialogSwitchesTheLightOffOnlyWhenItWasOn) {
    auto& screen = MakeDialog<DialogOf<1>>("Screen", false, DialogType::Fullscreen, log);
    auto& popup = MakeDialog<DialogOf<2>>("Popup", false, DialogType::Popup, log);
    std::vector<bool> toggles;
    light.OnToggle().Subscribe([&](bool on) { toggles.push_back(on); });
    struct Case {
        const char* name;
        Dialog* dialog;
        bool lightBefore;
        std::vector<bool> toggles;
        bool lightAfter;
    };
    // With the light on, Screen turns it off on opening and on again on closing, which gives
    // false, true. In the dark there is nothing to switch off, so closing must not switch it on
    // either and the list stays empty.
    const Case cases[] = {
        {"full screen over light", &screen, true, {false, true}, true},
        {"full screen in the dark", &screen, false, {}, false},
        {"popup over light", &popup, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written to the field rather than through TurnOn, so preparing a case raises no toggle of
        // its own.
        light.active = c.lightBefore;
        toggles.clear();
        c.dialog->Open();
        if (c.dialog == &screen && c.lightBefore) {
            EXPECT_FALSE(light.active);
        }
        c.dialog->Close();
        EXPECT_EQ(toggles, c.toggles);
        EXPECT_EQ(light.active, c.lightAfter);
    }
}

TEST_F(DialogTest, ForwardToReopensTheSenderWhenTheTargetCloses) {
    auto& sender = MakeDialog<DialogOf<1>>("Sender", true, DialogType::Popup, log);
    auto& target = MakeDialog<DialogOf<2>>("Target", true, DialogType::Popup, log);
    sender.Open();
    scene.Run(0.25f);
    // The target is returned at once, although by default it opens only when the sender has
    // finished closing.
    EXPECT_EQ(sender.ForwardTo<DialogOf<2>>(), &target);
    EXPECT_FALSE(target.IsActive());  // waits for the sender's fade-out
    scene.Run(0.25f);
    EXPECT_FALSE(sender.gameObject()->ActiveSelf());
    EXPECT_TRUE(target.IsActive());
    scene.Run(0.25f);

    // Closed the usual way, with its close animation: the stored reopen still runs.
    target.Close();
    // This run covers the target's fade-out. The sender reopens at its end, so it is already
    // active but needs the next run to reach full alpha.
    scene.Run(0.25f);
    EXPECT_FALSE(target.gameObject()->ActiveSelf());
    EXPECT_TRUE(sender.IsActive());
    scene.Run(0.25f);
    EXPECT_FLOAT_EQ(Alpha(sender), 1.0f);

    // The reopen ran once and was forgotten.
    target.Open();
    target.Close();
    scene.Run(0.5f);
    EXPECT_TRUE(sender.IsActive());
    // An open sender would hide a second reopen, so it is closed and the target goes through
    // another round; the sender must stay closed.
    sender.Close();
    scene.Run(0.25f);
    target.Open();
    target.Close();
    scene.Run(0.5f);
    EXPECT_FALSE(sender.IsActive());

    // Without waiting both fades run at once.
    sender.Open();
    scene.Run(0.25f);
    sender.ForwardTo<DialogOf<2>>(false);
    EXPECT_TRUE(target.IsActive());
    EXPECT_TRUE(sender.IsActive());  // still fading out
    scene.Run(0.25f);
    EXPECT_FALSE(sender.IsActive());
    EXPECT_FLOAT_EQ(Alpha(target), 1.0f);

    engine::LogCapture capture;
    // DialogOf<9> is never registered, so the lookup finds nothing: the result is null and the
    // error names the class.
    EXPECT_EQ(sender.ForwardTo<DialogOf<9>>(), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "cannot forward to game::testing::DialogOf<9>"));
}

TEST_F(DialogTest, FadesRunOnUnscaledTimeAndTheLaterRequestWins) {
    auto& dialog = MakeDialog<DialogOf<1>>("D", true, DialogType::Popup, log);
    // Scaled time now stands still, so a fade that still moves must run on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    log.clear();
    dialog.Open(Call("opened"), Call("closed"));
    EXPECT_FLOAT_EQ(Alpha(dialog), 0.0f);
    scene.Run(0.1f);
    EXPECT_GT(Alpha(dialog), 0.0f);
    EXPECT_LT(Alpha(dialog), 1.0f);
    // Together with the 0.1 seconds before, 0.22 seconds have passed and the fade is complete.
    scene.Run(0.12f);
    EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f);
    EXPECT_THAT(calls, ElementsAre("opened"));

    // Reopened during its fade-out: ends open, the close never completes and its stored
    // callback stays for the next close that does.
    dialog.Close();
    scene.Run(0.1f);
    log.clear();
    dialog.Open();
    // Longer than a fade, so a fade-out still at work would end here and add D:OnClosed and
    // D:CloseOver to the log.
    scene.Run(0.3f);
    EXPECT_THAT(log, ElementsAre("D:OnBeforeOpen", "D:BeforeOpen", "D:OnOpened", "D:OpenOver"));
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_TRUE(dialog.gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f);
    EXPECT_THAT(calls, ElementsAre("opened"));

    // The next close that completes runs the kept callback and forgets it.
    dialog.Close();
    scene.Run(0.3f);
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));
    dialog.Open();
    dialog.Close();
    // Closed carries no callback any more: it was used up by the close before, so the list does
    // not grow.
    scene.Run(0.5f);
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));

    // Closed during its fade-in: ends closed and its open completion never runs.
    calls.clear();
    dialog.Open(Call("opened again"), nullptr);
    scene.Run(0.1f);
    log.clear();
    // The fade-in is given up here, and with it the callback that waited for its end, so calls
    // stays empty.
    dialog.Close();
    scene.Run(0.3f);
    EXPECT_THAT(log, ElementsAre("D:OnBeforeClose", "D:BeforeClose", "D:OnClosed", "D:CloseOver"));
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(dialog.gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(dialog), 0.0f);
}

TEST_F(DialogTest, CloseButtonAndRepeatedInitSubscribeOnce) {
    auto& dialog = MakeDialog<DialogOf<1>>("D", false, DialogType::Fullscreen, log);
    auto& hud = MakeDialog<DialogOf<2>>("Hud", false, DialogType::HUD, log);
    Button* close = nullptr;
    Make("Close", [&](engine::GameObject& object) { close = object.AddComponent<Button>(); });
    dialog.closeButton = close;
    // MakeDialog has already run Init once, before closeButton was set. This second run has to
    // pick up the button without doubling the subscriptions made by the first.
    dialog.Init(ui);
    hud.Init(ui);
    hud.Open();
    dialog.Open();
    // A doubled subscription would give 2 here, and two entries in uncoveredBy after the click.
    EXPECT_EQ(hud.covered, 1);
    log.clear();
    close->ForceClick();
    EXPECT_THAT(log, ElementsAre("D:OnBeforeClose", "D:BeforeClose", "D:OnClosed", "D:CloseOver"));
    EXPECT_EQ(hud.uncoveredBy.size(), 1u);
}

}  // namespace
}  // namespace game::testing

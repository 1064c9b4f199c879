/*
 * Checks how a dialog's open, idle and close clips decide when it counts as opened or closed.
 * Popup builds a dialog with a chosen set of clips, registers it and hides it; a test then opens
 * or closes it, steps time and looks at the clip being played and at the callbacks in the log. A
 * missing clip or player must make the matching step complete at once, so those tests check the
 * result without running a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingDialog.h"
#include "UiFixture.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "ui/core/AssignableDialogAnimation.h"

namespace game::testing {
namespace {

// The clips carry no motion: a name to recognise them by in Playing(), a length to time the
// callbacks, and the loop flag.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clip->id = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

engine::ClipTransition Transition(const std::shared_ptr<engine::AnimationClip>& clip) {
    return {engine::AssetRef<engine::AnimationClip>(clip->name, clip), 0.0f, 1.0f};
}

// A popup whose clips are a 0.3 s pop-in, a looping idle and a 0.2 s pop-out.
class AssignableDialogAnimationTest : public UiFixture {
protected:
    DialogOf<1>& Popup(bool withOpen, bool withIdle, bool withClose, bool withPlayer = true) {
        DialogOf<1>* dialog = nullptr;
        Make("Popup", [&](engine::GameObject& object) {
            // Without a player the member stays null, so Playing() is of no use in such a test.
            if (withPlayer) {
                player = object.AddComponent<engine::AnimationPlayer>();
                player->updateMode = engine::AnimationUpdateMode::Unscaled;
            }
            auto* animation = object.AddComponent<AssignableDialogAnimation>();
            if (withOpen) {
                animation->openAnimation = Transition(popIn);
            }
            if (withIdle) {
                animation->idleLoopAnimation = Transition(idle);
            }
            if (withClose) {
                animation->closeAnimation = Transition(popOut);
            }
            dialog = object.AddComponent<DialogOf<1>>(log);
            dialog->dialogType = DialogType::Popup;
        });
        ui.Register(*dialog);
        // Hides the dialog and empties the log, so a test starts from a closed popup and counts
        // just the callbacks it causes.
        dialog->gameObject()->SetActive(false);
        log.clear();
        return *dialog;
    }
    std::string Playing() const {
        const engine::AnimationClip* clip = player->CurrentClip();
        return clip != nullptr ? clip->name : "-";
    }

    std::vector<std::string> log;
    engine::AnimationPlayer* player = nullptr;
    const std::shared_ptr<engine::AnimationClip> popIn = Clip("PopIn", 0.3f, false);
    const std::shared_ptr<engine::AnimationClip> idle = Clip("Idle", 1.0f, true);
    const std::shared_ptr<engine::AnimationClip> popOut = Clip("PopOut", 0.2f, false);
};

TEST_F(AssignableDialogAnimationTest, OpeningPlaysTheOpenClipThenTheIdleLoopAndClosingItsClip) {
    DialogOf<1>& dialog = Popup(true, true, true);
    dialog.Open();
    EXPECT_EQ(Playing(), "PopIn");
    // 0.2 s is short of the 0.3 s pop-in, so the dialog is not yet opened; the next 0.15 s brings
    // the total to 0.35 s, past its end.
    scene.Run(0.2f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:OnOpened"), 0);
    scene.Run(0.15f);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:OnOpened"), 1);

    dialog.Close();
    EXPECT_EQ(Playing(), "PopOut");
    // The object has to stay active while the pop-out plays, or the clip would not be seen; 0.25 s
    // then outlasts its 0.2 s.
    EXPECT_TRUE(dialog.gameObject()->ActiveSelf());
    scene.Run(0.25f);
    EXPECT_FALSE(dialog.gameObject()->ActiveSelf());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:OnClosed"), 1);
}

TEST_F(AssignableDialogAnimationTest, WithoutAnOpenClipTheOpenCompletesAtOnceAndTheIdleStarts) {
    DialogOf<1>& dialog = Popup(false, true, false);
    dialog.Open();
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:OnOpened"), 1);
    dialog.Close();  // no close clip: closed at once
    EXPECT_FALSE(dialog.gameObject()->ActiveSelf());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:OnClosed"), 1);
}

TEST_F(AssignableDialogAnimationTest, OpeningStopsWhatThePlayerPlayedBefore) {
    DialogOf<1>& dialog = Popup(false, false, true);
    dialog.Open();
    dialog.Close();
    EXPECT_EQ(Playing(), "PopOut");
    dialog.Open();  // no open or idle clip: the close clip is stopped, not left to finish
    EXPECT_EQ(Playing(), "-");
    // Longer than the 0.2 s pop-out: had the earlier close still been pending, it would have
    // hidden the reopened dialog by now.
    scene.Run(0.3f);
    EXPECT_TRUE(dialog.gameObject()->ActiveSelf());
    EXPECT_TRUE(dialog.IsActive());
}

TEST_F(AssignableDialogAnimationTest, ADialogWithoutAPlayerNeverWaits) {
    // Starts capturing before the popup is built, because the error is logged during the building.
    engine::LogCapture capture;
    // All three clips are assigned, so the missing player alone is what makes opening and closing
    // complete at once.
    DialogOf<1>& bare = Popup(true, true, true, false);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "has no animation player"));
    bare.Open();
    EXPECT_TRUE(bare.IsActive());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:OnOpened"), 1);
    bare.Close();
    EXPECT_FALSE(bare.gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::testing

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "platform/ui/RateUpDialog.h"
#include "tests/flow/scenes/TutorialZoneStage.h"

namespace game {
namespace {

// The tutorial zone's rating dialog, as shipped, opened by the zone's UI manager.
class TutorialZoneRatingDialog : public session_test::TutorialZoneStage {
protected:
    std::string Playing(const engine::AnimationPlayer& player) {
        const engine::AnimationClip* clip = player.CurrentClip();
        return clip != nullptr ? clip->name : "(none)";
    }
};

// It comes in with its open clip, shines on in its idle loop until the player answers, and goes
// only once its close clip has played.
TEST_F(TutorialZoneRatingDialog, ItOpensIdlesAndClosesWithItsOwnClips) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    auto* dialog = Named<RateUpDialog>("RateUpDialog");
    ASSERT_NE(dialog, nullptr);
    auto* player = dialog->GetComponent<engine::AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    bool opened = false;
    SceneUi().OpenDialog<RateUpDialog>([&] { opened = true; });
    Frames(1);
    EXPECT_EQ(Playing(*player), "RateUpDialog_Open");
    EXPECT_FALSE(opened) << "open once the clip has played";

    Frames(30);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Playing(*player), "RateUpDialog_Idle");
    Frames(150);
    EXPECT_EQ(Playing(*player), "RateUpDialog_Idle") << "it loops while the dialog waits";

    dialog->OnNoClicked();
    Frames(1);
    EXPECT_EQ(Playing(*player), "RateUpDialog_Close");
    EXPECT_TRUE(dialog->gameObject()->ActiveSelf()) << "still showing its way out";
    Frames(30);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(dialog->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game

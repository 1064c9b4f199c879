#include <gtest/gtest.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/utils/AnimancerSequence.h"
#include "player/skins/SkinPreview.h"
#include "support/ClipOfLength.h"

namespace game {
namespace {

using test_support::ClipOfLength;

// A preview whose sequence is a half-second wave, then a half-second bow, and whose idle clip
// is a loop.
class SkinPreviewTest : public ::testing::Test {
protected:
    SkinPreviewTest() {
        engine::GameObject* model = scene.GetWorld().CreateGameObject("SkinPreview_Toxic");
        player = model->AddComponent<engine::AnimationPlayer>();
        auto* sequence = model->AddComponent<AnimancerSequence>();
        sequence->animationPlayer = player;
        sequence->clips = {wave, bow};
        preview = model->AddComponent<SkinPreview>();
        preview->animancerSequence = sequence;
        preview->idleClip = idle;
        preview->background = scene.GetWorld().CreateGameObject("Background");
    }
    bool Playing(const engine::ClipTransition& clip) const {
        return player->IsPlayingClip(clip.clip.Get());
    }

    engine::UiTestScene scene;
    engine::ClipTransition wave = ClipOfLength("Wave", 0.5F);
    engine::ClipTransition bow = ClipOfLength("Bow", 0.5F);
    engine::ClipTransition idle = ClipOfLength("Idle", 1.0F);
    engine::AnimationPlayer* player = nullptr;
    SkinPreview* preview = nullptr;
};

TEST_F(SkinPreviewTest, TheSequencePlaysItsClipsInTurnAndIdleReplacesIt) {
    preview->PlaySequence();
    scene.Run(0.25F);
    EXPECT_TRUE(Playing(wave));
    scene.Run(0.5F);
    EXPECT_TRUE(Playing(bow));

    preview->PlaySequence();
    scene.Run(0.25F);
    preview->PlayIdle();
    scene.Run(0.5F);  // past the end of the replaced wave
    EXPECT_TRUE(Playing(idle));
    EXPECT_FALSE(Playing(bow));

    EXPECT_TRUE(preview->background.Get()->ActiveSelf());
    preview->DisableBackground();
    EXPECT_FALSE(preview->background.Get()->ActiveSelf());
}

// The template's clip events reach the preview by name; a name it has no operation for is left
// to other receivers.
TEST_F(SkinPreviewTest, ClipEventsByNameRunTheOperations) {
    const auto event = [](const char* name) {
        engine::AnimationEvent named;
        named.functionName = name;
        return named;
    };
    EXPECT_TRUE(preview->OnAnimationEvent(event("PlaySequence")));
    scene.Run(0.25F);
    EXPECT_TRUE(Playing(wave));
    EXPECT_TRUE(preview->OnAnimationEvent(event("PlayIdle")));
    scene.Run(0.25F);
    EXPECT_TRUE(Playing(idle));
    EXPECT_TRUE(preview->OnAnimationEvent(event("DisableBackground")));
    EXPECT_FALSE(preview->background.Get()->ActiveSelf());
    EXPECT_FALSE(preview->OnAnimationEvent(event("OnUpgradeEvent")));
}

}  // namespace
}  // namespace game

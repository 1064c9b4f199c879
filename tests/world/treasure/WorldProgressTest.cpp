/*
 * Checks the row of segments that displays a trigger's progress: which segments show, when they
 * make a sound, and how the row fades. The tests write the progress on the trigger, and the row
 * attached to it reacts. The pop and the fade take time, so frames are stepped between the writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "world/treasure/WorldProgress.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// A row of segments over a trigger whose progress the test writes.
class WorldProgressRow : public ::testing::Test {
protected:
    // Builds the row and then switches the trigger off; SetOpenProgress still reaches the row
    // afterwards.
    void Make(int segments) {
        MakeDormant(segments);
        // The test writes the progress; the trigger's own frames would drain it.
        trigger->SetEnabled(false);
    }
    void MakeDormant(int segments) {
        // Lives until this method returns, so the row and the trigger are linked to each other
        // before it ends.
        auto dormant = world.Dormant();
        engine::GameObject* door = world.CreateGameObject("Door");
        door->AddComponent<engine::BoxCollider>();
        engine::GameObject* row = world.CreateGameObject("Row", *door->transform());
        group = row->AddComponent<engine::CanvasGroup>();
        progress = row->AddComponent<WorldProgress>();
        progress->canvasGroup = group;
        for (int i = 0; i < segments; ++i) {
            engine::GameObject* segment =
                world.CreateGameObject("Segment" + std::to_string(i), *row->transform());
            // Starts hidden, so that the first appearance counts as one and plays its sound.
            segment->SetActive(false);
            // The position in this list sets the segment's share, so the order of adding matters.
            progress->progressTransforms.emplace_back(segment->transform());
        }
        progress->Construct(sounds);
        trigger = door->AddComponent<PlayerProximityTrigger>();
        trigger->worldProgress = progress;
    }
    // Reads each segment's own active flag in list order, for comparison with a whole expected
    // row.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& segment : progress->progressTransforms) {
            shown.push_back(segment->gameObject()->ActiveSelf());
        }
        return shown;
    }
    // Advances the world and the tweens in turn, one frame each, so that neither runs ahead of the
    // other.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            test_support::RunWorldFrames(world, 1, kFrame);
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }

    engine::World world;
    testing::FakeSounds sounds;
    engine::CanvasGroup* group = nullptr;
    WorldProgress* progress = nullptr;
    PlayerProximityTrigger* trigger = nullptr;
};

// Each segment shows once the progress reaches its share and pops in with a sound when it comes
// back; falling hides those above.
TEST_F(WorldProgressRow, SegmentsShowByTheirShareAndPopInOncePerAppearance) {
    sounds.events.chestProgress = "chestProgress";
    Make(4);
    struct Step {
        float progress;
        std::vector<bool> shown;
        int sounds;  // so far
    };
    // With four segments, number i counted from 0 shows once the progress is at least i/4. So 0.25
    // shows two and 0.75 shows all four, and 0.0 still shows the first, which only a negative
    // value hides. The sounds add up over the steps: going from 0.3 back to 0.8 brings back two
    // segments and raises the count from 4 to 6, while falling adds none.
    const std::vector<Step> steps = {
        {0.1F, {true, false, false, false}, 1},   {0.25F, {true, true, false, false}, 2},
        {0.75F, {true, true, true, true}, 4},     {0.8F, {true, true, true, true}, 4},
        {0.3F, {true, true, false, false}, 4},    {0.8F, {true, true, true, true}, 6},
        {-0.1F, {false, false, false, false}, 6}, {0.0F, {true, false, false, false}, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.progress);
        trigger->SetOpenProgress(step.progress);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(sounds.Plays("chestProgress"), step.sounds);
        // One frame is too short to settle much, so later steps also hide and show segments soon
        // after they popped in.
        Frames(1);
    }
    // Half a second for the last pops to finish. The final step left the progress at 0.0, so only
    // the first segment is still shown and measured.
    Frames(30);
    for (const auto& segment : progress->progressTransforms) {
        if (segment->gameObject()->ActiveSelf()) {
            EXPECT_EQ(segment->LocalScale(), engine::Vector3::one) << "popped in to full size";
        }
    }
}

// The row fades in while the progress changes and out from 0.2 s after the last change; a row
// without segments only fades.
TEST_F(WorldProgressRow, TheRowFadesOutAMomentAfterTheLastChange) {
    Make(0);
    group->SetAlpha(0.0F);
    Frames(1);
    for (int frame = 1; frame <= 6; ++frame) {
        // A new value every frame, from 0.1 to 0.6, because it is a change of progress that makes
        // the row fade in.
        trigger->SetOpenProgress(0.1F * static_cast<float>(frame));
        Frames(1);
    }
    EXPECT_NEAR(group->Alpha(), 1.0F, 1e-4F) << "six changes of a sixth, a frame apart";
    // With the frame after the last change this makes 11 frames, about 0.18 s, just short of the
    // 0.2 s hold.
    Frames(10);
    EXPECT_NEAR(group->Alpha(), 1.0F, 1e-4F) << "held for 0.2 s";
    // Now 14 frames, about 0.23 s, so the fade-out has begun.
    Frames(3);
    EXPECT_LT(group->Alpha(), 1.0F);
    // Leaves a further third of a second for the fade to reach exactly zero.
    Frames(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0F);
    EXPECT_TRUE(sounds.played.empty());
}

}  // namespace
}  // namespace game

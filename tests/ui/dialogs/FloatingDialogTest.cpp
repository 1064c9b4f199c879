/*
 * Checks that an open FloatingDialog moves each frame to the canvas point where the camera shows
 * its target, and otherwise keeps its position. Expected positions are computed from the same
 * camera that the fixture hands to the fake game camera, so the tests hold no hard-coded
 * projections.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/FakeGameCamera.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/FloatingDialog.h"

namespace game::testing {
namespace {

// A game camera at the origin looking along +z, a target 10 units in front of it and an open
// floating dialog on the 1920 x 1080 screen canvas.
class FloatingDialogTest : public UiFixture {
protected:
    FloatingDialogTest() {
        engine::GameObject* cameraObject = scene.GetWorld().CreateGameObject("GameCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<test_support::FakeGameCamera>()->camera = camera;
        target = scene.GetWorld().CreateGameObject("Target")->transform();
        target->SetPosition({1.0f, 2.0f, 10.0f});
        dialog = &MakeDialog<FloatingDialog>("FloatingDialog", false, DialogType::Floating);
        dialog->Open();
    }

    // Where the canvas shows a world point, relative to the canvas centre.
    engine::Vector2 CanvasPointOf(const engine::Vector3& world) const {
        const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
        // Viewport coordinates run from 0 to 1 across the screen, so a viewport x of 0.5 gives 960
        // - 960 = 0, the centre, and 1 gives 960, the right edge.
        return {viewport.x * 1920.0f - 960.0f, viewport.y * 1080.0f - 540.0f};
    }
    engine::Vector2 DialogPosition() const {
        return dynamic_cast<engine::RectTransform*>(dialog->transform())->AnchoredPosition();
    }
    void ExpectAt(const engine::Vector2& expected) const {
        EXPECT_NEAR(DialogPosition().x, expected.x, 1e-2f);
        EXPECT_NEAR(DialogPosition().y, expected.y, 1e-2f);
    }

    engine::Camera* camera = nullptr;
    engine::Transform* target = nullptr;
    FloatingDialog* dialog = nullptr;
};

TEST_F(FloatingDialogTest, FollowsTheTargetEveryFrameWithOrWithoutAnOffset) {
    dialog->SetFollowTarget(*target);
    EXPECT_EQ(dialog->Target(), target);
    scene.Step();
    ExpectAt(CanvasPointOf(target->Position()));
    // The target stands off the camera axis, so this rules out a pass in which the expected point
    // and the dialog are both at zero.
    EXPECT_NE(DialogPosition(), engine::Vector2::zero);

    target->SetPosition({-2.0f, 0.5f, 10.0f});
    scene.Step();
    ExpectAt(CanvasPointOf(target->Position()));

    dialog->SetFollowTarget(*target, {0.0f, 2.0f, 0.0f});
    scene.Step();
    // The offset is added in world space before projection: the target's height 0.5 plus 2 gives
    // 2.5.
    ExpectAt(CanvasPointOf({-2.0f, 2.5f, 10.0f}));
}

TEST_F(FloatingDialogTest, StaysWhereItIsWithoutATargetOrWhileClosed) {
    auto* rect = dynamic_cast<engine::RectTransform*>(dialog->transform());
    rect->SetAnchoredPosition({12.0f, 34.0f});
    scene.Step();
    ExpectAt({12.0f, 34.0f});

    dialog->SetFollowTarget(*target);
    // The dialog now has a target but is closed, so the position set by hand must survive the
    // frame. Reopening resumes the following without another SetFollowTarget.
    dialog->Close();
    scene.Step();
    ExpectAt({12.0f, 34.0f});

    dialog->Open();
    scene.Step();
    ExpectAt(CanvasPointOf(target->Position()));

    target->gameObject()->Destroy();
    scene.Step();
    // The position is set by hand after the target is gone; a dialog still following would
    // overwrite it on the next step.
    rect->SetAnchoredPosition({5.0f, 6.0f});
    scene.Step();
    ExpectAt({5.0f, 6.0f});
    EXPECT_EQ(dialog->Target(), nullptr);
}

}  // namespace
}  // namespace game::testing

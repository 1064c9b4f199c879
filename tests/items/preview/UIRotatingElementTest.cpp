#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "items/preview/UIRotatingElement.h"

namespace game {
namespace {

// The signed Y angle of a rectangle's local rotation.
float SignedY(const engine::RectTransform& rect) {
    const float y = std::fmod(rect.LocalEulerAngles().y + 360.0F, 360.0F);
    return y > 180.0F ? y - 360.0F : y;
}

class RotatingElement : public ::testing::Test {
protected:
    explicit RotatingElement(float limitHorizontal = -1.0F) {
        auto dormant = scene.GetWorld().Dormant();
        figure = &scene.AddRect("Figure");
        element = scene.AddRect("Rotator").gameObject()->AddComponent<UIRotatingElement>();
        element->target = figure;
        element->allowHorizontal = true;
        element->limitHorizontal = limitHorizontal;
    }

    void Drag(float dx) {
        engine::PointerEventData data;
        element->OnBeginDrag(data);
        data.delta = {dx, 0.0F};
        element->OnDrag(data);
    }

    void Release() {
        engine::PointerEventData data;
        element->OnEndDrag(data);
    }

    engine::UiTestScene scene;
    engine::RectTransform* figure = nullptr;
    UIRotatingElement* element = nullptr;
};

struct LimitCase {
    float limit;
    float firstDrag;
    float secondDrag;
    float expectedY;
};

class RotatingElementLimits : public RotatingElement,
                              public ::testing::WithParamInterface<LimitCase> {
protected:
    RotatingElementLimits() : RotatingElement(GetParam().limit) {}
};

// A drag to the right turns the element to the left. The second drag starts from where the
// first left it: a pose past the left limit must stay there, not read as its mirror on the right.
TEST_P(RotatingElementLimits, ADragStopsAtTheLimitOnTheSideItWentTo) {
    const LimitCase& c = GetParam();
    Drag(c.firstDrag);
    Drag(c.secondDrag);
    EXPECT_NEAR(SignedY(*figure), c.expectedY, 0.01F);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatingElementLimits,
                         ::testing::Values(LimitCase{30.0F, 45.0F, 0.0F, -30.0F},
                                           LimitCase{30.0F, 45.0F, 5.0F, -30.0F},
                                           LimitCase{30.0F, 20.0F, -10.0F, -10.0F},
                                           LimitCase{30.0F, -45.0F, -5.0F, 30.0F},
                                           LimitCase{-1.0F, 45.0F, 0.0F, -45.0F},
                                           LimitCase{-1.0F, 100.0F, 100.0F, 160.0F}));

// With auto-rotation off, a release eases back to the pose the element woke with, whatever the
// drag did, and says so at both ends of the drag.
TEST_F(RotatingElement, AReleaseEasesBackToThePoseItWokeWith) {
    int started = 0;
    int ended = 0;
    element->OnDragStarted.Subscribe([&] { ++started; });
    element->OnDragEnded.Subscribe([&] { ++ended; });
    Drag(60.0F);
    EXPECT_TRUE(element->Rotating());
    Release();
    EXPECT_FALSE(element->Rotating());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    scene.Run(1.2F);
    EXPECT_NEAR(SignedY(*figure), 0.0F, 0.01F);
}

}  // namespace
}  // namespace game

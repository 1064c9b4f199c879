/*
 * Checks geometry and transform helpers: turning layer masks into layer numbers, testing a point
 * against a turned rectangle, rebuilding a layout, turning toward a target and drawing random
 * rotations. The first two work on plain numbers and vectors, while the layout and turning tests
 * make objects in the fixture's world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/utils/CustomPhysics.h"
#include "foundation/utils/HelperTransforms.h"
#include "foundation/utils/RectExtensions.h"
#include "foundation/utils/TransformExtensions.h"

namespace game {
namespace {

TEST(LayerMaskTest, SingleBitMasksGiveTheirLayerAndEmptyMasksLayerZero) {
    struct Case {
        int mask;
        int layer;
    };
    // Masks with several bits have no single layer; the expected numbers fit the base-2 logarithm
    // rounded to the nearest whole. log2(3) is 1.58 and log2(5) is 2.32, so both give 2, although
    // bit 2 is not set in 0b11.
    for (const Case& c : {Case{1 << 9, 9}, Case{0, 0}, Case{1, 0}, Case{1 << 31, 31}, Case{0b11, 2},
                          Case{0b101, 2}}) {
        EXPECT_EQ(Extensions::LayerMaskToLayer(c.mask), c.layer) << c.mask;
    }
    EXPECT_TRUE(Extensions::Contains(1 << 9, 9));
    EXPECT_TRUE(Extensions::Contains(1 << 9, 41));  // layers wrap at 32
    EXPECT_FALSE(Extensions::Contains(1 << 9, 8));
}

TEST(RotatedRectangleTest, APointIsInsideOnlyWithinAllFourSides) {
    // The corners follow one another round the square. Their height of 5 plays no part, as the
    // point is given by x and z alone, and the two corners tried below count as inside.
    const engine::Vector3 a(0, 5, 0), b(1, 5, 0), c(1, 5, 1), d(0, 5, 1);
    struct Case {
        float x;
        float z;
        bool inside;
    };
    for (const Case& p : {Case{0.5f, 0.5f, true}, Case{0.0f, 0.0f, true}, Case{1.0f, 1.0f, true},
                          Case{-0.1f, 0.5f, false}, Case{0.5f, -0.1f, false},
                          Case{1.1f, 0.5f, false}, Case{0.5f, 1.1f, false}}) {
        EXPECT_EQ(CustomPhysics::PointIntersectsRotatedRectangle(a, b, c, d, p.x, p.z), p.inside)
            << p.x << ", " << p.z;
    }
    // The same square turned by 45 degrees: its corners lie on the axes.
    const engine::Vector3 s(0, 0, -1), e(1, 0, 0), n(0, 0, 1), w(-1, 0, 0);
    EXPECT_TRUE(CustomPhysics::PointIntersectsRotatedRectangle(s, e, n, w, 0.2f, 0.2f));
    // 0.7 + 0.7 is more than 1, so the point lies beyond the slanted side, though a plain check
    // against the smallest and largest x and z would let it in.
    EXPECT_FALSE(CustomPhysics::PointIntersectsRotatedRectangle(s, e, n, w, 0.7f, 0.7f));
}

class SceneHelpersTest : public ::testing::Test {
protected:
    engine::GameObject& Make(const char* name) { return *world.CreateGameObject(name); }
    engine::World world;
};

TEST_F(SceneHelpersTest, APlainTransformCannotHaveItsLayoutRebuilt) {
    engine::GameObject& object = Make("Plain");
    // Caught by hand so that the message can be compared as well; FAIL leaves the test if nothing
    // is thrown.
    try {
        Extensions::ForceRebuildLayout(*object.transform());
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Given transform is not a rect transform");
    }
    EXPECT_EQ(Extensions::RectTransform(*object.transform()), nullptr);
}

TEST_F(SceneHelpersTest, LookAtLerpTurnsAtMostTDegreesAboutTheVerticalAxis) {
    engine::Transform& turner = *Make("Turner").transform();
    const engine::Vector3 target(10, 3, 0);  // due +x, above: only the yaw counts
    Helper::LookAtLerp(turner, target, 0.0f);
    EXPECT_EQ(turner.Rotation(), engine::Quaternion::identity);

    // The last argument is degrees per call, not a fraction: from yaw 0 with the target at 90, 30
    // turns by 30, and the 360 further down stops at 90 without overshooting.
    Helper::LookAtLerp(turner, target, 30.0f);
    EXPECT_NEAR(turner.EulerAngles().y, 30.0f, 1e-3f);

    Helper::LookAtLerp(turner, target, 360.0f);
    EXPECT_NEAR(turner.EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(turner.EulerAngles().x, 0.0f, 1e-3f);
    Helper::LookAtLerp(turner, target, 0.0f);  // already there: takes the wanted rotation
    EXPECT_NEAR(turner.EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(SceneHelpersTest, RandomEulerIsWholeDegrees) {
    // The draws cannot be predicted, so fifty of them are checked for whole degrees, with a
    // tolerance for the way through the quaternion and back.
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 angles =
            Extensions::RandomEuler(engine::Quaternion::identity).EulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            const float rounded = std::round(angles[axis]);
            EXPECT_NEAR(angles[axis], rounded, 2e-2f);
            EXPECT_LE(rounded, 360.0f);
        }
    }
}

}  // namespace
}  // namespace game

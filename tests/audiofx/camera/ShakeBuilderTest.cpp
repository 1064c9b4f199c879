/*
 * Checks how ShakeBuilder sums running shake commands, limits new ones by the offset already
 * playing, and drops those that are finished. Tests add commands, advance engine time and call
 * Run, which takes its frame time from the engine clock. The cap looks at the offset of the frames
 * run so far, so a frame has to pass before a second command can be limited. The flat wave and
 * fixed random seeds keep the results repeatable.
 */
#include <gtest/gtest.h>

#include "audiofx/camera/ShakeBuilder.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"

namespace game {
namespace {

using engine::Vector3;

// A flat wave, so every frame of a vibration gives the same offset.
const engine::AnimationCurve kFlat{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};

// The defaults give 10 vibrations in 0.2 s, or 0.02 s each, so a frame of 0.005 s is a quarter of
// one. The frequency curve comes from a default config.
ShakeCommand Command(const Vector3& strength, const Vector3& randomizer = {},
                     bool ignoreCap = false, const engine::AnimationCurve& wave = kFlat,
                     int vibrations = 10, float duration = 0.2f) {
    const CameraShakeConfig defaults;
    return ShakeCommand(nullptr, strength, duration, vibrations, defaults.frequencyCurve, wave,
                        randomizer, ignoreCap);
}

class ShakeBuilderTest : public ::testing::Test {
protected:
    ShakeBuilderTest() {
        engine::Time::ResetForTests();
        engine::Random::InitState(7);
    }
    ~ShakeBuilderTest() override { engine::Time::ResetForTests(); }

    // The clock must be advanced before Run, which is given no time of its own.
    static Vector3 Frame(ShakeBuilder& builder, float seconds) {
        engine::Time::BeginFrame(seconds);
        return builder.Run();
    }
};

TEST_F(ShakeBuilderTest, ACappedCommandPastTheCapGetsNothingAndOneIgnoringTheCapPlaysInFull) {
    ShakeBuilder builder;
    builder.AddCommand(Command({10.0f, 0.0f, 0.0f}, {}, true));
    Frame(builder, 0.005f);  // a quarter vibration: the running offset is 10 long
    // The offset already playing uses up the cap, so this command is kept with multiplier 0
    // instead of being rejected: it still counts as active.
    builder.AddCommand(Command({0.1f, 0.1f, 0.1f}));
    builder.AddCommand(Command({0.1f, 0.1f, 0.1f}, {}, true));
    ASSERT_EQ(builder.ActiveCount(), 3);
    EXPECT_EQ(builder.Command(0).Multiplier(), 1.0f);
    EXPECT_EQ(builder.Command(1).Multiplier(), 0.0f);
    EXPECT_EQ(builder.Command(2).Multiplier(), 1.0f);
}

// The running offset is 4 long and the new command 2 long. A multiplier of 0.5 leaves it a length
// of 1, so the two lengths add up to 5.
TEST_F(ShakeBuilderTest, UnderTheCapACommandIsShortenedToWhatIsLeft) {
    ShakeBuilder builder;
    builder.AddCommand(Command({4.0f, 0.0f, 0.0f}, {}, true));
    Frame(builder, 0.005f);
    builder.AddCommand(Command({0.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(builder.Command(1).Multiplier(), 0.5f, 1e-5f);
}

// The cap factor reaches the strength once and the randomizer twice.
TEST_F(ShakeBuilderTest, HalfTheMultiplierHalvesTheStrengthAndQuartersTheRandomizer) {
    struct Case {
        const char* part;
        Vector3 strength;
        Vector3 randomizer;
        float ratio;
    };
    for (const Case& c : {Case{"strength", {1.0f, 2.0f, 3.0f}, {}, 0.5f},
                          Case{"randomizer", {}, {1.0f, 1.0f, 1.0f}, 0.25f}}) {
        SCOPED_TRACE(c.part);
        // A seed whose draw moves at least one axis.
        Vector3 full;
        Vector3 half;
        // A draw may come out as zero on every axis, which would prove nothing, so seeds from 1 to
        // 49 are tried until one moves the offset. The assertion after the loop catches the case
        // where none did.
        for (std::uint32_t seed = 1; full == Vector3::zero && seed < 50; ++seed) {
            engine::Random::InitState(seed);
            ShakeCommand whole = Command(c.strength, c.randomizer);
            // Seeding again gives both commands the same random draw, so the multiplier is the
            // only difference between them.
            engine::Random::InitState(seed);
            ShakeCommand halved = Command(c.strength, c.randomizer);
            halved.SetMultiplier(0.5f);
            whole.ProcessCommand(0.005f, full);
            halved.ProcessCommand(0.005f, half);
        }
        ASSERT_NE(full, Vector3::zero);
        EXPECT_NEAR(half.x, full.x * c.ratio, 1e-5f);
        EXPECT_NEAR(half.y, full.y * c.ratio, 1e-5f);
        EXPECT_NEAR(half.z, full.z * c.ratio, 1e-5f);
    }
}

// The command ends by counting vibrations and not by elapsed time: 0.2 s are already over after
// the eighth frame, yet it is still active after the ninth. Each frame completes one vibration,
// and the extra 0.005 s are not carried over. The tenth frame removes the command but still
// returns its offset.
TEST_F(ShakeBuilderTest, TenVibrationsOverAFifthOfASecondEndOnTheTenthWithThatFrameApplied) {
    ShakeBuilder builder;
    builder.AddCommand(Command({1.0f, 0.0f, 0.0f}));
    // 50 vibrations a second: each frame of 0.025 s completes one.
    for (int frame = 1; frame < 10; ++frame) {
        Frame(builder, 0.025f);
        ASSERT_EQ(builder.ActiveCount(), 1) << "frame " << frame;
    }
    const Vector3 last = Frame(builder, 0.025f);
    EXPECT_EQ(builder.ActiveCount(), 0);
    EXPECT_GT(last.x, 0.0f);
}

TEST_F(ShakeBuilderTest, ASeventeenthCommandIsDropped) {
    ShakeBuilder builder;
    for (int i = 0; i < ShakeBuilder::MAX_COMMANDS + 1; ++i) {
        // Tiny strengths that ignore the cap leave the number of commands as the only limit in
        // play.
        builder.AddCommand(Command({0.01f, 0.0f, 0.0f}, {}, true));
    }
    EXPECT_EQ(builder.ActiveCount(), ShakeBuilder::MAX_COMMANDS);
}

// The strengths 1, 2 and 3 serve as labels to show that removal keeps the order. A command added
// later takes over the progress of the one before it instead of starting at zero, so the two swing
// together.
TEST_F(ShakeBuilderTest, AFinishedCommandLeavesTheOthersInOrderAndANewOneStartsInPhase) {
    ShakeBuilder builder;
    builder.AddCommand(Command({1.0f, 0.0f, 0.0f}, {}, true, kFlat, 10, 0.2f));
    builder.AddCommand(Command({2.0f, 0.0f, 0.0f}, {}, true, kFlat, 1, 0.01f));
    builder.AddCommand(Command({3.0f, 0.0f, 0.0f}, {}, true, kFlat, 10, 0.4f));
    Frame(builder, 0.01f);  // the short middle one ends
    ASSERT_EQ(builder.ActiveCount(), 2);
    EXPECT_EQ(builder.Command(0).StrengthVector().x, 1.0f);
    EXPECT_EQ(builder.Command(1).StrengthVector().x, 3.0f);

    builder.AddCommand(Command({4.0f, 0.0f, 0.0f}, {}, true));
    ASSERT_EQ(builder.ActiveCount(), 3);
    EXPECT_GT(builder.Command(1).Progress(), 0.0f);
    EXPECT_EQ(builder.Command(2).Progress(), builder.Command(1).Progress());
}

TEST_F(ShakeBuilderTest, ACommandWithoutVibrationsEndsAtOnceAndAddsNothing) {
    ShakeBuilder builder;
    // With zero vibrations there is no length per vibration to work with; the command must go in
    // its first frame with a zero offset.
    builder.AddCommand(Command({1.0f, 1.0f, 1.0f}, {}, true, kFlat, 0, 0.2f));
    EXPECT_EQ(Frame(builder, 0.01f), Vector3::zero);
    EXPECT_EQ(builder.ActiveCount(), 0);
}

}  // namespace
}  // namespace game

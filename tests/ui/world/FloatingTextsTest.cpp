/*
 * Checks what floating damage, currency and healing texts say, where they start and how long they
 * stay visible. Each text is made on an object of its own and started with Setup, then the scene
 * is stepped until the text deactivates its object. Durations are therefore measured in whole
 * frames and compared with a tolerance of one and a half frames, 0.03 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTestScene.h"
#include "ui/world/FloatingCurrencyInfo.h"
#include "ui/world/FloatingDamageInfo.h"
#include "ui/world/FloatingHealingInfo.h"

namespace game {
namespace {

// Floating texts over a target standing at (2, 0, 5), stepped at 50 frames a second.
class FloatingTextsTest : public ::testing::Test {
protected:
    FloatingTextsTest() { target = scene.GetWorld().CreateGameObject("Target")->transform(); }
    ~FloatingTextsTest() override { engine::Time::ResetForTests(); }

    // The reference stays usable after the text has ended, because a finished text only
    // deactivates its object.
    template <typename T>
    T& Make() {
        return *scene.GetWorld().CreateGameObject("Text")->AddComponent<T>();
    }
    // Seconds until the text deactivates itself, to the frame.
    float VisibleFor(const engine::Component& text) {
        // The 10 second cap ends the loop for a text that never deactivates, so the duration check
        // fails instead of the test hanging. Counting starts at the call, so time stepped earlier
        // has to be added by the caller.
        float seconds = 0.0F;
        while (text.gameObject()->ActiveSelf() && seconds < 10.0F) {
            scene.Step(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    static constexpr float kFrame = 0.02F;
    engine::UiTestScene scene;
    engine::Transform* target = nullptr;
};

TEST_F(FloatingTextsTest, DamageNumbersSpreadSidewaysAboveTheTargetAndShowForOneAndAHalfLifetimes) {
    target->SetPosition({2.0F, 0.0F, 5.0F});
    std::vector<float> xs;
    for (int i = 0; i < 20; ++i) {
        auto& number = Make<FloatingDamageInfo>();
        number.Setup(12, target, false);
        const engine::Vector3 start = number.transform()->Position();
        // The x of each number may lie up to kSpreadX to either side of the target, while y and z
        // are fixed: 1.8 above it and at its depth.
        EXPECT_NEAR(start.x, 2.0F, FloatingTextInfo::kSpreadX);
        EXPECT_FLOAT_EQ(start.y, 1.8F);
        EXPECT_FLOAT_EQ(start.z, 5.0F);
        xs.push_back(start.x);
    }
    // Compares just the first and the last of the twenty, which is enough to show that the numbers
    // do not all start at one x.
    EXPECT_NE(xs.front(), xs.back());
    // A new number is timed here; 0.9 s is one and a half times a lifetime of 0.6 s.
    auto& number = Make<FloatingDamageInfo>();
    number.Setup(12, target, false);
    EXPECT_EQ(number.Text(), "12");
    EXPECT_NEAR(VisibleFor(number), 0.9F, kFrame * 1.5F);
}

TEST_F(FloatingTextsTest, ACurrencyGainRisesHigherAndStaysLonger) {
    auto& gain = Make<FloatingCurrencyInfo>();
    gain.Setup(30, target);
    EXPECT_EQ(gain.Text(), "+30");
    const float startY = gain.transform()->Position().y;
    scene.Run(1.25F);  // past its 1.2 s move
    EXPECT_NEAR(gain.transform()->Position().y - startY, 3.2F, 1e-3F);
    // The 1.25 s already run are added back, since VisibleFor only counts from here: about 0.55 s
    // more makes 1.8 s.
    EXPECT_NEAR(VisibleFor(gain) + 1.25F, 1.8F, kFrame * 1.5F);
}

TEST_F(FloatingTextsTest, NumbersReadAsThePlayerSeesThem) {
    struct Case {
        int amount;
        bool critical;
        std::string text;
        float visible;
    };
    const std::vector<Case> cases = {
        {25000, false, "25.0K", 0.9F},
        // d/1.8 + d/5 + d/2 of the 1.5 s critical lifetime
        {1234, true, "<color=orange>1234</color>", 1.5F / 1.8F + 0.3F + 0.75F},
    };
    // The critical case adds up to 0.833 + 0.3 + 0.75, about 1.88 s, roughly twice the 0.9 s of a
    // plain number. It also shows that 1234 is written out in full, while 25000 is shortened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& number = Make<FloatingDamageInfo>();
        number.Setup(c.amount, target, c.critical);
        EXPECT_EQ(number.Text(), c.text);
        EXPECT_NEAR(VisibleFor(number), c.visible, kFrame * 1.5F);
    }
}

TEST_F(FloatingTextsTest, HealingShowsItsAmountAtAFixedHeightSoTwoOverlap) {
    target->SetPosition({1.0F, 1.0F, 1.0F});
    auto& first = Make<FloatingHealingInfo>();
    auto& second = Make<FloatingHealingInfo>();
    first.Setup(12.5F, target);
    second.Setup(3.0F, target);
    // A fraction is kept, but a whole amount is written without decimals: 3.0 becomes "+3".
    EXPECT_EQ(first.Text(), "+12.5 HP");
    EXPECT_EQ(second.Text(), "+3 HP");
    // The target's y of 1 plus a height of 3.3 gives 4.3. There is no sideways spread as with
    // damage, so two heals at one target start at the very same point.
    EXPECT_EQ(first.transform()->Position(), engine::Vector3(1.0F, 4.3F, 1.0F));
    EXPECT_EQ(second.transform()->Position(), first.transform()->Position());
}

TEST_F(FloatingTextsTest, ATextWithoutTargetStartsFromTheOrigin) {
    auto& number = Make<FloatingDamageInfo>();
    // With no target the origin takes its place, and the usual height of 1.8 and the sideways
    // spread still apply.
    number.Setup(5, nullptr, false);
    EXPECT_FLOAT_EQ(number.transform()->Position().y, 1.8F);
    EXPECT_LE(std::abs(number.transform()->Position().x), FloatingTextInfo::kSpreadX);
}

}  // namespace
}  // namespace game

/*
 * Plays a sequence of sprite bursts against a recording fake and checks what each burst is asked
 * to do. Tests add entries, call Play and step the scene, since the bursts are requested only as
 * time advances. The fake keeps each request, including its end callback, so a test decides when a
 * burst is over. Entries that cannot be played must not stop the ones after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/hud/UISpriteFlightSequence.h"

namespace game::testing {
namespace {

// It only stores the request and never calls onEnd, so nothing that follows a burst happens until
// a test calls it.
class RecordingSpriteFlight : public ISpriteFlight {
public:
    void Show(SpriteFlightData data) override { shown.push_back(std::move(data)); }
    std::vector<SpriteFlightData> shown;
};

class UISpriteFlightSequenceTest : public HudFixture {
protected:
    UISpriteFlightSequenceTest() {
        child->Bind<ISpriteFlight>().To<RecordingSpriteFlight>().FromInstance(flights);
        child->Build();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Sequence");
        sequence = rect.gameObject()->AddComponent<UISpriteFlightSequence>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    // The reference points into the vector, and a later push_back may move the elements. Finish
    // setting up one entry before adding the next.
    UISpriteFlightData& Entry(const std::string& key, engine::RectTransform* target) {
        UISpriteFlightData entry;
        entry.target = target;
        entry.resourceKey = key;
        sequence->sequenceData.push_back(entry);
        return sequence->sequenceData.back();
    }

    RecordingSpriteFlight flights;
    // This initializer runs before the constructor body, which binds into the container. Being
    // declared after flights, the container is also destroyed before the fake it refers to.
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    UISpriteFlightSequence* sequence = nullptr;
};

TEST_F(UISpriteFlightSequenceTest, AfterItsDelayEveryEntryBurstsToItsTargetInOrder) {
    engine::RectTransform& coins = scene.AddRect("Coins");
    coins.SetAnchoredPosition({100.0F, 0.0F});
    engine::RectTransform& wood = scene.AddRect("Wood");
    sequence->startDelay = 0.2F;
    UISpriteFlightData& first = Entry("currency_coins", &coins);
    first.spritesAmount = 12;
    first.spritesSize = 40.0F;
    Entry("Wood", &wood).spritesAmount = 3;

    sequence->Play({1.0F, 2.0F, 0.0F}).Forget();
    // At 0.15 s the delay of 0.2 s is still running; the next run reaches 0.25 s, by which time
    // both entries must have been requested.
    scene.Run(0.15F, 0.01F);
    EXPECT_TRUE(flights.shown.empty()) << "it waits its delay of real time";
    scene.Run(0.1F, 0.01F);
    ASSERT_EQ(flights.shown.size(), 2U);
    EXPECT_EQ(flights.shown[0].solidAmount, 12);
    EXPECT_EQ(flights.shown[0].size, 40.0F);
    EXPECT_EQ(flights.shown[0].flightType, FlightType::FromUI);
    EXPECT_FLOAT_EQ(flights.shown[0].spread, 0.12F) << "12 of at most 100 particles";
    EXPECT_EQ(flights.shown[0].spawnPosition, engine::Vector3(1.0F, 2.0F, 0.0F));
    EXPECT_EQ(flights.shown[0].targetPosition, coins.Position());
    EXPECT_EQ(flights.shown[1].solidAmount, 3);
}

TEST_F(UISpriteFlightSequenceTest, AnAnimatedTargetPunchesWhenItsBurstEnds) {
    engine::RectTransform& coins = scene.AddRect("Coins");
    UISpriteFlightData& entry = Entry("currency_coins", &coins);
    entry.isAnimatingTargetOnEnd = true;
    entry.targetScaleMultiplier = 0.3F;
    entry.targetScaleDuration = 0.4F;
    entry.targetVibrato = 5;
    sequence->Play({}).Forget();
    scene.Step(0.01F);
    ASSERT_EQ(flights.shown.size(), 1U);
    // Ends the burst by hand, which starts the punch on the target.
    flights.shown[0].onEnd();
    float peak = 1.0F;
    // Fifty frames of 0.01 s cover 0.5 s, longer than the punch of 0.4 s. The peak is sampled on
    // every frame because the scale is back at 1 by the end.
    for (int frame = 0; frame < 50; ++frame) {
        scene.Step(0.01F);
        peak = std::max(peak, coins.LocalScale().x);
    }
    EXPECT_GT(peak, 1.05F);
    EXPECT_NEAR(coins.LocalScale().x, 1.0F, 1e-3F) << "settled back after the punch";
}

TEST_F(UISpriteFlightSequenceTest, AnEntryWithoutResourceOrTargetIsLoggedAndSkipped) {
    engine::LogCapture log;
    engine::RectTransform& coins = scene.AddRect("Coins");
    Entry("no_such_resource", &coins);
    Entry("Wood", nullptr);
    // The valid entry comes last, so the one recorded burst shows that the sequence went on past
    // both bad entries.
    Entry("Wood", &coins);
    sequence->Play({}).Forget();
    scene.Step(0.01F);
    EXPECT_EQ(flights.shown.size(), 1U);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no_such_resource"));
}

}  // namespace
}  // namespace game::testing

/*
 * Plays one treasure hole through its whole cycle: arrival of the player, the dig button, the end
 * of the dig clip, and the return to the pool. The test calls the trigger and button handlers
 * directly and lets world frames advance the clip. Two stubs count the outcome, one for finished
 * digs and one for dust effects. Deactivating the hole has to undo what the dig changed, because
 * the same object is used again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/IParticleEffect.h"
#include "foundation/contracts/objectives/ITreasureDigs.h"
#include "support/WorldFrames.h"
#include "world/treasure/TreasureHole.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// At 60 frames per second the half-second clip lasts 30 frames.
constexpr float kDigFrame = 1.0F / 60.0F;

class Digs : public ITreasureDigs {
public:
    void OnDig() override { ++digs; }
    int digs = 0;
};

class Dust : public engine::Component, public IParticleEffect {
public:
    // Counts starts, so a dig that played the dust twice would show up.
    void PlayUntilDisabled() override { ++plays; }
    void Stop() override {}
    int plays = 0;
};

// A hole as its template makes it: model and indicator hidden, a dig clip of half a second.
class TreasureHoleTest : public ::testing::Test {
protected:
    TreasureHoleTest() {
        clip->length = 0.5F;
        // Held until the constructor returns, so the components are added, wired and given their
        // dependencies while it is alive.
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Hole");
        collider = object->AddComponent<engine::BoxCollider>();
        object->AddComponent<engine::AnimationPlayer>();
        trigger = object->AddComponent<PlayerProximityTrigger>();
        hole = object->AddComponent<TreasureHole>();
        hole->model = world.CreateGameObject("Model", *object->transform());
        hole->indicator = world.CreateGameObject("Indicator", *object->transform());
        dust = world.CreateGameObject("Dust", *object->transform())->AddComponent<Dust>();
        hole->digVFX = dust;
        hole->digAnimation.clip = engine::AssetRef<engine::AnimationClip>("Dig", clip);
        // Passes in the dig counter; the hole reports to it when the clip ends.
        hole->Construct(digs);
        player = world.CreateGameObject("Player")->AddComponent<engine::BoxCollider>();
        player->gameObject()->SetLayer(TreasureHole::kPlayerLayer);
        zombie = world.CreateGameObject("Zombie")->AddComponent<engine::BoxCollider>();
        // Any layer other than the player's would do; the hole tells visitors apart by layer.
        zombie->gameObject()->SetLayer(11);
    }
    // The world is declared first and so destroyed last, after digs and clip. Destroying the
    // objects here lets them go while everything they refer to still exists.
    ~TreasureHoleTest() override { test_support::DestroyAllObjects(world); }

    engine::World world;
    std::shared_ptr<engine::AnimationClip> clip = std::make_shared<engine::AnimationClip>();
    Digs digs;
    engine::BoxCollider* collider = nullptr;
    engine::BoxCollider* player = nullptr;
    engine::BoxCollider* zombie = nullptr;
    PlayerProximityTrigger* trigger = nullptr;
    TreasureHole* hole = nullptr;
    Dust* dust = nullptr;
};

// The indicator shows once the player has come and stays after the player leaves; the dig
// shows the model, plays the dust and the clip, and only the clip's end counts the dig, once.
TEST_F(TreasureHoleTest, TheIndicatorShowsOnArrivalAndTheClipsEndCountsTheDig) {
    EXPECT_FALSE(hole->model->ActiveSelf());
    EXPECT_FALSE(hole->indicator->ActiveSelf());
    hole->OnTriggerEnter(*zombie);
    EXPECT_FALSE(hole->indicator->ActiveSelf()) << "only the player";
    hole->OnTriggerEnter(*player);
    // Leaving must not hide the indicator again; one visit is enough.
    hole->OnTriggerExit(*player);
    EXPECT_TRUE(hole->indicator->ActiveSelf());

    hole->OnButtonClicked();
    // The collider goes off as soon as the dig starts, while the trigger stays on until the clip
    // has ended.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(hole->model->ActiveSelf());
    EXPECT_FALSE(hole->indicator->ActiveSelf());
    EXPECT_EQ(dust->plays, 1);
    // 15 frames are 0.25 s, half of the clip.
    test_support::RunWorldFrames(world, 15, kDigFrame);
    EXPECT_EQ(digs.digs, 0) << "still digging";
    EXPECT_TRUE(trigger->Enabled());
    // 45 frames in total make 0.75 s, past the clip's end at 0.5 s.
    test_support::RunWorldFrames(world, 30, kDigFrame);
    EXPECT_EQ(digs.digs, 1);
    EXPECT_FALSE(trigger->Enabled()) << "dug";
    // Another half second would be long enough for a second run of the clip, so this catches a dig
    // counted twice.
    test_support::RunWorldFrames(world, 30, kDigFrame);
    EXPECT_EQ(digs.digs, 1);

    // Deactivation does the resetting: it turns on both the collider, switched off at the start of
    // the dig, and the trigger, switched off at its end.
    hole->gameObject()->SetActive(false);
    EXPECT_TRUE(collider->Enabled()) << "ready for the pool's next hole";
    EXPECT_TRUE(trigger->Enabled()) << "the next hole's popup can show";
    EXPECT_FALSE(hole->model->ActiveSelf()) << "the next hole is not dug yet";
}

}  // namespace
}  // namespace game

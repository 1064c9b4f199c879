/*
 * Tests the floating label that shows a pile's reward and offers the pile for a watched
 * advertisement. Setup ties the label to a pile, a simulated press reaches it through the camera
 * and its collider, and the tracker keeps the answer callback until the test calls it. A
 * successful answer gives the pile away and raises the label's event, unless the label has moved
 * to another pile in the meantime. Time, input and tweens are shared static state, so the fixture
 * clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/records/ResourceConfigs.h"
#include "economy/ui/ResourcePileFloatingInfos.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/AdDoubles.h"
#include "world/destructibles/ResourcePile.h"

namespace game {
namespace {

// One frame at 60 frames per second, used as the step for both the world and the tweens.
constexpr float kFrame = 1.0F / 60.0F;

// A pile that counts how often it was given away.
class CountingPile final : public ResourcePile {
public:
    // Replaces the base action with a count, so giving the pile away has no other effect in these
    // tests.
    void FinishAction() override { ++finished; }
    int finished = 0;
};

// The label over a wood pile of 30, seen by a main camera ten units in front of it, its
// collider in the physics world, over the shipped configuration.
class ResourcePileFloatingInfosTest : public ::testing::Test {
protected:
    ResourcePileFloatingInfosTest() {
        // Clock and input outlive a single test, so they are reset here before any object can read
        // what an earlier test left.
        engine::Time::ResetForTests();
        engine::Input::ResetForTests();
        configs.service.Load();
        wood = configs.service.GetResourceConfig("Wood");
        engine::GameObject* cameraObject = world.CreateGameObject("MainCamera");
        cameraObject->SetTag("MainCamera");
        // At the same height as the pile's floating origin, (0, 2, 0), so a label there falls on
        // the middle of the screen.
        cameraObject->transform()->SetPosition({0.0F, 2.0F, -10.0F});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetTargetSize(1080, 1920);
        engine::GameObject* pileObject = world.CreateGameObject("WoodPile");
        pile = pileObject->AddComponent<CountingPile>();
        pile->resourceConfig = engine::AssetRef<ResourceConfig>("Wood", wood);
        pile->resourceRewardAmount = 30;
        pile->floatingInfoOrigin = {0.0F, 2.0F, 0.0F};

        engine::GameObject* object = world.CreateGameObject("PileLabel");
        label = object->AddComponent<ResourcePileFloatingInfos>();
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0F, 1.0F, 0.1F});
        label->collider = box;
        label->canvasGroup = object->AddComponent<engine::CanvasGroup>();
        // Starts fully transparent, so an alpha of 1 later shows that the fade-in ran.
        label->canvasGroup->SetAlpha(0.0F);
        label->rewardAmount = world.CreateGameObject("Amount")->AddComponent<engine::Text>();
        label->resourceIcon = world.CreateGameObject("Icon")->AddComponent<engine::Image>();
        label->rewardInfo = world.CreateGameObject("RewardInfo");
        label->errorInfo = world.CreateGameObject("ErrorInfo");
        label->Construct(configs.service, tracker, sdk);
        // Counts successful answers only. The handle is the last member declared, so it is
        // released before the counter that its callback writes to.
        watched_ = engine::ScopedSubscription(label->OnRewardWatched,
                                              [this](bool success) { watched += success ? 1 : 0; });
    }
    ~ResourcePileFloatingInfosTest() override {
        // The tween manager is shared, so its tweens are killed before the objects they may still
        // be animating are destroyed.
        engine::TweenManager::Current().KillAll();
        test_support::DestroyAllObjects(world);
        engine::Input::ResetForTests();
    }

    // A press at the screen point, through one frame.
    void PressAt(engine::Vector2 screen) {
        // Takes two frames: the first sees the button down, the second sees it released, so the
        // next call counts as a new press. Input advances before each world step, which lets the
        // components read the new state in that step.
        engine::Input::SetMousePosition(screen);
        engine::Input::SetMouseButton(0, true);
        engine::Input::NextFrame();
        test_support::StepWorld(world, kFrame);
        engine::Input::SetMouseButton(0, false);
        engine::Input::NextFrame();
        test_support::StepWorld(world, kFrame);
    }
    // The middle of the 1080 by 1920 camera target, where the label stands.
    void PressOnLabel() { PressAt({540.0F, 960.0F}); }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so 0.2 s gives 12 frames
        // and 0.1 s gives 6, even if the division lands just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5F); ++i) {
            test_support::StepWorld(world, kFrame);
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }

    config_test::ServiceRig configs;
    engine::World world;
    // Declared after the world it is built on, so it is destroyed before that world.
    engine::PhysicsWorld physics{world};
    ad_test::Sdk sdk;
    ad_test::Tracker tracker;
    std::shared_ptr<const ResourceConfig> wood;
    engine::Camera* camera = nullptr;
    CountingPile* pile = nullptr;
    ResourcePileFloatingInfos* label = nullptr;
    int watched = 0;

private:
    engine::ScopedSubscription watched_;
};

TEST_F(ResourcePileFloatingInfosTest, ItShowsThePilesRewardAndWhetherAnAdIsReady) {
    ASSERT_NE(wood, nullptr);
    // The same label is set up twice, so the second pass also shows that the reward and error
    // objects swap and that neither is left on from the first.
    for (bool ready : {false, true}) {
        sdk.adReady = ready;
        label->Setup(*pile);
        EXPECT_EQ(label->rewardAmount->GetText(), "+30");
        EXPECT_EQ(label->rewardInfo->ActiveSelf(), ready);
        EXPECT_EQ(label->errorInfo->ActiveSelf(), !ready);
    }
    // Turned the same way as the camera, so the label faces the viewer squarely.
    EXPECT_EQ(label->transform()->Rotation(), camera->transform()->Rotation());
    Run(0.2F);
    EXPECT_NEAR(label->canvasGroup->Alpha(), 1.0F, 1e-3F) << "faded in over 0.15 s";
    EXPECT_EQ(label->transform()->Position(), (engine::Vector3{0.0F, 2.0F, 0.0F}))
        << "it floats at the pile's origin";
}

TEST_F(ResourcePileFloatingInfosTest, ATapOnTheLabelAsksOneAdAndOnlyAWatchedOneGivesThePile) {
    sdk.adReady = true;
    label->Setup(*pile);
    Run(0.1F);
    PressAt({40.0F, 40.0F});
    EXPECT_TRUE(tracker.shown.empty()) << "a press beside the label asks nothing";

    PressOnLabel();
    // This tap comes while the first request is still unanswered, so it must not add a second one.
    PressOnLabel();
    ASSERT_EQ(tracker.shown, std::vector<std::string>{ResourcePile::kRewardedPlacement})
        << "one advertisement at a time";
    // Answers the request by hand as not watched. The answer also ends the request, which is why
    // the next tap can ask again.
    tracker.pending(false);
    EXPECT_EQ(pile->finished, 0) << "a cancelled advertisement leaves the pile";
    EXPECT_EQ(watched, 0);

    PressOnLabel();
    ASSERT_EQ(tracker.shown.size(), 2U);
    tracker.pending(true);
    EXPECT_EQ(pile->finished, 1);
    EXPECT_EQ(watched, 1);
}

TEST_F(ResourcePileFloatingInfosTest, DetachingFadesItOutIntoItsPoolAndATapThenAsksNothing) {
    sdk.adReady = true;
    label->Setup(*pile);
    Run(0.2F);
    label->Detach();
    EXPECT_EQ(label->AttachedParent(), nullptr);
    // Pressed right after the detach, before the fade-out has been given time to run, so the tap
    // has to be refused because of the detach and not because the label is gone.
    PressOnLabel();
    EXPECT_TRUE(tracker.shown.empty());
    Run(0.2F);
    EXPECT_NEAR(label->canvasGroup->Alpha(), 0.0F, 1e-3F);
    EXPECT_FALSE(label->gameObject()->ActiveSelf());
}

// An answer that comes after the label moved on to another pile rewards neither, and the new
// pile can ask at once.
TEST_F(ResourcePileFloatingInfosTest, ALateAnswerForTheLastPileRewardsNothing) {
    sdk.adReady = true;
    label->Setup(*pile);
    Run(0.1F);
    PressOnLabel();
    ASSERT_EQ(tracker.shown.size(), 1U);
    // Moved out of the tracker because the next request puts its own callback in the same place.
    auto lateAnswer = std::move(tracker.pending);

    engine::GameObject* otherObject = world.CreateGameObject("OtherPile");
    auto* other = otherObject->AddComponent<CountingPile>();
    other->resourceConfig = pile->resourceConfig;
    // Sharing the first pile's origin keeps the label in the middle of the screen, where
    // PressOnLabel hits it.
    other->floatingInfoOrigin = pile->floatingInfoOrigin;
    label->Setup(*other);
    Run(0.1F);
    // Answered as a success on purpose: a failed answer would reward nothing anyway and so would
    // prove nothing here.
    lateAnswer(true);
    EXPECT_EQ(pile->finished, 0);
    EXPECT_EQ(other->finished, 0);
    EXPECT_EQ(watched, 0);

    PressOnLabel();
    ASSERT_EQ(tracker.shown.size(), 2U) << "the new pile is not blocked by the old request";
    tracker.pending(true);
    EXPECT_EQ(other->finished, 1);
}

}  // namespace
}  // namespace game

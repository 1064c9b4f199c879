/*
 * Checks the components that ask for a navmesh rescan once an objective, a defend zone or a popup
 * animation is done. The fixtures put each component into a real world and hand it doubles: an
 * objectives source that raises the id event, a runner that holds back coroutine delays, and a
 * navigation that records what it is asked for. The objective tests let time pass by running the
 * held delays, while the zone tests step world frames. A recorded local rescan reads as x, z and
 * edge length, so "6 -2 edge 8" is centred on x 6 and z -2.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "support/FakeSceneService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/WorldFrames.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "ui/popups/ModularPopupPlayAnimations.h"
#include "world/navigation/RecalculateNavmeshGloballyOnObjectiveCompleted.h"
#include "world/navigation/RequestNavigationRescanAfterModularPopupAnimations.h"
#include "world/navigation/RequestNavigationRescanOnDefendZoneComplete.h"
#include "world/navigation/RequestNavigationRescanOnObjectiveCompleted.h"
#include "world/triggers/DefendZone.h"

namespace game {
namespace {

using health_test::RecordingNavigation;

const std::string kGate = "gate-objective";

class Objectives : public ICompletedObjectives, public IObjectiveIdEvents {
public:
    bool IsObjectiveCompleted(const std::string& guid) override { return done.count(guid) > 0; }
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completed; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return started; }
    std::string CurrentObjectiveId() override { return {}; }
    // The id is stored before the event goes out, so a listener that asks IsObjectiveCompleted
    // from its handler already gets true. Completing the same id twice leaves one entry in the set
    // but raises the event both times.
    void Complete(const std::string& id) {
        done.insert(id);
        completed.Raise(id);
    }
    // Inserting here directly makes an objective completed without raising the event, as if it had
    // been done earlier.
    std::set<std::string> done;
    engine::Event<const std::string&> completed;
    engine::Event<const std::string&> started;
};

class RescanComponentsTest : public ::testing::Test {
protected:
    RescanComponentsTest() { engine::Time::ResetForTests(); }
    // The objects go first, while the doubles their components were given still exist. The clock
    // is then reset so that no game time carries over into the next test.
    ~RescanComponentsTest() override {
        test_support::DestroyAllObjects(world);
        engine::Time::ResetForTests();
    }

    // Reads the waiting delays in the order they were queued, in seconds, without running them.
    std::vector<float> Delays() const {
        std::vector<float> durations;
        for (const auto& pending : runner.delays) {
            durations.push_back(pending.duration);
        }
        return durations;
    }
    // Made and injected as a scene does: injected before it is first enabled.
    template <typename T>
    T& Place(engine::Vector3 at) {
        engine::GameObject* object = world.CreateGameObject("Rescan");
        T* component = nullptr;
        {
            // The guard ends with the inner block, so the component has come alive by the time the
            // caller gets the reference. That is why tests can check the queue right after Place.
            auto dormant = world.Dormant();
            object->transform()->SetPosition(at);
            component = object->AddComponent<T>();
            component->objectiveId = kGate;
            // The one double serves as both the completed-objectives query and the event source,
            // hence the repeated argument.
            component->Construct(objectives, objectives, scenes, runner, navigation);
        }
        return *component;
    }

    engine::LogCapture log;
    Objectives objectives;
    test_support::FakeSceneService scenes;
    test_support::ManualCoroutineRunner runner;
    RecordingNavigation navigation;
    // Declared last so that it is destroyed first, before the doubles that its components refer
    // to.
    engine::World world;
};

TEST_F(RescanComponentsTest, AGlobalRescanFollowsItsObjectiveOnlyUntilTheSceneChanges) {
    Place<RecalculateNavmeshGloballyOnObjectiveCompleted>({});
    EXPECT_TRUE(runner.delays.empty());
    objectives.Complete("another objective");
    EXPECT_TRUE(runner.delays.empty());
    objectives.Complete(kGate);
    EXPECT_EQ(Delays(), std::vector<float>{1.0F});
    runner.RunDelays();
    EXPECT_EQ(navigation.globalRescans, 1);

    // After the scene signal, the completion event is still raised although the id is already in
    // the set, so the empty queue shows that the component has stopped reacting to it.
    scenes.started.Raise();
    objectives.Complete(kGate);
    EXPECT_TRUE(runner.delays.empty());
}

TEST_F(RescanComponentsTest, AnObjectiveDoneBeforeTheSceneRescansFourSecondsAfterSetUp) {
    // No event is raised here, so both delays below can only come from the check the components
    // make while being set up.
    objectives.done.insert(kGate);
    Place<RecalculateNavmeshGloballyOnObjectiveCompleted>({});
    Place<RequestNavigationRescanOnObjectiveCompleted>({6, 0, -2});
    EXPECT_EQ(Delays(), (std::vector<float>{4.0F, 4.0F}));
    runner.RunDelays();
    EXPECT_EQ(navigation.globalRescans, 1);
    EXPECT_EQ(navigation.rescans, std::vector<std::string>{"6 -2 edge 8"});
}

TEST_F(RescanComponentsTest, ALocalRescanAroundItselfOnCompletionAndOnEachEnable) {
    auto& rescan = Place<RequestNavigationRescanOnObjectiveCompleted>({3, 0, 5});
    rescan.gameObject()->SetActive(false);
    rescan.gameObject()->SetActive(true);
    EXPECT_TRUE(runner.delays.empty()) << "not completed yet";
    // Completion queues a delay of 1 s. Switching the object off does not remove it, and switching
    // it on again with the objective done queues another of 4 s, so both run and give two rescans
    // at the same spot. The earlier off and on queued nothing, as the objective was still open.
    objectives.Complete(kGate);
    rescan.gameObject()->SetActive(false);
    rescan.gameObject()->SetActive(true);
    EXPECT_EQ(Delays(), (std::vector<float>{1.0F, 4.0F}));
    runner.RunDelays();
    EXPECT_EQ(navigation.rescans, (std::vector<std::string>{"3 5 edge 8", "3 5 edge 8"}));

    objectives.Complete(kGate);
    // The object is destroyed before the delays are run, so the count must stay at the two rescans
    // from above.
    rescan.gameObject()->Destroy();
    runner.RunDelays();
    EXPECT_EQ(navigation.rescans.size(), 2U) << "a rescan due after its object went is dropped";
}

class DefendZoneRescanTest : public RescanComponentsTest {
protected:
    // Adds the component in a live world, without the dormant scope that Place uses, so the fields
    // are filled before Construct and it finds the zone and target in place. Either may be null to
    // try a missing part.
    RequestNavigationRescanOnDefendZoneComplete& PlaceFor(DefendZone* zone,
                                                          engine::Transform* target) {
        auto* rescan = world.CreateGameObject("Zone rescan")
                           ->AddComponent<RequestNavigationRescanOnDefendZoneComplete>();
        rescan->defendZone = zone;
        rescan->rescanTarget = target;
        rescan->Construct(navigation);
        return *rescan;
    }
    // These initialisers run after the base constructor, so the world exists and the clock has
    // been reset by then.
    DefendZone* zone = world.CreateGameObject("Zone")->AddComponent<DefendZone>();
    engine::Transform* target = [this] {
        engine::Transform* t = world.CreateGameObject("Target")->transform();
        t->SetPosition({10, 0, 20});
        return t;
    }();
};

TEST_F(DefendZoneRescanTest, ACompletedZoneRescansItsTargetAfterTheDelayInGameTime) {
    PlaceFor(zone, target);
    zone->AutoComplete();
    // Nine frames of 0.1 s make 0.9 s, which is too early; two more make 1.1 s, by which time the
    // rescan is out. Checking on both sides of the delay avoids depending on how the float steps
    // add up at its exact end.
    test_support::RunWorldFrames(world, 9, 0.1F);
    EXPECT_TRUE(navigation.rescans.empty());
    test_support::RunWorldFrames(world, 2, 0.1F);
    EXPECT_EQ(navigation.rescans, std::vector<std::string>{"10 20 edge 15"});
}

TEST_F(DefendZoneRescanTest, MissingPartsAreLoggedAndRescanNothing) {
    PlaceFor(nullptr, target);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no defend zone"));
    PlaceFor(zone, nullptr);
    zone->AutoComplete();
    // 1.2 s is longer than the delay, so the empty list below means no rescan at all and not one
    // still on its way.
    test_support::RunWorldFrames(world, 12, 0.1F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no rescan target"));
    EXPECT_TRUE(navigation.rescans.empty());
}

TEST_F(DefendZoneRescanTest, ADestroyedRescanNoLongerHearsItsZone) {
    // The zone completes in the same frame as the destroy, with no frame in between.
    PlaceFor(zone, target).gameObject()->Destroy();
    zone->AutoComplete();
    test_support::RunWorldFrames(world, 12, 0.1F);
    EXPECT_TRUE(navigation.rescans.empty());
}

// Only its end event matters here.
class EndingTapSequence final : public engine::Component, public ITapAnimationSequence {
public:
    void StartAction() override {}
    void AutoComplete() override {}
    void CancelSequence() override {}
    bool IsActive() const override { return false; }
    engine::Event<>& OnEndAnimationsCompleted() override { return ended; }
    engine::Event<> ended;
};

class PopupAnimationsRescanTest : public DefendZoneRescanTest {
protected:
    using Rescan = RequestNavigationRescanAfterModularPopupAnimations;
    // Both sources are filled in whatever the type, so the type alone decides which one is heard.
    // The fixture's pointers are read at the time of the call, which lets a test null one of them
    // first to leave that part out.
    Rescan& PlaceAfter(Rescan::AnimationType type) {
        auto* rescan = world.CreateGameObject("Popup rescan")->AddComponent<Rescan>();
        rescan->animationType = type;
        rescan->modularPopupAnimations = animations;
        rescan->tapAnimationSequence = sequence;
        rescan->rescanTarget = target;
        rescan->Construct(navigation);
        return *rescan;
    }
    ModularPopupPlayAnimations* animations =
        world.CreateGameObject("Animations")->AddComponent<ModularPopupPlayAnimations>();
    EndingTapSequence* sequence =
        world.CreateGameObject("Tap sequence")->AddComponent<EndingTapSequence>();
};

// Each kind listens only to the end of its own animations, once per end, until destroyed.
TEST_F(PopupAnimationsRescanTest, TheEndOfItsKindOfAnimationsRescansItsTargetOnce) {
    struct Case {
        Rescan::AnimationType type;
        engine::Event<>* own;
        engine::Event<>* other;
    };
    const Case cases[] = {
        {Rescan::AnimationType::ModularPopupPlayAnimations, &animations->OnComplete(),
         &sequence->ended},
        {Rescan::AnimationType::TapAnimationSequence, &sequence->ended, &animations->OnComplete()}};
    for (const Case& c : cases) {
        // The first case leaves its rescan in the list, which would spoil the empty check of the
        // second.
        navigation.rescans.clear();
        Rescan& rescan = PlaceAfter(c.type);
        c.other->Raise();
        EXPECT_TRUE(navigation.rescans.empty());
        // No frame runs between the raise and the check: unlike the defend zone, this rescan goes
        // out without a delay.
        c.own->Raise();
        EXPECT_EQ(navigation.rescans, std::vector<std::string>{"10 20 edge 15"});
        rescan.gameObject()->Destroy();
        test_support::RunWorldFrames(world, 1, 0.1F);
        // The list was not cleared after the destroy, so a size of 1 is the entry from the earlier
        // raise.
        c.own->Raise();
        EXPECT_EQ(navigation.rescans.size(), 1U) << "destroyed, it no longer listens";
    }
}

TEST_F(PopupAnimationsRescanTest, MissingAnimationsOrTargetAreLoggedByNameAndRescanNothing) {
    // The tap sequence is still set, yet an error is expected: a source of the other kind does not
    // stand in for the missing one.
    animations = nullptr;
    PlaceAfter(Rescan::AnimationType::ModularPopupPlayAnimations);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "\"Popup rescan\" has no animations of its type set"));
    target = nullptr;
    // The animations are still null here, but this type listens to the tap sequence, so the target
    // is the only part missing.
    PlaceAfter(Rescan::AnimationType::TapAnimationSequence);
    sequence->ended.Raise();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Popup rescan\" has no rescan target"));
    EXPECT_TRUE(navigation.rescans.empty());
}

}  // namespace
}  // namespace game

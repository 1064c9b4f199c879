/*
 * Takes scripted NPCs through their sequences and checks the state of the elements after each
 * step. The tests complete objectives, put the NPC on a stand point and tick the script, so the
 * walk itself is never waited for. The turn at the point runs on the shared tween manager, which
 * is advanced apart from the ticks; a test that needs the end of the turn has to run both. The
 * courier's fixture builds on the enhancer's but replaces its set-up with one around a rescue
 * encounter, where the NPC may appear before or after the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "hub/npcs/ConfiguredNpcSequence.h"
#include "hub/npcs/CourierNpcSequence.h"
#include "hub/npcs/NpcCourierSequenceElement.h"
#include "hub/npcs/NpcRescueEncounter.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "hub/npcs/NpcSequenceElementKinds.h"
#include "hub/npcs/SetObjectsActiveOnSequenceDestinationReached.h"
#include "tests/hub/npcs/NpcScene.h"

namespace {

using namespace game;
using namespace npc_test;

constexpr const char* kArrived = "0b6f2d3e-1c4a-4e59-8a7b-9d0e1f2a3b41";
constexpr const char* kAsked = "0b6f2d3e-1c4a-4e59-8a7b-9d0e1f2a3b42";
constexpr const char* kDelivered = "0b6f2d3e-1c4a-4e59-8a7b-9d0e1f2a3b43";

// The enhancer's script over three stand points along a line: at the gate once he has
// arrived, at the workbench once asked, at the shop once the delivery is done (the last).
class Sequences : public Encounters {
protected:
    // Running tweens belong to the manager behind Current() and not to this fixture, so they are
    // killed before the scene they act on is torn down.
    ~Sequences() override { engine::TweenManager::Current().KillAll(); }

    // Element picks the kind of step to build, while the tests go on using base pointers. A
    // further call builds a new NPC and script beside the old ones and points npc, sequence and
    // elements at the new set.
    template <typename Element = NpcSequenceElement>
    void Place(bool withStandPoints = true) {
        config = ConfigOf("guid-enhancer");
        auto dormant = world.Dormant();
        engine::GameObject* body = world.CreateGameObject("Enhancer");
        npc = body->AddComponent<Npc>();
        engine::GameObject* script = world.CreateGameObject("EnhancerSequence");
        // The objective that ends one step starts the next, so completing it both finishes the one
        // and frees the other. The last step starts and ends on the same objective, which would
        // let it complete at once if the last were allowed to.
        const std::vector<std::pair<std::string, std::string>> steps{
            {kArrived, kAsked}, {kAsked, kDelivered}, {kDelivered, kDelivered}};
        elements.clear();
        float x = 0.0F;
        for (const auto& [start, end] : steps) {
            engine::GameObject* step =
                world.CreateGameObject("Step" + std::to_string(elements.size()));
            // The steps hang below the script's object, and of the sequence only that object is
            // handed to the injector.
            step->transform()->SetParent(script->transform());
            NpcSequenceElement* element = step->AddComponent<Element>();
            element->objectiveToStart = start;
            element->objectiveToEnd = end;
            if (withStandPoints) {
                engine::GameObject* point = world.CreateGameObject("Point");
                // The points lie at x = 5, 10 and 15, so a position tells which step the NPC
                // stands at. Their turn of 90 degrees differs from the heading of a new object,
                // which makes the NPC's own turn visible.
                x += 5.0F;
                point->transform()->SetPosition({x, 0, 0});
                point->transform()->SetEulerAngles({0, 90, 0});
                element->standTransform = point->transform();
            }
            elements.push_back(element);
        }
        sequence = script->AddComponent<EnhancerNpcSequence>();
        sequence->npc = npc;
        sequence->npcConfig = engine::AssetRef<NpcConfig>("NpcEnhancer", config);
        for (NpcSequenceElement* element : elements) {
            sequence->sequenceElements.emplace_back(element);
        }
        container.Instantiator().InjectGameObject(*body);
        container.Instantiator().InjectGameObject(*script);
    }
    void Complete(const char* guid) { objectives.done.insert(guid); }
    // A frame is 0.05 s long: 4 frames make 0.2 s and 14 make 0.7 s.
    static void Tweens(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::TweenManager::Current().Update(0.05F, 0.05F);
        }
    }
    // Takes the place of the walk. Moving the NPC changes no state by itself; the next tick of the
    // script notices that he stands at the point.
    void Arrive(const NpcSequenceElement& element) {
        npc->transform()->SetPosition(element.standTransform->Position());
    }
    std::vector<NpcSequenceState> States() const {
        std::vector<NpcSequenceState> states;
        for (const NpcSequenceElement* element : elements) {
            states.push_back(element->CurrentState());
        }
        return states;
    }

    std::shared_ptr<NpcConfig> config;
    Npc* npc = nullptr;
    EnhancerNpcSequence* sequence = nullptr;
    std::vector<NpcSequenceElement*> elements;
};

using S = NpcSequenceState;

TEST_F(Sequences, ElementsActOneAfterAnotherAndTheLastNeverCompletes) {
    Place();
    // The script hands its config to the NPC during set-up, before the first tick.
    EXPECT_EQ(npc->Config(), config.get());
    sequence->Tick();
    EXPECT_EQ(States(), (std::vector<S>{S::NotActive, S::NotActive, S::NotActive}));

    Complete(kArrived);
    Complete(kAsked);  // the second may start, but waits for the first
    sequence->Tick();
    EXPECT_EQ(States(), (std::vector<S>{S::MovingToTarget, S::NotActive, S::NotActive}));
    EXPECT_TRUE(npc->Enabled()) << "walks to the gate";
    Arrive(*elements[0]);
    sequence->Tick();
    EXPECT_EQ(elements[0]->CurrentState(), S::Completed) << "asked already: done at once";
    EXPECT_TRUE(elements[0]->CompletionAnimationShowed());
    // The handover takes a tick of its own: the element completed by the last tick goes back to
    // NotActive, and only now does the second one start.
    sequence->Tick();
    EXPECT_EQ(States(), (std::vector<S>{S::NotActive, S::MovingToTarget, S::NotActive}));

    Arrive(*elements[1]);
    sequence->Tick();
    EXPECT_EQ(elements[1]->CurrentState(), S::Idle) << "waits for the delivery";
    Complete(kDelivered);
    // Two ticks again, one to complete the second element and one to start the third.
    sequence->Tick();
    sequence->Tick();
    Arrive(*elements[2]);
    sequence->Tick();
    // The end objective of the last element is done as well, so this tick after its arrival is the
    // one in which it would complete if it could.
    sequence->Tick();
    EXPECT_EQ(States(), (std::vector<S>{S::NotActive, S::NotActive, S::Idle}));
    EXPECT_FALSE(elements[2]->IsCompleted()) << "the last stays at its point";
    EXPECT_FALSE(elements[2]->CompletionAnimationShowed());
}

// Arriving, the NPC turns to the point's direction after a pause; the plain element and the
// hermit then report the arrival once and stop turning with the path, the standing kinds do
// neither.
TEST_F(Sequences, ArrivingTurnsTheNpcAndOnlyThePlainAndHermitElementsReportIt) {
    struct Case {
        const char* name;
        // Default arguments do not apply to a call through a member pointer, so the loop passes
        // the flag itself.
        void (Sequences::*place)(bool);
        int reports;
        bool rotationAfter;
    };
    for (const Case& c : {Case{"plain", &Sequences::Place<NpcSequenceElement>, 1, false},
                          Case{"guards", &Sequences::Place<NpcGuardsSequenceElement>, 0, true},
                          Case{"pilot", &Sequences::Place<NpcPilotSequenceElement>, 0, true},
                          Case{"hermit", &Sequences::Place<NpcHermitSequenceElement>, 1, false}}) {
        SCOPED_TRACE(c.name);
        // Objectives outlive a case. With kArrived still done, Place would stand the NPC at his
        // point straight away, as a load does, and there would be no arrival to watch.
        objectives.done.clear();
        (this->*c.place)(true);
        Complete(kArrived);
        sequence->Tick();
        Arrive(*elements[0]);
        int reached = 0;
        // Subscribed before the tick that notices the arrival, so no report can be missed.
        // Declared after the counter, the subscription is also dropped before it.
        engine::ScopedSubscription counting(elements[0]->OnTargetReached(), [&] { ++reached; });
        sequence->Tick();
        ASSERT_EQ(elements[0]->CurrentState(), S::Idle);
        Tweens(4);
        EXPECT_EQ(reached, 0) << "turns after a pause";
        // With the 4 frames above this makes 0.7 s, enough for the pause and the turn. The tick
        // that follows must not add a second report.
        Tweens(10);
        sequence->Tick();
        EXPECT_EQ(reached, c.reports);
        EXPECT_EQ(npc->enableRotation, c.rotationAfter);
        EXPECT_NEAR(npc->transform()->EulerAngles().y, 90.0F, 0.5F);
    }
}

TEST_F(Sequences, ATeleportingStandingElementSnapsItsNpcToThePoint) {
    Place<NpcGuardsSequenceElement>();
    // Set after the set-up and before the objective is done: the element reads it when it starts.
    // A single tick then leads from NotActive to Idle, with no walk begun.
    elements[0]->teleportToIdlePosition = true;
    Complete(kArrived);
    sequence->Tick();
    EXPECT_EQ(elements[0]->CurrentState(), S::Idle);
    EXPECT_EQ(npc->transform()->Position(), elements[0]->standTransform->Position());
    EXPECT_FALSE(npc->HasDestination());
}

// A lamp lights once the NPC stands at the gate and has turned; a switch made after that
// lights it at once.
TEST_F(Sequences, ObjectsSwitchOnceTheNpcStandsAtItsPoint) {
    // A switch made before the arrival can wait for the report. One made later has missed it and
    // must find out for itself that the NPC already stands there.
    for (const bool madeAfterArrival : {false, true}) {
        SCOPED_TRACE(madeAfterArrival ? "made after the arrival" : "made before");
        objectives.done.clear();
        Place();
        engine::GameObject* lamp = world.CreateGameObject("Lamp");
        lamp->SetActive(false);
        // The lamp and the element are assigned inside the dormant scope and before injection, so
        // the switch has both when it begins to work.
        const auto makeSwitch = [&] {
            auto dormant = world.Dormant();
            engine::GameObject* object = world.CreateGameObject("LampSwitch");
            auto* lights = object->AddComponent<SetObjectsActiveOnSequenceDestinationReached>();
            lights->objects.emplace_back(lamp);
            lights->npcSequenceElement = elements[0];
            container.Instantiator().InjectGameObject(*object);
        };
        if (!madeAfterArrival) {
            makeSwitch();
        }
        Complete(kArrived);
        sequence->Tick();
        Arrive(*elements[0]);
        sequence->Tick();
        EXPECT_FALSE(lamp->ActiveSelf()) << "still turning";
        Tweens(14);
        if (madeAfterArrival) {
            makeSwitch();
            // The late switch gets one step of the world to act in; the sequence is neither ticked
            // nor tweened again.
            test_support::StepWorld(world, 0.02F);
        }
        EXPECT_TRUE(lamp->ActiveSelf());
    }
}

// A load rebuilds where the NPC stands from the completed objectives alone: at the point of
// the last started element, the earlier ones done without playing anything.
TEST_F(Sequences, AReloadStandsTheNpcAtTheLastStartedElement) {
    // Completing the objectives before Place is what makes this a load. The position and the
    // heading are checked before any tick, so they come from the set-up alone.
    Complete(kArrived);
    Complete(kAsked);
    Place();
    EXPECT_EQ(npc->transform()->Position(), elements[1]->standTransform->Position());
    EXPECT_NEAR(npc->transform()->EulerAngles().y, 90.0F, 0.5F);
    // The first element counts as having shown its completion, which keeps it from playing again.
    // The second has only started, its end objective being still open.
    EXPECT_TRUE(elements[0]->CompletionAnimationShowed());
    EXPECT_FALSE(elements[1]->CompletionAnimationShowed());
    sequence->Tick();
    EXPECT_EQ(States(), (std::vector<S>{S::NotActive, S::Idle, S::NotActive}))
        << "no walk and no completion replayed";
}

TEST_F(Sequences, AnElementWithoutStandPointIsLoggedAndStaysNotActive) {
    Complete(kArrived);
    // The starting objective is done, so the absent stand point is the only thing that holds the
    // element back.
    Place(false);
    sequence->Tick();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "NpcSequenceElement Step0 has no stand point"));
    EXPECT_EQ(elements[0]->CurrentState(), S::NotActive);
    test_support::RunWorldFrames(world, 2, 0.02F);
    EXPECT_FALSE(npc->HasDestination()) << "the NPC does not walk";
}

// The courier's script waits for his camp rescue: it is set up on the NPC the encounter
// spawns (before or after the script wakes), and drives him only once he is saved; his room's
// door can hold him.
class CourierScript : public Sequences {
protected:
    // Hides the base's Place. Set spawnFirst before calling it, since it decides whether the
    // encounter spawns the courier before his script exists.
    void Place() {
        courier = ConfigOf("guid-courier");
        configs_.push_back(courier);
        {
            // This scope closes before the encounter may be initialised, so the cage is no longer
            // dormant by then. The script further down gets a scope of its own.
            auto dormant = world.Dormant();
            engine::GameObject* cage = world.CreateGameObject("CourierCage");
            encounter = cage->AddComponent<NpcRescueEncounter>();
            encounter->npcConfig = engine::AssetRef<NpcConfig>("guid-courier", courier);
            container.Instantiator().InjectGameObject(*cage);
        }
        if (spawnFirst) {
            encounter->Initialise({0, 0, 0}, {0, 0, -4});
        }
        auto dormant = world.Dormant();
        engine::GameObject* script = world.CreateGameObject("CourierSequence");
        step = script->AddComponent<NpcCourierSequenceElement>();
        step->objectiveToStart = kArrived;
        step->objectiveToEnd = kAsked;
        engine::GameObject* point = world.CreateGameObject("Desk");
        point->transform()->SetPosition({6, 0, 0});
        step->standTransform = point->transform();
        walk = script->AddComponent<CourierNpcSequence>();
        walk->npcRescueEncounter = encounter;
        walk->sequenceElements.emplace_back(step);
        container.Instantiator().InjectGameObject(*script);
    }

    bool spawnFirst = false;
    std::shared_ptr<NpcConfig> courier;
    NpcRescueEncounter* encounter = nullptr;
    NpcCourierSequenceElement* step = nullptr;
    CourierNpcSequence* walk = nullptr;
};

TEST_F(CourierScript, RunsOnlyOnceHeIsSavedAndWhileHisDoorLetsHim) {
    Place();
    Complete(kArrived);
    walk->Tick();
    EXPECT_EQ(step->GetNpc(), nullptr) << "no NPC before the encounter spawns one";

    encounter->Initialise({0, 0, 0}, {0, 0, -4});
    ASSERT_NE(step->GetNpc(), nullptr);
    walk->Tick();
    EXPECT_EQ(step->CurrentState(), S::NotActive) << "not saved yet";

    encounter->InitSaving();
    // He is saved from here on and the objective is done, which leaves the door as the only hold.
    // Once it lets go, the very next tick starts the walk.
    step->SetCanProgressSequence(false);
    walk->Tick();
    EXPECT_EQ(step->CurrentState(), S::NotActive) << "held by the door";
    step->SetCanProgressSequence(true);
    walk->Tick();
    EXPECT_EQ(step->CurrentState(), S::MovingToTarget);
}

TEST_F(CourierScript, ACourierSpawnedBeforeHisScriptWakesIsDrivenAllTheSame) {
    spawnFirst = true;
    Place();
    // The spawn was over before the script was made, so the script has to take up the NPC the
    // encounter already has instead of waiting for a new one.
    ASSERT_NE(step->GetNpc(), nullptr);
    Complete(kArrived);
    encounter->InitSaving();
    walk->Tick();
    EXPECT_EQ(step->CurrentState(), S::MovingToTarget);
}

}  // namespace

/*
 * Plays a two-step NPC script frame by frame and checks when its speech bubbles show, what their
 * buttons do and how the hermit leaves by teleport. The fixture builds a bubble layer with one
 * pooled bubble, and Place creates the NPC, the steps and their stand points, then injects them.
 * Tests move the script on by adding objective ids to a done set, placing the NPC by hand and
 * calling Tick. Place treats a step as the first one while the element list is empty, so Clear has
 * to run before the script is placed again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "hub/npcs/ClickNpcSpeechBubbleObjective.h"
#include "hub/npcs/ConfiguredNpcSequence.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcHermitTeleportSequenceElement.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "hub/npcs/NpcSequenceSpeechBubbleKinds.h"
#include "hub/npcs/PilotSpeechBubbleActions.h"
#include "objectives/Objective.h"
#include "objectives/popups/SpeechBubble.h"
#include "support/CompletedObjectives.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/Roofs.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/hub/npcs/BubbleLayer.h"
#include "tests/hub/npcs/NpcScene.h"

namespace {

using namespace game;

// The first step starts on kArrived and ends on kMapGiven, and the second both starts and ends on
// kMapGiven. No step uses kOther; it serves as the id that must stay untouched.
constexpr const char* kArrived = "6c1d0e2f-3a4b-4c5d-8e9f-0a1b2c3d4e51";
constexpr const char* kMapGiven = "6c1d0e2f-3a4b-4c5d-8e9f-0a1b2c3d4e52";
constexpr const char* kOther = "6c1d0e2f-3a4b-4c5d-8e9f-0a1b2c3d4e53";

// The scene's objectives, completed one by one as the pilot's button asks.
class ListedObjectives final : public test_support::CompletedObjectives {
public:
    // The list is separate from the inherited done set: adding an id to done moves the script on
    // but completes no listed objective.
    const std::vector<engine::Ref<Objective>>& Objectives() const override { return listed; }
    std::vector<engine::Ref<Objective>> listed;
};

class CountedObjective final : public Objective {
public:
    // Counts calls without passing them to the base, so an objective completed twice would show 2
    // and not merely look completed.
    void CompleteObjective() override { ++completions; }
    int completions = 0;
};

// The click objective's last point completes it without the objective services.
class ClickCount final : public ClickNpcSpeechBubbleObjective {
public:
    void CompleteObjective() override { SetCompleted(true); }
};

// The pilot's script of two steps over the world-space layer with one pooled bubble: at the
// hangar once he has arrived, at the plane (the last step) once the map is his. The first
// step carries the bubble the case places.
class SequenceBubbles : public npc_test::BubbleScene {
protected:
    SequenceBubbles() {
        auto& c = container;
        BindShared(c);
        c.Bind<IObjectiveSystem>().To<ListedObjectives>().FromInstance(objectives);
        c.Bind<IBuildingVisibilityService>().To<test_support::Roofs>().FromInstance(roofs);
        c.Bind<IEnemyFacade>().To<npc_test::DyingEnemies>().FromInstance(enemies);
        BuildContainer(c);
        // The bubbles are set up with these keys while the tests compare the texts, so an expected
        // "Got my map?" also shows that the key was localized.
        texts.texts = {{"PILOT_ASKS", "Got my map?"},
                       {"PILOT_GIVE", "Here"},
                       {"STAGE_1", "First"},
                       {"STAGE_2", "Second"},
                       {"STAGE_3", "Third"}};
        // The layer is made from the container, so this comes after BuildContainer.
        const npc_test::BubbleLayer made = npc_test::MakeBubbleLayer(scene, container, ui);
        layer = made.layer;
        pooled = made.bubble;
    }

    // The bubble kind is added to the first step's object by `addBubble`, which may set the
    // step up instead and add none.
    template <typename Element = NpcPilotSequenceElement>
    void Place(const std::function<NpcSequenceSpeechBubble*(engine::GameObject&)>& addBubble) {
        engine::World& world = scene.GetWorld();
        // Held until the function returns, so the NPC and the script stay dormant until the links
        // between them are made and both are injected.
        auto dormant = world.Dormant();
        npc = world.CreateGameObject("Pilot")->AddComponent<Npc>();
        engine::GameObject* script = world.CreateGameObject("PilotSequence");
        placed = {npc->gameObject(), script};
        float x = 0.0F;
        for (const auto& [start, end] : {std::pair{kArrived, kMapGiven}, {kMapGiven, kMapGiven}}) {
            engine::GameObject* step = world.CreateGameObject("Step", *script->transform());
            // The template argument applies to the first step; the later one is a plain pilot
            // step. The cast gives both branches of the conditional the common base type it needs.
            NpcSequenceElement* element =
                elements.empty() ? static_cast<NpcSequenceElement*>(step->AddComponent<Element>())
                                 : step->AddComponent<NpcPilotSequenceElement>();
            element->objectiveToStart = start;
            element->objectiveToEnd = end;
            engine::GameObject* point = world.CreateGameObject("Point", *script->transform());
            // The stand points lie on the x axis, the first at 5 and the second at 10, so an NPC's
            // position tells which step he stands at.
            x += 5.0F;
            point->transform()->SetPosition({x, 0, 0});
            element->standTransform = point->transform();
            if (elements.empty() && addBubble) {
                // A null result is allowed: bubble stays null, the step gets no link to one, and
                // Tick then runs the script alone.
                bubble = addBubble(*step);
                if (bubble != nullptr) {
                    bubble->distanceToPlayerToDisplay = 8.0F;
                    element->speechBubble = bubble;
                }
            }
            elements.push_back(element);
        }
        sequence = script->AddComponent<GuardsNpcSequence>();
        sequence->guardsNpc = npc;
        // The steps are added in the order they were created, so the step with the bubble comes
        // first.
        for (NpcSequenceElement* element : elements) {
            sequence->sequenceElements.emplace_back(element);
        }
        container.Instantiator().InjectGameObject(*npc->gameObject());
        // The steps are children of the script's object and get no injection call of their own.
        container.Instantiator().InjectGameObject(*script);
    }
    // Takes the placed script and NPC away, the bubble back to its pool.
    void Clear() {
        // The references yield null for an object that is already gone, and before the first Place
        // the list is empty, so Clear may be called at any time.
        for (const engine::Ref<engine::GameObject>& object : placed) {
            if (engine::GameObject* alive = object.Get()) {
                alive->Destroy();
            }
        }
        layer->floatingInfoPool->DisableAll(true);
        test_support::RunWorldFrames(scene.GetWorld(), 1, 0.05F);
        // Emptying the list lets the next Place recognise its first step again, and dropping the
        // bubble pointer keeps Tick from using one whose object was destroyed. The done set is
        // reset as well, so a test that wants a step already in progress must fill it after Clear.
        elements.clear();
        bubble = nullptr;
        objectives.done.clear();
    }
    // One frame of the update service: the script, then its bubble.
    void Tick() {
        // The script goes first so that the bubble reacts in the same frame to the state the
        // script has just set.
        sequence->Tick();
        if (bubble != nullptr) {
            bubble->Tick();
        }
        test_support::RunWorldFrames(scene.GetWorld(), 1, 0.05F);
    }
    void StandAtFirstPoint() {
        // The first Tick starts the step, and the NPC is then put on the point instead of walking
        // there, so the second Tick finds him arrived and idle. A failed ASSERT here leaves this
        // helper but not the test that called it.
        objectives.done.insert(kArrived);
        Tick();
        npc->transform()->SetPosition(elements[0]->standTransform->Position());
        Tick();
        ASSERT_EQ(elements[0]->CurrentState(), NpcSequenceState::Idle);
    }
    // The shown bubble's title, or "" with none shown.
    std::string Shown() const {
        const SpeechBubble* shown = bubble != nullptr ? bubble->ShownBubble() : nullptr;
        // No bubble component, none shown and an inactive one all read as "", so a test that must
        // tell them apart checks ShownBubble() or the pooled object too.
        return shown != nullptr && shown->gameObject()->ActiveSelf() ? shown->bubbleText->GetText()
                                                                     : "";
    }
    // Looks at the layer's single bubble directly, which also catches one that the step has let go
    // of but that is still on screen.
    bool PooledBubbleOut() const { return pooled->gameObject()->ActiveSelf(); }

    engine::LogCapture log;
    ListedObjectives objectives;
    test_support::Roofs roofs;
    npc_test::DyingEnemies enemies;
    engine::DiContainer container{scene.GetWorld()};
    WorldSpaceDialog* layer = nullptr;
    SpeechBubble* pooled = nullptr;
    std::vector<engine::Ref<engine::GameObject>> placed;
    Npc* npc = nullptr;
    GuardsNpcSequence* sequence = nullptr;
    std::vector<NpcSequenceElement*> elements;
    NpcSequenceSpeechBubble* bubble = nullptr;
};

NpcSequenceSpeechBubble* ButtonBubble(engine::GameObject& step) {
    auto* button = step.AddComponent<NpcSequenceElementSpeechBubbleButton>();
    button->titleText = "PILOT_ASKS";
    button->buttonText = "PILOT_GIVE";
    return button;
}

NpcSequenceSpeechBubble* TextBubble(engine::GameObject& step) {
    auto* text = step.AddComponent<NpcSequenceElementSpeechBubbleTextAndIcon>();
    text->titleText = "PILOT_ASKS";
    return text;
}

NpcSequenceSpeechBubble* StagedBubble(engine::GameObject& step) {
    auto* staged = step.AddComponent<NpcSequenceElementSpeechBubbleTitleAndButton>();
    // No click objective is linked here, so this bubble is expected to stay on its first stage.
    staged->speechBubbleStages = {{"STAGE_1", "PILOT_GIVE", {}}, {"STAGE_2", "PILOT_GIVE", {}}};
    return staged;
}

// Each kind shows over the NPC only once he idles at the point of a step in progress, keeps
// one bubble over the frames, and hides once the step is done.
TEST_F(SequenceBubbles, EachKindShowsWhileItsNpcIdlesAtTheStepAndHidesWhenTheStepIsDone) {
    struct Case {
        const char* name;
        NpcSequenceSpeechBubble* (*add)(engine::GameObject&);
        std::string title;
        bool button;
    };
    for (const Case& c : {Case{"button", ButtonBubble, "Got my map?", true},
                          Case{"text and icon", TextBubble, "Got my map?", false},
                          Case{"staged", StagedBubble, "First", true}}) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the script of the case before has to go first; otherwise
        // Place would add no bubble.
        Clear();
        Place(c.add);
        EXPECT_EQ(bubble->SequenceElement(), elements[0]) << "linked by the step's set-up";
        Tick();
        EXPECT_EQ(Shown(), "") << "the step has not started";

        objectives.done.insert(kArrived);
        Tick();
        ASSERT_EQ(elements[0]->CurrentState(), NpcSequenceState::MovingToTarget);
        EXPECT_EQ(Shown(), "") << "walking";
        npc->transform()->SetPosition(elements[0]->standTransform->Position());
        // The first tick lets the step become idle, and the second gives the bubble one more frame
        // before it is read.
        Tick();
        Tick();
        EXPECT_EQ(Shown(), c.title);
        ASSERT_NE(bubble->ShownBubble(), nullptr);
        EXPECT_EQ(bubble->ShownBubble()->FollowTransform(), npc->transform());
        EXPECT_EQ(bubble->ShownBubble()->ButtonEnabled(), c.button);
        SpeechBubble* first = bubble->ShownBubble();
        // The pool holds one bubble, so the pointer is compared after another frame to see that
        // the step keeps its hold on it.
        Tick();
        EXPECT_EQ(bubble->ShownBubble(), first) << "kept, not shown anew";

        objectives.done.insert(kMapGiven);
        Tick();
        Tick();
        EXPECT_TRUE(elements[0]->CompletionAnimationShowed());
        EXPECT_EQ(bubble->ShownBubble(), nullptr);
        EXPECT_FALSE(PooledBubbleOut()) << "back in its pool";
    }
}

// Shown unless the NPC stands in a building the player is not in; it comes back when the
// player walks in.
TEST_F(SequenceBubbles, TheBubbleHidesWhileTheNpcIsInABuildingThePlayerIsNotIn) {
    struct Case {
        bool npcInside;
        bool playerInside;
        bool shown;
    };
    Place(TextBubble);
    StandAtFirstPoint();
    // The cases run in sequence on one placed bubble, so transitions are tested as well as states:
    // shown, hidden, shown, still shown, hidden. Just the pair with the NPC inside and the player
    // outside hides it.
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, false}, Case{true, true, true},
          Case{false, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.npcInside) + " " + std::to_string(c.playerInside));
        roofs.inside = c.npcInside;
        roofs.playerInside = c.playerInside;
        Tick();
        EXPECT_EQ(Shown(), c.shown ? "Got my map?" : "");
        EXPECT_EQ(PooledBubbleOut(), c.shown);
    }
}

// The staged bubble shows its stages in turn while the click objective lacks points and
// nothing past its last stage.
TEST_F(SequenceBubbles, TheStagedBubbleShowsEachStageInTurnAndNothingPastTheLast) {
    Place([](engine::GameObject& step) {
        auto* staged = step.AddComponent<NpcSequenceElementSpeechBubbleTitleAndButton>();
        staged->speechBubbleStages = {{"STAGE_1", "PILOT_GIVE", {}},
                                      {"STAGE_2", "PILOT_GIVE", {}},
                                      {"STAGE_3", "PILOT_GIVE", {}}};
        return staged;
    });
    auto* staged = static_cast<NpcSequenceElementSpeechBubbleTitleAndButton*>(bubble);
    engine::GameObject* holder = scene.GetWorld().CreateGameObject("Clicks");
    holder->SetActive(false);  // only its points are read
    auto* clicks = holder->AddComponent<ClickCount>();
    clicks->npcSpeechBubble = staged;
    // The link is needed both ways: the objective knows the bubble whose clicks it counts, and the
    // bubble knows the objective whose points it reads.
    staged->npcSpeechBubbleObjective = clicks;
    StandAtFirstPoint();
    Tick();
    // Starts with the title before any press, so three presses give four entries: "First",
    // "Second", "Third" and then "" once the stages run out.
    std::vector<std::string> seen{Shown()};
    for (int press = 0; press < 3; ++press) {
        // ShownBubble() is null when nothing shows, so this stops the test before the click would
        // dereference it.
        ASSERT_NE(staged->ShownBubble(), nullptr) << press;
        staged->ShownBubble()->button->ForceClick();
        Tick();
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"First", "Second", "Third", ""}));
    EXPECT_EQ(clicks->PointsCollected(), 3);
    EXPECT_TRUE(clicks->Completed());
    // The index ends at 3, one past the last stage's index of 2, and matches the three points
    // collected.
    EXPECT_EQ(staged->StageIndex(), 3);
    Tick();
    // kMapGiven was never added to the done set, so running out of stages hides the bubble without
    // ending the step.
    EXPECT_EQ(elements[0]->CurrentState(), NpcSequenceState::Idle) << "still at his step";
    EXPECT_EQ(Shown(), "") << "past its stages it shows nothing";
}

// The pilot's button hands the map over: every objective of the action's id completes, and
// no other.
TEST_F(SequenceBubbles, ThePilotsGiveMapButtonCompletesEveryObjectiveOfItsId) {
    engine::World& world = scene.GetWorld();
    std::vector<CountedObjective*> listed;
    // The wanted id stands on both sides of another one. Stopping at the first match would leave
    // the third count at 0, and ignoring the id would raise the second.
    for (const char* id : {kMapGiven, kOther, kMapGiven}) {
        engine::GameObject* holder = world.CreateGameObject("Objective");
        holder->SetActive(false);
        auto* objective = holder->AddComponent<CountedObjective>();
        objective->id = id;
        objectives.listed.emplace_back(objective);
        listed.push_back(objective);
    }
    PilotGiveMapAction* give = nullptr;
    Place([&](engine::GameObject& step) {
        give = step.AddComponent<PilotGiveMapAction>();
        give->objectiveToCompleteId = kMapGiven;
        auto* button = static_cast<NpcSequenceElementSpeechBubbleButton*>(ButtonBubble(step));
        // The action sits on the same object as the button but has to be assigned to it. The check
        // after Place shows that the action, too, was linked to its step.
        button->speechBubbleAction = give;
        return button;
    });
    EXPECT_EQ(give->SequenceElement(), elements[0]);
    StandAtFirstPoint();
    Tick();
    ASSERT_EQ(Shown(), "Got my map?");
    // No Tick follows, so the objectives must be completed within the click itself.
    bubble->ShownBubble()->button->ForceClick();
    EXPECT_EQ(listed[0]->completions, 1);
    EXPECT_EQ(listed[1]->completions, 0);
    EXPECT_EQ(listed[2]->completions, 1);
}

using Hermit = NPCHermitTeleportWithVFXOnCompleteSequenceElement;

// The hermit's vanishing step, its puffs off and its teleport point far along the other axis.
class HermitTeleport : public SequenceBubbles {
protected:
    // This hides the base's template of the same name, which is why the call below is qualified
    // with SequenceBubbles.
    void Place() {
        engine::World& world = scene.GetWorld();
        start = world.CreateGameObject("PuffHere");
        end = world.CreateGameObject("PuffThere");
        // The puff at z 15 and the teleport point at z 20 lie off the x axis of the stand points,
        // so his position shows whether he is at his step, at the second puff or at the goal.
        end->transform()->SetPosition({0, 0, 15});
        target = world.CreateGameObject("Cave")->transform();
        target->SetPosition({0, 0, 20});
        target->SetEulerAngles({0, 180, 0});
        for (engine::GameObject* puff : {start, end}) {
            // Both start inactive, so finding them active later proves that the completion
            // switched them on.
            puff->SetActive(false);
        }
        SequenceBubbles::Place<Hermit>([this](engine::GameObject& step) {
            // Place has already added the step's component when it calls this, so it is looked up,
            // not added. Returning null means that this script has no bubble.
            hermit = step.GetComponent<Hermit>();
            hermit->disappearStartVFX = start;
            hermit->disappearEndVFX = end;
            hermit->teleportPosition = target;
            return nullptr;
        });
    }

    engine::GameObject* start = nullptr;
    engine::GameObject* end = nullptr;
    engine::Transform* target = nullptr;
    Hermit* hermit = nullptr;
};

// Done at his point, he vanishes in one puff, shows up by the other and runs to the teleport
// point, where he halts, turns to its direction and may turn and move again, still stopped.
TEST_F(HermitTeleport, DoneAtHisPointHeVanishesAndRunsFromTheSecondPuffToTheTeleportPoint) {
    Place();
    StandAtFirstPoint();
    objectives.done.insert(kMapGiven);
    Tick();
    EXPECT_TRUE(hermit->CompletionAnimationShowed());
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_TRUE(end->ActiveSelf());
    // After that one tick he stands at the second puff, z 15, and not yet at the teleport point, z
    // 20.
    EXPECT_EQ(npc->transform()->Position(), end->transform()->Position());

    // Raised by hand in place of a real walk. Moving and rotation are switched off at once, so
    // that the turn below is the tween's work.
    npc->OnDestinationReached().Raise();
    EXPECT_FALSE(npc->canMove);
    EXPECT_TRUE(npc->isStopped);
    EXPECT_FALSE(npc->enableRotation);
    // Ten updates of 0.05 seconds advance the tweens by half a second, within which the turn to
    // 180 degrees has to finish.
    for (int i = 0; i < 10; ++i) {
        engine::TweenManager::Current().Update(0.05F, 0.05F);
    }
    EXPECT_NEAR(npc->transform()->EulerAngles().y, 180.0F, 0.01F);
    EXPECT_TRUE(npc->canMove);
    EXPECT_TRUE(npc->enableRotation);
    EXPECT_TRUE(npc->isStopped);
    // Hearing the event had set canMove to false the first time, so its staying true now shows
    // that the handler no longer listens.
    npc->OnDestinationReached().Raise();
    EXPECT_TRUE(npc->canMove) << "heard once";
}

// Short of his point the completion waits; a load with his step in progress stands him at the
// teleport point.
TEST_F(HermitTeleport, TheVanishingWaitsForHisPointAndALoadStandsHimAtTheTeleportPoint) {
    Place();
    objectives.done.insert(kArrived);
    Tick();
    ASSERT_EQ(hermit->CurrentState(), NpcSequenceState::MovingToTarget);
    objectives.done.insert(kMapGiven);
    // At x 1 he is four units short of his point at x 5, so the step's end objective is done while
    // he is still on the way.
    npc->transform()->SetPosition({1, 0, 0});
    Tick();
    EXPECT_FALSE(hermit->CompletionAnimationShowed()) << "still walking to his point";
    EXPECT_FALSE(start->ActiveSelf());

    Clear();
    // The id is set before Place this time, so the set-up itself finds the step in progress. No
    // Tick follows: he must stand at the teleport point, facing its way, as soon as Place returns.
    objectives.done = {kArrived};
    Place();
    EXPECT_EQ(npc->transform()->Position(), target->Position());
    EXPECT_NEAR(npc->transform()->EulerAngles().y, 180.0F, 0.01F);
}

}  // namespace

/*
 * Places the scene members that react to objectives, cinematics or an NPC's arrival, and checks
 * which objects they switch, move or animate. Objective tests build a scene through Construct,
 * then drive it by a load with saved completions, by completing the displayed objective, or by
 * completing another one, with Refresh standing for the panel's display change. Tables of expected
 * states let several phases share one check. Cinematic and NPC events are raised by hand. The
 * objective system and the saves outlast a scene within a test, so Leave followed by a second
 * placement acts as the next load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/hub/INpcSequenceElement.h"
#include "foundation/utils/SceneInstance.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/reactions/CinematicReaction.h"
#include "objectives/reactions/DisableObjectsOnObjectiveCompleted.h"
#include "objectives/reactions/EnableObjectWhileObjectiveActive.h"
#include "objectives/reactions/EnableObjectsOnObjectiveCompleted.h"
#include "objectives/reactions/ObjectEnablerOnNpcSequenceCompleted.h"
#include "objectives/reactions/PilotMapHandler.h"
#include "objectives/reactions/PlayMultipleAnimationsOnCompletedObjective.h"
#include "objectives/reactions/PlaySingleAnimationAction.h"
#include "objectives/reactions/PlaySingleAnimationOnObjectiveCompleted.h"
#include "objectives/reactions/RequiredObjectiveObjectsSwitcher.h"
#include "objectives/reactions/SetObjectActiveStateOnGameStart.h"
#include "objectives/reactions/SetPositionIfObjectiveCompleted.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/WorldFrames.h"

namespace objectives_test {
namespace {

// The gate is the objective the members are keyed on; the other one only takes up the display, so
// that the gate can be completed while not shown or be followed by something.
constexpr const char* kGate = "5b7c1d2e-3f4a-4b5c-8d6e-7f8091a2b3c4";
constexpr const char* kOther = "5b7c1d2e-3f4a-4b5c-8d6e-7f8091a2b3c5";

// Every member keyed on the gate objective, and the objects they switch.
struct Members {
    engine::GameObject* debris = nullptr;
    engine::GameObject* openDoor = nullptr;
    engine::GameObject* shown = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::GameObject* heldShown = nullptr;   // the ignoring switcher's; off in the scene
    engine::GameObject* heldHidden = nullptr;  // on in the scene
    engine::GameObject* missing = nullptr;
    engine::GameObject* found = nullptr;
};

// One object's state: open, after its completion (or a load with it done), and after a
// completion of it that was not the displayed objective's followed by a display change.
struct Row {
    const char* name;
    // A pointer to member lets this one static table be applied to whichever Members a test has
    // just placed.
    engine::GameObject* Members::*object;
    bool open;
    bool completed;
    // Differs from `completed` in one row only, the open door, whose component listens to the
    // completion event alone and gets none here.
    bool afterForeignCompletion;
};

// The two ignoring rows share a label; the first is the object that starts off, the second the one
// that starts on.
const Row kRows[] = {
    {"debris off", &Members::debris, true, false, false},
    {"the open door on, from events only", &Members::openDoor, false, true, false},
    {"the switcher's shown list", &Members::shown, false, true, true},
    {"the switcher's hidden list", &Members::hidden, true, false, false},
    {"an ignoring switcher keeps the scene's state", &Members::heldShown, false, true, true},
    {"an ignoring switcher keeps the scene's state", &Members::heldHidden, true, false, false},
    {"the pilot's missing pieces", &Members::missing, true, false, false},
    {"the pilot's found pieces", &Members::found, false, true, true},
};

class Reactions : public ObjectiveScene {
protected:
    engine::GameObject* Prop(const char* name, bool active = true) {
        engine::GameObject* object = world.CreateGameObject(name);
        Placing(*object);
        object->SetActive(active);
        return object;
    }
    // The gate's members and the objectives listed in this order.
    Members Place(const std::vector<const char*>& objectiveIds) {
        Members m;
        // Components are added before their ids and lists are filled in, so both steps stay inside
        // one Construct callback.
        Construct([&] {
            std::vector<Objective*> listed;
            for (const char* id : objectiveIds) {
                // The id doubles as the objective's name. List order matters: the first objective
                // not yet done is the one displayed.
                listed.push_back(&AddObjective(id, id));
            }
            AddRegistry(listed);
            m.debris = Prop("Debris");
            m.openDoor = Prop("OpenDoor");
            // Starts active although it must be off while the gate is open, so the switcher has to
            // apply its state at load and not merely wait for an event. The held pair below starts
            // in its open state instead, because that switcher leaves it alone until completion.
            m.shown = Prop("Shown");
            m.hidden = Prop("Hidden");
            m.heldShown = Prop("HeldShown", false);
            m.heldHidden = Prop("HeldHidden");
            m.missing = Prop("Missing");
            m.found = Prop("Found");
            auto* disable = Prop("Disable")->AddComponent<DisableObjectsOnObjectiveCompleted>();
            disable->id = kGate;
            disable->objectsToDisable = {m.debris};
            // This component sits on the door it switches: the door is off while the gate is open,
            // so the component must still hear the completion while its own object is inactive.
            m.openDoor->AddComponent<EnableObjectsOnObjectiveCompleted>()->objectiveId = kGate;
            auto* switcher = Prop("Switcher")->AddComponent<RequiredObjectiveObjectsSwitcher>();
            switcher->requiredObjectiveId = kGate;
            switcher->activeObjects = {m.shown};
            switcher->notActiveObjects = {m.hidden};
            auto* held = Prop("Held")->AddComponent<RequiredObjectiveObjectsSwitcher>();
            held->requiredObjectiveId = kGate;
            held->ignoreIfObjectiveNotCompleted = true;
            held->activeObjects = {m.heldShown};
            held->notActiveObjects = {m.heldHidden};
            auto* pilot = Prop("Pilot")->AddComponent<PilotMapHandler>();
            pilot->objectiveId = kGate;
            pilot->missingPieces = {m.missing};
            pilot->foundPieces = {m.found};
        });
        return m;
    }
    // `state` picks the column of kRows to compare with. EXPECT lets the loop go on after a
    // mismatch, so one run reports every wrong row, each with its phase and label.
    void Expect(const Members& m, bool Row::*state, const char* phase) {
        for (const Row& row : kRows) {
            EXPECT_EQ((m.*(row.object))->ActiveSelf(), row.*state) << phase << ": " << row.name;
        }
    }
    // The old scene's members stop listening; its objects stay, unreached.
    void Leave() { scenes.started.Raise(); }
};

TEST_F(Reactions, ASceneLoadedWithTheObjectiveDoneStartsCompletedWithoutEvents) {
    Members open = Place({kGate});
    Expect(open, &Row::open, "open");
    // Ends the first scene's subscriptions, so only the members placed next can answer for the
    // loaded state.
    Leave();

    // Written straight into the saves, before the second Place, so the completion is known at load
    // without having been raised as an event.
    saves.Completed(MapType::CampHub).push_back(kGate);
    int completions = 0;
    // Subscribed before the second load, so a completion raised while the members start would be
    // counted too.
    const engine::ScopedSubscription counted(system().OnObjectiveCompleted(),
                                             [&](Objective&) { ++completions; });
    Members loaded = Place({kGate});
    Expect(loaded, &Row::completed, "loaded done");
    EXPECT_EQ(completions, 0);
}

TEST_F(Reactions, TheDisplayedObjectivesCompletionAndThePanelsRefreshSwitchEveryMember) {
    Members m = Place({kGate});
    Refresh();
    system().GetCurrentObjective()->CompleteObjective();
    Refresh();  // the pilot's map follows display changes only
    Expect(m, &Row::completed, "completed");
}

TEST_F(Reactions, AnotherObjectivesCompletionWaitsForTheNextDisplayChangeOrLoad) {
    // The gate is listed second, so it is not the displayed objective when it completes.
    Members m = Place({kOther, kGate});
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective()->Id(), kOther);
    system().CompleteObjective(kGate);  // not the displayed one: recorded, no event
    // Proves the completion was recorded; without this, the unchanged objects below could simply
    // mean that nothing had happened.
    ASSERT_TRUE(system().IsObjectiveCompleted(kGate));
    Expect(m, &Row::open, "before the display change");
    Refresh();
    // The switchers, the debris and the pilot's pieces catch up by looking the gate up again. The
    // open door stays off, since no completion event was raised.
    Expect(m, &Row::afterForeignCompletion, "after the display change");
    Leave();
    Members reloaded = Place({kOther, kGate});
    // At load the door does check the gate, so it now reaches its completed state like the rest.
    Expect(reloaded, &Row::completed, "next load");
}

TEST_F(Reactions, CinematicMembersFollowOnlyTheirOwnCinematic) {
    Cinematic* mine = nullptr;
    Cinematic* other = nullptr;
    engine::GameObject* prop = nullptr;
    engine::GameObject* revealed = nullptr;
    engine::GameObject* cleared = nullptr;
    Construct([&] {
        mine = Prop("Mine")->AddComponent<Cinematic>();
        other = Prop("Other")->AddComponent<Cinematic>();
        prop = Prop("Prop");
        revealed = Prop("Revealed", false);
        cleared = Prop("Cleared");
        auto* hide = Prop("Hide")->AddComponent<DisableObjectsWhileCinematicActive>();
        hide->cinematic = mine;
        // The empty entry stands for a reference left unset in the scene; it must be skipped
        // without stopping the rest of the list.
        hide->objectsToDisable = {prop, {}};
        auto* swap = Prop("Swap")->AddComponent<SwitchObjectsStateOnCinematicEnd>();
        swap->cinematic = mine;
        swap->objectsToEnable = {revealed};
        swap->objectsToDisable = {cleared};
    });
    // The events are raised directly on this service, so no cinematic has to play and each check
    // follows its event at once.
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    // A full run of the other cinematic comes first, while each object still has its starting
    // state, so a member that ignored which cinematic was raised would show up here.
    cinematics.cinematicStart.Raise(*other);
    cinematics.cinematicEnd.Raise(*other);
    EXPECT_TRUE(prop->ActiveSelf());
    EXPECT_FALSE(revealed->ActiveSelf());
    cinematics.cinematicStart.Raise(*mine);
    EXPECT_FALSE(prop->ActiveSelf()) << "off while it plays; the missing entry is skipped";
    // The swap acts at the end of the cinematic, so the start must not reveal anything yet.
    EXPECT_FALSE(revealed->ActiveSelf());
    cinematics.cinematicEnd.Raise(*mine);
    EXPECT_TRUE(prop->ActiveSelf());
    EXPECT_TRUE(revealed->ActiveSelf());
    EXPECT_FALSE(cleared->ActiveSelf());
    Leave();
    // A member still subscribed would switch the prop off again here.
    cinematics.cinematicStart.Raise(*mine);
    EXPECT_TRUE(prop->ActiveSelf()) << "the next scene's change ends the subscriptions";
}

// The members that move, animate or follow the current objective, keyed on the gate.
struct Animated {
    engine::GameObject* whileGate = nullptr;  // on while the gate is the current objective
    engine::GameObject* gameStart = nullptr;  // switched by the first display change only
    engine::GameObject* singleObject = nullptr;
    engine::AnimationPlayer* single = nullptr;
    engine::AnimationPlayer* multiple = nullptr;
    engine::GameObject* moved = nullptr;
};

// Away from where the object starts, so the inequality check before the completion means
// something. The value is assigned, not computed, which is why exact comparison works.
const engine::Vector3 kMovedTo{3.0f, 0.0f, 7.0f};

// Builds a clip in memory with only a name, an id and a length. Length is what the timing checks
// rest on: at 0.1 seconds a frame, a 0.5 second clip is over after about 5 frames.
engine::AssetRef<engine::AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clip->id = name;
    clip->length = length;
    return engine::AssetRef<engine::AnimationClip>(name, clip);
}

class AnimatedReactions : public Reactions {
protected:
    Animated PlaceAnimated(const std::vector<const char*>& objectiveIds) {
        Animated m;
        Construct([&] {
            std::vector<Objective*> listed;
            for (const char* id : objectiveIds) {
                listed.push_back(&AddObjective(id, id));
            }
            AddRegistry(listed);
            m.whileGate = Prop("WhileGate");
            m.whileGate->AddComponent<EnableObjectWhileObjectiveActive>()->objectives = {kGate};
            m.gameStart = Prop("GameStart");
            auto* start = Prop("Start")->AddComponent<SetObjectActiveStateOnGameStart>();
            start->activeObjectiveId = kGate;
            start->activeObjects = {m.gameStart};
            // Starts inactive, and the reaction sits on this same object, so the completion must
            // switch it on as well as play its clip.
            m.singleObject = Prop("Single", false);
            m.single = m.singleObject->AddComponent<engine::AnimationPlayer>();
            auto* single = m.singleObject->AddComponent<PlaySingleAnimationOnObjectiveCompleted>();
            single->id = kGate;
            single->clip.clip = singleClip;
            single->animationPlayer = m.single;
            engine::GameObject* multiple = Prop("Multiple");
            m.multiple = multiple->AddComponent<engine::AnimationPlayer>();
            auto* several = multiple->AddComponent<PlayMultipleAnimationsOnCompletedObjective>();
            several->id = kGate;
            // Pairs a player with the list of clips it is to play; one pair with one clip is
            // enough here.
            several->clipTuples.push_back({m.multiple, {multipleClip}});
            m.moved = Prop("Moved");
            auto* mover = Prop("Mover")->AddComponent<SetPositionIfObjectiveCompleted>();
            mover->objectiveId = kGate;
            mover->positions.push_back({m.moved, kMovedTo, {0.0f, 90.0f, 0.0f}});
        });
        return m;
    }
    static float Time(engine::AnimationPlayer* player,
                      const engine::AssetRef<engine::AnimationClip>& clip) {
        // A player that has not been given the clip has no state for it. Returning -1 keeps that
        // apart from 0, which means the clip is at its start.
        const engine::AnimationState* state = player->GetState(engine::ClipTransition{clip});
        return state != nullptr ? state->NormalizedTime() : -1.0f;
    }
    // Ten frames make 1.0 second, twice the length of LiftRise.
    void Frames(int count) { test_support::RunWorldFrames(world, count, 0.1f); }

    engine::AssetRef<engine::AnimationClip> singleClip = Clip("DoorSwing", 1.0f);
    engine::AssetRef<engine::AnimationClip> multipleClip = Clip("LiftRise", 0.5f);
};

TEST_F(AnimatedReactions, ALoadWithTheObjectiveDoneShowsTheEndStateWithoutEvents) {
    // With the gate already saved as done, the other objective becomes the current one at the
    // first Refresh.
    saves.Completed(MapType::CampHub).push_back(kGate);
    int completions = 0;
    const engine::ScopedSubscription counted(system().OnObjectiveCompleted(),
                                             [&](Objective&) { ++completions; });
    Animated m = PlaceAnimated({kGate, kOther});
    Frames(1);
    EXPECT_TRUE(m.singleObject->ActiveSelf());
    EXPECT_FLOAT_EQ(Time(m.single, singleClip), 1.0f) << "the end pose at once";
    EXPECT_EQ(m.moved->transform()->Position(), kMovedTo) << "at its first frame";
    // One frame is 0.1 of LiftRise's 0.5 seconds, so it must still be running; the ten frames that
    // follow take it past its end.
    EXPECT_FALSE(m.multiple->IsPaused()) << "the clips play in full first";
    Frames(10);
    EXPECT_TRUE(m.multiple->IsPaused()) << "then hold their last pose";
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(m.gameStart->ActiveSelf()) << "nothing before the first display change";
    Refresh();
    EXPECT_EQ(system().GetCurrentObjective()->Id(), kOther);
    EXPECT_FALSE(m.whileGate->ActiveSelf());
    // This object was placed active, so being off shows that the first display change really
    // switched it.
    EXPECT_FALSE(m.gameStart->ActiveSelf()) << "another objective is current";
}

TEST_F(AnimatedReactions, TheGatesCompletionPlaysItsClipsAndMovesItsObjects) {
    Animated m = PlaceAnimated({kGate, kOther});
    // The first display change shows the gate, which sets both whileGate and gameStart on.
    Refresh();
    EXPECT_TRUE(m.whileGate->ActiveSelf());
    EXPECT_TRUE(m.gameStart->ActiveSelf());
    EXPECT_FALSE(m.singleObject->ActiveSelf());
    EXPECT_NE(m.moved->transform()->Position(), kMovedTo);

    system().GetCurrentObjective()->CompleteObjective();
    EXPECT_TRUE(m.singleObject->ActiveSelf());
    // No frame has run since the completion, so a clip just started still reads 0.
    EXPECT_FLOAT_EQ(Time(m.single, singleClip), 0.0f) << "from its start";
    EXPECT_EQ(m.moved->transform()->Position(), kMovedTo);
    // The second display change moves on to the other objective: whileGate follows it, while
    // gameStart has already had its one switch.
    Refresh();
    EXPECT_FALSE(m.whileGate->ActiveSelf());
    EXPECT_TRUE(m.gameStart->ActiveSelf()) << "only the first display change counts";
    Frames(10);
    EXPECT_TRUE(m.multiple->IsPaused());

    // Off and on again after the completion: enabling the object must show the end pose and not
    // play the swing a second time.
    m.singleObject->SetActive(false);
    m.singleObject->SetActive(true);
    EXPECT_FLOAT_EQ(Time(m.single, singleClip), 1.0f) << "enabled again, it shows the end pose";
}

TEST_F(AnimatedReactions, ASceneActionPlaysItsClipOrShowsItsEnd) {
    engine::AnimationPlayer* player = nullptr;
    PlaySingleAnimationAction* action = nullptr;
    Construct([&] {
        engine::GameObject* object = Prop("Action");
        player = object->AddComponent<engine::AnimationPlayer>();
        action = object->AddComponent<PlaySingleAnimationAction>();
        action->clip.clip = singleClip;
        action->animationPlayer = player;
    });
    // No objective is involved; the action is called directly. No frame runs between the calls
    // either, so the step from 0 to 1 comes from Complete and not from time passing.
    action->Trigger();
    EXPECT_FLOAT_EQ(Time(player, singleClip), 0.0f);
    action->Complete();
    EXPECT_FLOAT_EQ(Time(player, singleClip), 1.0f);
}

TEST_F(Reactions, ThePlayerIsHiddenWhileItsCinematicPlays) {
    Cinematic* mine = nullptr;
    Cinematic* other = nullptr;
    // A bare player under an inactive root: it never wakes, its own switch still reads back.
    engine::GameObject* root = world.CreateGameObject("PlayerRoot");
    root->SetActive(false);
    engine::GameObject* playerObject = world.CreateGameObject("Player");
    playerObject->transform()->SetParent(root->transform(), false);
    auto* player = playerObject->AddComponent<PlayerBehaviour>();
    // The player is found through this static slot, so it is filled before the members are built.
    SceneInstance<PlayerBehaviour>::Set(player);
    Construct([&] {
        mine = Prop("Mine")->AddComponent<Cinematic>();
        other = Prop("Other")->AddComponent<Cinematic>();
        Prop("HidePlayer")->AddComponent<DisablePlayerWhileCinematicActive>()->cinematic = mine;
    });
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    cinematics.cinematicStart.Raise(*other);
    // ActiveSelf reads the object's own switch, which stays on although the inactive root keeps it
    // off in the hierarchy.
    EXPECT_TRUE(playerObject->ActiveSelf());
    cinematics.cinematicStart.Raise(*mine);
    EXPECT_FALSE(playerObject->ActiveSelf());
    cinematics.cinematicEnd.Raise(*mine);
    EXPECT_TRUE(playerObject->ActiveSelf());
    // The static slot outlives the test, so it is cleared before the root is destroyed and takes
    // the player with it; otherwise a later test would find a dangling pointer. The checks above
    // are EXPECTs, so a failed one still reaches this cleanup.
    SceneInstance<PlayerBehaviour>::Clear(player);
    root->Destroy();
}

// A stand point whose NPC arrives when the test says; it counts how often it is asked.
class FakeNpcElement : public engine::Component, public INpcSequenceElement {
public:
    bool TargetReached() const override {
        // The query is const, so the counter is mutable.
        ++asked;
        return reached;
    }
    engine::Event<>& OnTargetReached() override { return targetReached; }
    // Independent of the event, which carries no value: a test sets this first and then raises
    // targetReached, because the enabler reads it in response.
    bool reached = false;
    mutable int asked = 0;
    engine::Event<> targetReached;
};

TEST_F(Reactions, TheNpcEnablerWaitsForTheObjectiveAndTheNpcAtItsPoint) {
    FakeNpcElement* element = nullptr;
    engine::GameObject* shown = nullptr;
    // Captures by reference, so each call points element and shown at the newest scene's objects;
    // the checks after the second call no longer look at the first scene.
    auto place = [&] {
        Construct([&] {
            AddRegistry({&AddObjective(kGate, kGate)});
            element = Prop("StandPoint")->AddComponent<FakeNpcElement>();
            shown = Prop("Shown");
            auto* enabler = Prop("Enabler")->AddComponent<ObjectEnablerOnNpcSequenceCompleted>();
            enabler->requiredNpcSequence = element;
            enabler->requiredObjectiveId = kGate;
            enabler->activeObjects = {shown};
        });
    };
    place();
    // Prop made it active, so the enabler has switched it off at load.
    EXPECT_FALSE(shown->ActiveSelf());
    element->reached = true;
    element->targetReached.Raise();
    EXPECT_FALSE(shown->ActiveSelf()) << "the objective is still open";
    EXPECT_EQ(element->asked, 0) << "the NPC is asked only once the objective is done";
    Refresh();
    system().GetCurrentObjective()->CompleteObjective();
    // The NPC arrived before the objective was done, so the completion alone must be enough to
    // look again and switch the object on.
    EXPECT_TRUE(shown->ActiveSelf());
    element->reached = false;
    element->targetReached.Raise();
    // The condition is read afresh at each event and not latched: once the NPC is no longer at its
    // point, the object goes off again.
    EXPECT_FALSE(shown->ActiveSelf());
    Leave();
    element->reached = true;
    element->targetReached.Raise();
    // Both conditions hold here, so an enabler still subscribed would have switched the object on.
    EXPECT_FALSE(shown->ActiveSelf()) << "the scene change ends its subscriptions";

    // The gate's completion is still on record, so the new enabler starts with only the NPC
    // missing.
    place();
    EXPECT_FALSE(shown->ActiveSelf()) << "loaded done, the NPC not there yet";
    element->reached = true;
    element->targetReached.Raise();
    EXPECT_TRUE(shown->ActiveSelf());
}

}  // namespace
}  // namespace objectives_test

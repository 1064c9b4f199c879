#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/reactions/CinematicReaction.h"
#include "objectives/reactions/DisableObjectsOnObjectiveCompleted.h"
#include "objectives/reactions/EnableObjectsOnObjectiveCompleted.h"
#include "objectives/reactions/PilotMapHandler.h"
#include "objectives/reactions/RequiredObjectiveObjectsSwitcher.h"

namespace objectives_test {
namespace {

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
    engine::GameObject* Members::*object;
    bool open;
    bool completed;
    bool afterForeignCompletion;
};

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
        Construct([&] {
            std::vector<Objective*> listed;
            for (const char* id : objectiveIds) {
                listed.push_back(&AddObjective(id, id));
            }
            AddRegistry(listed);
            m.debris = Prop("Debris");
            m.openDoor = Prop("OpenDoor");
            m.shown = Prop("Shown");
            m.hidden = Prop("Hidden");
            m.heldShown = Prop("HeldShown", false);
            m.heldHidden = Prop("HeldHidden");
            m.missing = Prop("Missing");
            m.found = Prop("Found");
            auto* disable = Prop("Disable")->AddComponent<DisableObjectsOnObjectiveCompleted>();
            disable->id = kGate;
            disable->objectsToDisable = {m.debris};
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
    Leave();

    saves.Completed(MapType::CampHub).push_back(kGate);
    int completions = 0;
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
    Members m = Place({kOther, kGate});
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective()->Id(), kOther);
    system().CompleteObjective(kGate);  // not the displayed one: recorded, no event
    ASSERT_TRUE(system().IsObjectiveCompleted(kGate));
    Expect(m, &Row::open, "before the display change");
    Refresh();
    Expect(m, &Row::afterForeignCompletion, "after the display change");
    Leave();
    Members reloaded = Place({kOther, kGate});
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
        hide->objectsToDisable = {prop, {}};
        auto* swap = Prop("Swap")->AddComponent<SwitchObjectsStateOnCinematicEnd>();
        swap->cinematic = mine;
        swap->objectsToEnable = {revealed};
        swap->objectsToDisable = {cleared};
    });
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    cinematics.cinematicStart.Raise(*other);
    cinematics.cinematicEnd.Raise(*other);
    EXPECT_TRUE(prop->ActiveSelf());
    EXPECT_FALSE(revealed->ActiveSelf());
    cinematics.cinematicStart.Raise(*mine);
    EXPECT_FALSE(prop->ActiveSelf()) << "off while it plays; the missing entry is skipped";
    EXPECT_FALSE(revealed->ActiveSelf());
    cinematics.cinematicEnd.Raise(*mine);
    EXPECT_TRUE(prop->ActiveSelf());
    EXPECT_TRUE(revealed->ActiveSelf());
    EXPECT_FALSE(cleared->ActiveSelf());
    Leave();
    cinematics.cinematicStart.Raise(*mine);
    EXPECT_TRUE(prop->ActiveSelf()) << "the next scene's change ends the subscriptions";
}

}  // namespace
}  // namespace objectives_test

/*
 * Builds a guard, his post and the guards' script by hand and checks when a walker near the post
 * turns the element to Scared. The fixture advances the engine clock and calls the sequence's Tick
 * itself, so time passes only in half-second steps. Each case starts with the walker far off,
 * brings it to the post between two checks, and reads the element's state before and after the
 * next check is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hub/npcs/ConfiguredNpcSequence.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "support/CompletedObjectives.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

constexpr const char* kGuarding = "4e2a7c90-6b1d-4f38-a5e2-1c9d0b7f3a61";

// The guards at their post, over the real enemy services: a walker close to the post scares
// them at the next check, every two seconds.
class ScaredGuards : public ActorRig {
protected:
    ScaredGuards()
        : ActorRig([this](engine::DiContainer& c) {
              c.Bind<IObjectiveSystem>().To<test_support::CompletedObjectives>().FromInstance(
                  objectives);
          }) {
        objectives.done.insert(kGuarding);
    }

    void Place(float dangerRange) {
        engine::World& world = scene.GetWorld();
        auto dormant = world.Dormant();
        engine::GameObject* body = world.CreateGameObject("Guard");
        npc = body->AddComponent<Npc>();
        engine::GameObject* post = world.CreateGameObject("Post");
        element = post->AddComponent<NpcSequenceElement>();
        // The same objective starts and ends the element, and the constructor has marked it done
        // already, so nothing but the walker decides what the cases see.
        element->objectiveToStart = kGuarding;
        element->objectiveToEnd = kGuarding;
        element->standTransform = post->transform();
        auto* script = post->AddComponent<GuardsNpcSequence>();
        script->guardsNpc = npc;
        script->dangerRange = dangerRange;
        script->sequenceElements.emplace_back(element);
        sequence = script;
        container.Instantiator().InjectGameObject(*body);
        container.Instantiator().InjectGameObject(*post);
        actors.emplace_back(body);
        actors.emplace_back(post);
    }
    engine::Transform& Walker() {
        engine::GameObject& walker =
            MakeActor<ActorHealth, ActorEnemy>("walker", ConfigOf(EnemyType::Walker));
        // Far beyond the ranges the cases use, so the first check finds nobody near.
        walker.transform()->SetPosition({40, 0, 0});
        walker.GetComponent<ActorEnemy>()->Health()->SetMaxHealth(10);
        return *walker.transform();
    }
    // Frames of half a second, the sequence ticked in each.
    void Seconds(float seconds) {
        // Half a second gives one tick and one second two: t takes 0 and 0.5 and stops at 1.0,
        // which is not below 0.99.
        for (float t = 0.0F; t < seconds - 0.01F; t += 0.5F) {
            engine::Time::BeginFrame(0.5F);
            sequence->Tick();
        }
    }

    test_support::CompletedObjectives objectives;
    Npc* npc = nullptr;
    NpcSequenceElement* element = nullptr;
    NpcSequence* sequence = nullptr;
};

TEST_F(ScaredGuards, AWalkerInRangeScaresAtTheNextCheckAndRangeZeroNever) {
    struct Case {
        const char* name;
        float range;
        float walkerAt;
        bool scared;
    };
    // The limit is exclusive: a walker 5 away with a range of 5 does not scare. Range 0 turns the
    // check off even for one standing 1 away.
    for (const Case& c : {Case{"in range", 5.0F, 3.0F, true}, Case{"just out", 5.0F, 5.0F, false},
                          Case{"check off", 0.0F, 1.0F, false}}) {
        SCOPED_TRACE(c.name);
        Place(c.range);
        engine::Transform& walker = Walker();
        ASSERT_TRUE(walker.gameObject()->GetComponent<ActorEnemy>()->Alive());
        Seconds(0.5F);  // the first check, with the walker far away
        ASSERT_NE(element->CurrentState(), NpcSequenceState::Scared);
        walker.SetPosition(element->transform()->Position() + engine::Vector3{c.walkerAt, 0, 0});
        // Counted within the case, the first check fell at 0.5 s and the next is due at 2.5 s.
        // This step ends at 1.5 s, the following one at 2.5 s.
        Seconds(1.0F);
        EXPECT_NE(element->CurrentState(), NpcSequenceState::Scared) << "between two checks";
        Seconds(1.0F);
        EXPECT_EQ(element->CurrentState() == NpcSequenceState::Scared, c.scared);
        // The scene is shared by the cases, so this walker is switched off before the next post is
        // made in the same spot.
        walker.gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace game::actor_test

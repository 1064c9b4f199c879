/*
 * Checks where the garage mechanic stands, what he holds and when he reports an arrival, both on
 * loading a scene and on being sent to his place. The completed objectives decide which state a
 * load produces, so they are filled before Place builds him. After that, world frames drive his
 * wait and departure, while the arrival event and the turning tween are driven by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/utils/Constants.h"
#include "hub/npcs/NpcMechanicAnimations.h"
#include "tests/hub/npcs/NpcScene.h"

namespace {

using namespace game;
using namespace npc_test;

// The garage mechanic standing at the gate, his working place ahead at (4, 0, 0) facing +x, his
// wrench lying on the ground beside him.
class MechanicWalk : public Encounters {
protected:
    MechanicWalk() {
        // Bound in a sub-container, through which Place injects, so that the mechanic is given
        // this fixture's completed objectives.
        objectiveScope->Bind<ICompletedObjectives>()
            .To<test_support::CompletedObjectives>()
            .FromInstance(objectives);
        objectiveScope->Build();
    }
    // The tween manager is shared beyond this fixture. Tweens are stopped here, before the members
    // and the world they act on are destroyed.
    ~MechanicWalk() override { engine::TweenManager::Current().KillAll(); }

    void Place() {
        auto dormant = world.Dormant();
        engine::GameObject* body = world.CreateGameObject("Mechanic");
        npc = body->AddComponent<Npc>();
        engine::GameObject* figure = world.CreateGameObject("Figure");
        figure->transform()->SetParent(body->transform());
        mechanic = figure->AddComponent<NpcMechanicAnimations>();
        place = world.CreateGameObject("MechanicPlace")->transform();
        place->SetPosition({4, 0, 0});
        place->SetEulerAngles({0, 90, 0});
        mechanic->destinationTransform = place;
        holder = world.CreateGameObject("Hand")->transform();
        holder->SetParent(figure->transform());
        holder->SetLocalPosition({0.3F, 1, 0});
        wrench = world.CreateGameObject("Wrench");
        // Starts inactive, without the hand as parent and away from it, so that HoldsWrench can
        // become true only if the mechanic has done all three steps.
        wrench->transform()->SetPosition({-2, 0, -2});
        wrench->SetActive(false);
        mechanic->wrench = wrench;
        mechanic->wrenchHolder = holder;
        objectScope->Instantiator().InjectGameObject(*body);
        // Subscribed before the dormant scope ends, so an arrival wrongly raised while he wakes
        // would be counted.
        arrivals =
            engine::ScopedSubscription(mechanic->OnNpcReachedDestination(), [this] { ++arrived; });
    }
    void Frames(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.8 s gives 16 frames, where plain truncation
        // could lose one to float error.
        const int count = static_cast<int>(seconds / 0.05F + 0.5F);
        test_support::RunWorldFrames(world, count, 0.05F);
    }
    bool HoldsWrench() const {
        // Parenting alone can keep an old offset, so the distance to the hand is compared as well.
        return wrench->ActiveSelf() && wrench->transform()->Parent() == holder &&
               engine::Vector3::Distance(wrench->transform()->Position(), holder->Position()) <
                   1e-4F;
    }

    std::unique_ptr<engine::DiContainer> objectiveScope = container.CreateSubContainer();
    engine::DiContainer* objectScope = objectiveScope.get();
    Npc* npc = nullptr;
    NpcMechanicAnimations* mechanic = nullptr;
    engine::Transform* place = nullptr;
    engine::Transform* holder = nullptr;
    engine::GameObject* wrench = nullptr;
    engine::ScopedSubscription arrivals;
    int arrived = 0;
};

const std::string kGarageOpen(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID);

// A load after the garage opened stands him at his place, wrench in hand, and raises no
// arrival; before it he waits at the gate, empty-handed.
TEST_F(MechanicWalk, ALoadAfterTheGarageOpenedStandsHimAtHisPlaceWithTheWrench) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "garage open" : "garage shut");
        // Ends the subscription before the mechanic it belongs to is destroyed.
        arrivals = {};
        test_support::DestroyAllObjects(world);
        objectives.done.clear();
        if (open) {
            objectives.done.insert(kGarageOpen);
        }
        Place();
        Frames(0.1F);
        // Place never moves the body, so the gate is the origin.
        const engine::Vector3 expected = open ? place->Position() : engine::Vector3::zero;
        EXPECT_LT(engine::Vector3::Distance(npc->transform()->Position(), expected), 1e-4F);
        EXPECT_EQ(HoldsWrench(), open);
        if (open) {
            EXPECT_LT(engine::Quaternion::Angle(npc->transform()->Rotation(), place->Rotation()),
                      0.1F);
        }
        EXPECT_EQ(arrived, 0);
    }
}

// Asked to go, he waits a second, faces his place, takes the wrench and runs there; the agent's
// arrival turns him to the place's direction and is reported once.
TEST_F(MechanicWalk, HeSetsOffAfterASecondWithTheWrenchAndReportsHisArrivalOnce) {
    Place();
    Frames(0.1F);
    mechanic->MoveToDestination();
    // 0.8 s falls short of the one-second wait, and the 0.4 s further down bring it to 1.2 s, past
    // it.
    Frames(0.8F);
    EXPECT_FALSE(wrench->ActiveSelf()) << "still waiting";
    EXPECT_FALSE(npc->Enabled() && npc->HasDestination());
    Frames(0.4F);
    EXPECT_TRUE(HoldsWrench());
    EXPECT_GT(engine::Vector3::Dot(npc->transform()->Forward(), engine::Vector3::right), 0.99F)
        << "faces his place as he sets off";
    EXPECT_TRUE(npc->HasDestination());
    EXPECT_EQ(arrived, 0);

    // No agent walks here: he is put at his place and the arrival is raised twice, of which one
    // may be reported.
    npc->transform()->SetPosition(place->Position());
    npc->DestinationReached.Raise();
    npc->DestinationReached.Raise();
    // Ten updates of 0.05 s give the turn half a second to finish before the angle is compared.
    for (int frame = 0; frame < 10; ++frame) {
        engine::TweenManager::Current().Update(0.05F, 0.05F);
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(engine::Quaternion::Angle(npc->transform()->Rotation(), place->Rotation()), 0.1F);
}

}  // namespace

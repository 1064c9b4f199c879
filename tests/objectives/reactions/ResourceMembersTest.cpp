/*
 * Checks that a resource stays locked against damage until its objective is done, and that the
 * requirement stops interfering afterwards. Require adds the component to a finished resource and
 * injects it, which applies the lock at once; later changes reach it only through displayChanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectives/IObjectiveSystem.h"
#include "objectives/reactions/ResourceInteractionObjectiveRequirement.h"
#include "support/CompletedObjectives.h"
#include "support/FakeSceneService.h"
#include "world/destructibles/ResourceFixture.h"

namespace game::health_test {
namespace {

constexpr const char* kClearing = "7e2a9c41-5b3d-4e8f-a1c2-3d4e5f607182";

using test_support::CompletedObjectives;

// Resources as their templates make them, with the requirement that watches them.
class ResourceMembers : public ResourceFixture {
protected:
    ResourceMembers()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<IObjectiveSystem>().To<CompletedObjectives>().FromInstance(objectives);
              c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
          }) {}

    // The requirement joins the resource's object as a scene would have it there.
    ResourceInteractionObjectiveRequirement& Require(ResourceBehaviour& resource) {
        auto* requirement =
            resource.gameObject()->AddComponent<ResourceInteractionObjectiveRequirement>();
        // Set before the injection below, which already looks the objective up: the checks right
        // after Require see the result with no event or frame between.
        requirement->objective = kClearing;
        requirement->InjectFrom(container.Instantiator());
        return *requirement;
    }

    CompletedObjectives objectives;
    test_support::FakeSceneService scenes;
};

TEST_F(ResourceMembers, AResourceCanBeDamagedOnlyOnceItsObjectiveIsDoneAndThenIsLeftAlone) {
    ResourceBehaviour& resource = MakeResource({});
    Require(resource);
    EXPECT_FALSE(resource.CanBeDamaged()) << "locked while the objective is open";
    objectives.displayChanged.Raise();
    EXPECT_FALSE(resource.CanBeDamaged());
    // Inserting the id notifies nobody; the requirement looks again when displayChanged is raised.
    objectives.done.insert(kClearing);
    objectives.displayChanged.Raise();
    EXPECT_TRUE(resource.CanBeDamaged());
    // Were the requirement still listening, the next event would find the objective done and undo
    // this lock.
    resource.SetLocked(true);  // another piece locks it again
    objectives.displayChanged.Raise();
    EXPECT_FALSE(resource.CanBeDamaged()) << "it stopped listening once unlocked";

    ResourceSpec loaded;
    // An id of its own keeps this second resource distinct from the first.
    loaded.id = "3c1d2e4f-0000-4000-8000-000000000002";
    ResourceBehaviour& later = MakeResource(loaded);
    Require(later);
    EXPECT_TRUE(later.CanBeDamaged()) << "a load after the objective starts unlocked";
}

}  // namespace
}  // namespace game::health_test

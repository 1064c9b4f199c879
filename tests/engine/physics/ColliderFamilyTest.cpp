/*
 * Adds one component of each listed kind to an object of its own and checks that Collider::Of
 * returns the same pointer as dynamic_cast, which serves as the reference for both colliders and
 * other components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine::test {
namespace {

struct FamilyCase {
    std::string label;
    std::function<Component*(GameObject&)> add;
};

// The family byte must agree with the class hierarchy for every kind, or a walk that trusts it
// skips or misreads a part.
TEST(ColliderFamilyTest, PicksOutExactlyWhatTheCastFinds) {
    // A new component kind needs a row here to be covered. The rigidbody and the transform are the
    // counterexamples, picked to catch a test that accepts too much.
    const std::vector<FamilyCase> cases = {
        {"box", [](GameObject& o) { return o.AddComponent<BoxCollider>(); }},
        {"sphere", [](GameObject& o) { return o.AddComponent<SphereCollider>(); }},
        {"capsule", [](GameObject& o) { return o.AddComponent<CapsuleCollider>(); }},
        {"controller", [](GameObject& o) { return o.AddComponent<CharacterController>(); }},
        {"rigidbody", [](GameObject& o) { return o.AddComponent<Rigidbody>(); }},
        {"transform", [](GameObject& o) { return o.transform(); }},
    };
    World world;
    PhysicsWorld physics{world};
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.label);
        const Component* component = c.add(*world.CreateGameObject(c.label));
        // Comparing the pointers, not just whether they are null, also catches a wrong address.
        EXPECT_EQ(Collider::Of(component), dynamic_cast<const Collider*>(component));
    }
    // A null component is valid input and gives null.
    EXPECT_EQ(Collider::Of(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::test

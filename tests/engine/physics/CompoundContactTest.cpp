/*
 * Runs each scripted scene twice side by side, once with the engine's own compound algorithm and
 * once with Bullet's, and demands identical contacts and body poses after every step. A case is a
 * build function and an optional change function, both applied to the two scenes alike. After each
 * step both worlds are audited into lists of 32-bit words, and the first word that differs is
 * reported. The comparison holds only if both scenes get the same calls in the same order, so a
 * case must not keep state between calls or use random values.
 */
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ContactAudit.h"

namespace engine::test {
namespace {

using physics_detail::AuditContacts;
using physics_detail::ContactAudit;

// A body off its centre of mass, as every enemy is: its shape sits in a one-child compound.
Rigidbody* Walker(PhysicsScene& scene, const std::string& name, const Vector3& at,
                  float height = 1.8f) {
    GameObject* object = scene.Place(name, at);
    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(height);
    // Lifting the capsule by half its height puts the object's origin at its feet, so a walker
    // placed at y = 0 stands exactly on the floor.
    capsule->SetCenter({0, height * 0.5f, 0});
    return object->AddComponent<Rigidbody>();
}

Rigidbody* OffCentreBox(PhysicsScene& scene, const std::string& name, const Vector3& at) {
    BoxCollider* box = scene.Box(name, at, {0.8f, 0.6f, 1.0f});
    // The y offset of 0.3 is half the box's height, so its underside is level with the object's
    // origin; the x and z offsets put it off centre sideways as well.
    box->SetCenter({0.1f, 0.3f, -0.2f});
    return box->gameObject()->AddComponent<Rigidbody>();
}

Rigidbody* OffCentreBall(PhysicsScene& scene, const std::string& name, const Vector3& at) {
    SphereCollider* ball = scene.Sphere(name, at, 0.5f);
    ball->SetCenter({0, 0.5f, 0.1f});
    return ball->gameObject()->AddComponent<Rigidbody>();
}

// Looks a body up by name in the given scene, because a change function serves two scenes and
// cannot hold a pointer into either. Callers use the result unchecked, so the name must exist at
// that step.
GameObject* Moving(PhysicsScene& scene, const std::string& name) {
    // The true argument has to bring in inactive objects: one case looks up its walker while it is
    // switched off.
    for (Rigidbody* body : scene.world.FindObjectsOfType<Rigidbody>(true)) {
        if (body->gameObject()->Name() == name) {
            return body->gameObject();
        }
    }
    return nullptr;
}

void Floor(PhysicsScene& scene) {
    // The box is one unit thick and centred at -0.5, so the floor's surface is y = 0.
    scene.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
}

// The build function runs once for each of the two scenes, so it must create the same objects in
// the same order each time. The default change does nothing, which lets the test call it without
// checking for an empty function.
struct CompoundCase {
    const char* label;
    std::function<void(PhysicsScene&)> build;
    // Called before each step with its number.
    std::function<void(PhysicsScene&, int)> change = [](PhysicsScene&, int) {};
};

const std::vector<CompoundCase> kCases{
    {"a walker falling to rest on the floor",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "walker", {0, 0.3f, 0});
     }},
    {"two walkers pressed deep into each other",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "first", {0, 0, 0});
         // The centres are about 0.27 apart while the radii add up to 0.8, so the pair starts
         // roughly 0.53 deep.
         Walker(scene, "second", {0.25f, 0, 0.1f});
     }},
    {"two walkers running into each other and apart",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "left", {-1.5f, 0, 0})->SetVelocity({6, 0, 0});
         Walker(scene, "right", {1.5f, 0, 0.2f})->SetVelocity({-6, 0, 0});
     }},
    {"turned walkers tumbling onto a box",
     [](PhysicsScene& scene) {
         Floor(scene);
         scene.Box("crate", {0, 0.5f, 0}, {1, 1, 1});
         Rigidbody* first = Walker(scene, "first", {0.2f, 1.5f, 0});
         first->transform()->SetEulerAngles({30, 10, 60});
         first->SetAngularVelocity({1, 2, 0.5f});
         Walker(scene, "second", {-0.3f, 2.5f, 0.2f})->transform()->SetEulerAngles({80, 0, 0});
     }},
    {"a walker leaving the floor and a ball for good",
     [](PhysicsScene& scene) {
         Floor(scene);
         // The ball is 0.9 from the walker's axis, exactly the sum of the radii 0.5 and 0.4, so
         // the pair starts just touching before the walker leaves.
         scene.Sphere("ball", {0.9f, 0.5f, 0}, 0.5f);
         Walker(scene, "walker", {0, 0, 0})->SetVelocity({-1, 12, 0});
     }},
    {"a walker through a trigger and past a standing capsule",
     [](PhysicsScene& scene) {
         Floor(scene);
         scene.Sphere("zone", {1, 1, 0}, 1.5f)->SetTrigger(true);
         GameObject* post = scene.Place("post", {2.5f, 1, 0});
         post->AddComponent<CapsuleCollider>()->SetHeight(2);
         Walker(scene, "walker", {-1, 0, 0})->SetVelocity({5, 0, 0});
     }},
    {"off-centre boxes, balls and walkers in a pile",
     [](PhysicsScene& scene) {
         Floor(scene);
         OffCentreBox(scene, "box", {0, 0.2f, 0});
         OffCentreBall(scene, "ball", {0.2f, 1.0f, 0.1f});
         Walker(scene, "walker", {-0.2f, 1.8f, 0})->transform()->SetEulerAngles({0, 0, 90});
         OffCentreBox(scene, "top", {0.1f, 3.0f, -0.1f})->transform()->SetEulerAngles({20, 45, 0});
     }},
    {"walkers whose capsules change size and place while they touch",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "first", {0, 0, 0});
         // At 0.7 apart, with radii adding up to 0.8, the walkers overlap by 0.1 from the start.
         Walker(scene, "second", {0.7f, 0, 0});
     },
     [](PhysicsScene& scene, int step) {
         GameObject* first = Moving(scene, "first");
         if (step == 20) {
             // The capsule's centre stays at 0.9, so with height 1.2 its lower end rises from 0 to
             // 0.3 above the object's origin and it loses its footing.
             first->GetComponent<CapsuleCollider>()->SetHeight(1.2f);
         }
         if (step == 35) {
             first->GetComponent<CapsuleCollider>()->SetCenter({0.2f, 0.8f, 0});
         }
         if (step == 50) {
             // The centre of mass moves to the point the capsule's centre took at step 35, so the
             // offset between the two disappears in the middle of the run.
             first->GetComponent<Rigidbody>()->SetCenterOfMass({0.2f, 0.8f, 0});
         }
     }},
    // A body's boxes serve all its pairs of a step: each must see the body as it is then.
    {"a crowd of walkers on a crate, the middle one resized while all touch it",
     [](PhysicsScene& scene) {
         Floor(scene);
         scene.Box("crate", {0, 0.4f, 0}, {1.2f, 0.8f, 1.2f});
         // The crate's top is at 0.8, so this walker stands on it while the others start against
         // its sides.
         Walker(scene, "middle", {0, 0.8f, 0});
         Walker(scene, "east", {0.6f, 0.2f, 0});
         Walker(scene, "west", {-0.6f, 0.3f, 0.1f});
         Walker(scene, "north", {0.1f, 0.4f, 0.6f})->transform()->SetEulerAngles({10, 0, 5});
     },
     [](PhysicsScene& scene, int step) {
         if (step == 25) {
             Moving(scene, "middle")->GetComponent<CapsuleCollider>()->SetHeight(1.4f);
         }
     }},
    {"a walker nudged by a hair each step while it leans on another",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "still", {0, 0, 0});
         Walker(scene, "nudged", {0.75f, 0, 0});
     },
     [](PhysicsScene& scene, int step) {
         if (step > 10) {
             Transform* nudged = Moving(scene, "nudged")->transform();
             // The shift is tiny but well above the float spacing near 0.75, about 6e-8, so the
             // position does change. Each scene adds to its own position, so any difference
             // between them would carry on into later steps.
             nudged->SetPosition(nudged->Position() + Vector3{-1e-6f, 0, 1e-6f});
         }
     }},
    {"a walker switched off and on again among others",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "switched", {0, 0, 0});
         Walker(scene, "left", {-0.7f, 0, 0});
         Walker(scene, "right", {0.7f, 0, 0.1f});
     },
     [](PhysicsScene& scene, int step) {
         GameObject* switched = Moving(scene, "switched");
         // Changes come before the step, so the walker is missing from steps 20 to 23 and takes
         // part again from step 24.
         if (step == 20) {
             switched->SetActive(false);
         }
         if (step == 24) {
             switched->SetActive(true);
         }
     }},
    {"a walker removed while others touch it and another put in its stead",
     [](PhysicsScene& scene) {
         Floor(scene);
         Walker(scene, "removed", {0, 0, 0});
         Walker(scene, "left", {-0.7f, 0, 0});
         OffCentreBox(scene, "box", {0.8f, 0.3f, 0});
     },
     [](PhysicsScene& scene, int step) {
         // The lookup stays inside this condition because the walker can no longer be counted on
         // once it is destroyed. One step runs without it before the shorter one takes its place.
         if (step == 20) {
             Moving(scene, "removed")->Destroy();
         }
         if (step == 21) {
             Walker(scene, "stead", {0.1f, 0.1f, 0}, 1.2f);
         }
     }},
};

// Where two audits first part, or empty when they are the same to the bit.
std::string FirstDifference(const char* what, const std::vector<std::uint32_t>& fast,
                            const std::vector<std::uint32_t>& bullet) {
    if (fast == bullet) {
        return "";
    }
    std::size_t i = 0;
    // Stops at the first unequal word or at the end of the shorter list. For {1, 2, 3} against {1,
    // 2} it stops at 2 and reports word 2 of 3 and 2.
    while (i < fast.size() && i < bullet.size() && fast[i] == bullet[i]) {
        ++i;
    }
    return std::string(what) + " part at word " + std::to_string(i) + " of " +
           std::to_string(fast.size()) + " and " + std::to_string(bullet.size());
}

class CompoundContactTest : public PhysicsFixture {};

// Our algorithm for one-child compounds must step exactly as Bullet's: every contact point,
// normal, distance, part id and body pose the same to the bit, step after step.
TEST_F(CompoundContactTest, StepsOneChildCompoundsExactlyAsBulletsOwnAlgorithm) {
    constexpr int kSteps = 80;
    for (const CompoundCase& test : kCases) {
        SCOPED_TRACE(test.label);
        PhysicsScene fast;
        PhysicsScene bullet;
        // Bullet's algorithms are chosen before anything is built, so no pair of this scene starts
        // out with the other one.
        physics_detail::UseBulletCompoundAlgorithms(bullet.physics);
        test.build(fast);
        test.build(bullet);
        bool touched = false;
        for (int step = 0; step < kSteps; ++step) {
            test.change(fast, step);
            test.change(bullet, step);
            fast.StepFixed();
            bullet.StepFixed();
            const ContactAudit fastAudit = AuditContacts(fast.physics);
            const ContactAudit bulletAudit = AuditContacts(bullet.physics);
            // Both parts are empty when the audits agree, so the joined text is empty only if
            // manifolds and bodies both match.
            const std::string difference =
                FirstDifference("manifolds", fastAudit.manifolds, bulletAudit.manifolds) +
                FirstDifference("bodies", fastAudit.bodies, bulletAudit.bodies);
            // Ends the whole test at the first difference, because later steps start from states
            // that have already parted and would tell nothing new.
            ASSERT_EQ(difference, "") << "after step " << step;
            touched = touched || !fastAudit.manifolds.empty();
        }
        // Two scenes without any contact would also compare equal, so each case must have produced
        // a manifold at some step to count.
        EXPECT_TRUE(touched);
    }
}

}  // namespace
}  // namespace engine::test

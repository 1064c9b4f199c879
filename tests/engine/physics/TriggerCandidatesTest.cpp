/*
 * Checks that the trigger candidates physics derives from broadphase pairs equal those found by
 * walking the tree. A seeded yard of mixed bodies is disturbed by one kind of move before every
 * step, and an audit of the triggers runs after the step and, on odd steps, also after the
 * transforms have been synced alone. Each kind of move is a test parameter, run over several
 * seeds. A final count makes sure the pairs path was really used, since triggers not answered by
 * pairs are not compared.
 */
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/TriggerCandidateAudit.h"

namespace engine::test {
namespace {

// Adds a trigger sphere beside whatever first enters its object's trigger: a trigger made while
// the step's callbacks run.
class SpawnOnEnter : public Component, public ITriggerHandler {
public:
    // Keeps a reference, so the scene must outlive the component.
    explicit SpawnOnEnter(PhysicsScene& scene) : scene_(scene) {}

    void OnTriggerEnter(Collider& other) override {
        if (spawned_) {
            return;
        }
        // Set before the sphere is made, so an enter event raised by the new trigger could not
        // spawn another.
        spawned_ = true;
        scene_.Sphere("spawned", other.transform()->Position(), 0.6f)->SetTrigger(true);
    }

private:
    PhysicsScene& scene_;
    bool spawned_ = false;
};

// A random yard of every kind of body the tracker meets, moved at random between steps.
class RandomYard : public PhysicsScene {
public:
    explicit RandomYard(unsigned seed) : random_(seed) {
        // Not kept in bodies_, so no move ever shifts, disables or destroys the floor.
        Box("floor", {0, -1, 0}, {40, 1, 40});
        for (int i = 0; i < kBodies; ++i) {
            bodies_.push_back(Make(i));
        }
    }

    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random_);
    }
    // The distribution includes both ends, hence count - 1; count must be at least 1.
    int Index(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    Vector3 Anywhere() { return {Uniform(-6, 6), Uniform(0, 3), Uniform(-6, 6)}; }
    GameObject& AnyBody() { return *bodies_[static_cast<std::size_t>(Index(kBodies))]; }

    // Destroys one and makes another of its kind somewhere.
    void Replace() {
        // The slot keeps its index, and with it the shape, trigger flag and kind of body; only
        // sizes, place and velocity are drawn anew. The stored pointer is overwritten at once, so
        // AnyBody never returns the destroyed object.
        const int index = Index(kBodies);
        bodies_[static_cast<std::size_t>(index)]->Destroy();
        bodies_[static_cast<std::size_t>(index)] = Make(index);
    }

private:
    GameObject* Make(int index) {
        const std::string name = "body" + std::to_string(index);
        const Vector3 at = Anywhere();
        // The remainders by 3, 4 and 5 choose trigger, shape and motion independently, and 48
        // indices under 60 never repeat a combination. Index 6, for example, is a trigger (6 % 3 =
        // 0), a capsule (6 % 4 = 2) and kinematic (6 % 5 = 1).
        const bool trigger = index % 3 == 0;
        Collider* collider = nullptr;
        switch (index % 4) {
            case 0:
                collider = Box(name, at, {Uniform(0.5f, 3), Uniform(0.5f, 2), Uniform(0.5f, 3)});
                break;
            case 1:
                collider = Sphere(name, at, Uniform(0.3f, 1.5f));
                break;
            case 2: {
                auto* capsule = Place(name, at)->AddComponent<CapsuleCollider>();
                capsule->SetRadius(Uniform(0.2f, 0.6f));
                // At least twice the largest radius of 0.6, so the capsule is never shorter than
                // its two caps.
                capsule->SetHeight(Uniform(1.2f, 2.5f));
                collider = capsule;
                break;
            }
            default: {
                auto* controller = Place(name, at)->AddComponent<CharacterController>();
                controller->SetRadius(0.4f);
                controller->SetHeight(1.8f);
                collider = controller;
                break;
            }
        }
        collider->SetTrigger(trigger);
        // Still, kinematic and dynamic bodies in turn (a controller is kinematic anyway).
        if (index % 5 == 1) {
            collider->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
        } else if (index % 5 == 2) {
            auto* rigidbody = collider->gameObject()->AddComponent<Rigidbody>();
            // The floor does not hold a trigger up, so with gravity it would fall out of the yard
            // and meet nothing.
            rigidbody->SetUseGravity(!trigger);
            rigidbody->SetVelocity({Uniform(-4, 4), Uniform(-1, 1), Uniform(-4, 4)});
        }
        return collider->gameObject();
    }

    static constexpr int kBodies = 48;

    std::mt19937 random_;
    std::vector<GameObject*> bodies_;
};

struct Moves {
    // Also becomes the test's name suffix, so it may hold only letters, digits and underscores.
    std::string name;
    std::function<void(RandomYard&)> move;
};

// Found by GoogleTest through the argument's namespace, so failures show the name rather than raw
// bytes.
void PrintTo(const Moves& moves, std::ostream* out) {
    *out << moves.name;
}

// Under a metre, often inside the volume the broadphase keeps, sometimes past it.
void Drift(RandomYard& yard) {
    // Bodies are drawn with replacement, so one may drift more than once in a step.
    for (int i = 0; i < 6; ++i) {
        Transform& transform = *yard.AnyBody().transform();
        transform.SetPosition(transform.Position() +
                              Vector3{yard.Uniform(-0.4f, 0.4f), 0, yard.Uniform(-0.4f, 0.4f)});
    }
}

void Teleport(RandomYard& yard) {
    yard.AnyBody().transform()->SetPosition(yard.Anywhere());
}

void StepsInAndOut(RandomYard& yard) {
    GameObject& body = yard.AnyBody();
    // Toggles, so bodies that left earlier come back when drawn again.
    body.SetActive(!body.ActiveSelf());
}

void Remake(RandomYard& yard) {
    auto* collider = yard.AnyBody().GetComponent<Collider>();
    // Flips the flags in place without moving anything, so the candidates must change although no
    // position did. Bodies without a Rigidbody change only their trigger flag.
    collider->SetTrigger(!collider->IsTrigger());
    if (auto* rigidbody = collider->GetComponent<Rigidbody>()) {
        rigidbody->SetKinematic(!rigidbody->IsKinematic());
    }
}

void ChangeMasks(RandomYard& yard) {
    yard.AnyBody().SetLayer(yard.Index(4));
    // Draws from the same four layers that bodies are given. The coin toss also lifts earlier
    // ignores, so pairs must return as well as vanish.
    IgnoreLayerCollision(yard.physics, yard.Index(4), yard.Index(4), yard.Index(2) == 0);
}

void AddTrigger(RandomYard& yard) {
    // Not added to bodies_, so it stays where it is put and the triggers pile up, one a step.
    yard.Box("added", yard.Anywhere(), {1, 1, 1})->SetTrigger(true);
}

void AddSpawner(RandomYard& yard) {
    auto* zone = yard.Box("spawner", yard.Anywhere(), {2, 2, 2});
    zone->SetTrigger(true);
    // The zone's trigger creates another while callbacks run, so the check after that step meets a
    // trigger that was not there when the step began.
    zone->gameObject()->AddComponent<SpawnOnEnter>(yard);
}

class TriggerCandidatesTest : public ::testing::TestWithParam<Moves> {
protected:
    // Time is shared by the whole process: reset before, so each case starts alike, and after, so
    // later tests do not inherit it.
    TriggerCandidatesTest() { Time::ResetForTests(); }
    ~TriggerCandidatesTest() override { Time::ResetForTests(); }
};

// Each trigger's candidates from the broadphase's pairs must be the ones a fresh walk of the
// tree finds, after every step and every placement.
TEST_P(TriggerCandidatesTest, PairsGiveWhatTheTreeGives) {
    constexpr int kSeeds = 6;
    constexpr int kSteps = 40;
    int answeredByPairs = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        RandomYard yard(seed);
        const auto check = [&](const std::string& when) {
            for (const auto& trigger : physics_detail::AuditTriggerCandidates(yard.physics)) {
                SCOPED_TRACE(when + ", seed " + std::to_string(seed) + ", trigger " +
                             std::to_string(trigger.triggerId));
                // Triggers not answered by pairs are skipped, which is why the count is kept and
                // tested at the end.
                if (trigger.paired) {
                    ++answeredByPairs;
                    EXPECT_EQ(trigger.fromPairs, trigger.fromTree);
                }
            }
        };
        for (int step = 0; step < kSteps; ++step) {
            GetParam().move(yard);
            // Every other step the moves are placed (as a query would) before the step.
            if (step % 2 == 1) {
                // Places the moved transforms without stepping, so the pairs must be right before
                // any simulation has run. On even steps the move is first seen by the step itself.
                yard.physics.SyncTransforms();
                check("placed before step " + std::to_string(step));
            }
            yard.StepFixed();
            check("after step " + std::to_string(step));
        }
    }
    // The pairs must answer for most triggers, or the tree would be walked as before.
    EXPECT_GT(answeredByPairs, kSeeds * kSteps * 4);
}

// The Still case moves nothing by hand, leaving only what the simulation itself does.
INSTANTIATE_TEST_SUITE_P(
    Moves, TriggerCandidatesTest,
    ::testing::Values(Moves{"Still", [](RandomYard&) {}}, Moves{"Drift", Drift},
                      Moves{"Teleport", Teleport}, Moves{"StepsInAndOut", StepsInAndOut},
                      Moves{"Remake", Remake}, Moves{"ChangeMasks", ChangeMasks},
                      Moves{"AddTrigger", AddTrigger}, Moves{"AddSpawner", AddSpawner},
                      Moves{"Replace", [](RandomYard& yard) { yard.Replace(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Writes "<own object> enter|stay|exit <other object>" for every trigger callback it gets.
class TriggerJournal : public Component, public ITriggerHandler {
public:
    // Writes under the label in place of its object's name, when given one.
    explicit TriggerJournal(Journal& journal, std::string label = {})
        : journal_(journal), label_(std::move(label)) {}

    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

    std::function<void(Collider&)> onEnter;

private:
    void Write(const char* what, Collider& other) {
        journal_.push_back((label_.empty() ? Name() : label_) + " " + what + " " + other.Name());
        if (onEnter && std::string(what) == "enter") {
            onEnter(other);
        }
    }

    Journal& journal_;
    std::string label_;
};

class Inert : public Component {};

// Moves its object in each fixed update.
class FixedMover : public Component {
public:
    explicit FixedMover(const Vector3& to) : to_(to) {}

protected:
    void FixedUpdate() override { transform()->SetPosition(to_); }

private:
    Vector3 to_;
};

// A trigger box "zone" at the origin and a sphere "visitor" outside it, stepped by the frame
// loop (one fixed step a frame).
class TriggerTest : public PhysicsFixture {
protected:
    TriggerTest() {
        zone = Box("zone", Vector3::zero, {2, 2, 2});
        zone->SetTrigger(true);
        zoneJournal = zone->gameObject()->AddComponent<TriggerJournal>(journal);
        visitor = Sphere("visitor", kOutside, 0.5f);
        physics.AttachTo(loop);
    }

    Journal Frame() {
        loop.Step(kFixedStep);
        Journal frame;
        frame.swap(journal);
        return frame;
    }

    struct FrameCase {
        std::function<void()> action;
        Journal expected;
    };
    void Run(const std::vector<FrameCase>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            if (frames[i].action) {
                frames[i].action();
            }
            EXPECT_EQ(Frame(), frames[i].expected);
        }
    }

    void MoveVisitor(const Vector3& to) { visitor->transform()->SetPosition(to); }
    void ActivateVisitor(bool active) { visitor->gameObject()->SetActive(active); }

    static constexpr Vector3 kInside{0, 0, 0};
    static constexpr Vector3 kOutside{5, 0, 0};

    Journal journal;
    FrameLoop loop{world};
    BoxCollider* zone = nullptr;
    TriggerJournal* zoneJournal = nullptr;
    SphereCollider* visitor = nullptr;
};

TEST_F(TriggerTest, EnterThenStayEachStepThenExit) {
    Run({
        {nullptr, {}},
        {[&] { MoveVisitor(kInside); }, {"zone enter visitor"}},
        {nullptr, {"zone stay visitor"}},
        {[&] {
             MoveVisitor({1.4f, 0, 0});
         },
         {"zone stay visitor"}},
        {[&] { MoveVisitor(kOutside); }, {"zone exit visitor"}},
        {nullptr, {}},
    });
}

TEST_F(TriggerTest, DeactivationInsideRaisesNoExitAndReactivationAFreshEnter) {
    Run({
        {[&] { MoveVisitor(kInside); }, {"zone enter visitor"}},
        {[&] { ActivateVisitor(false); }, {}},
        {[&] { ActivateVisitor(true); }, {"zone enter visitor"}},
        {nullptr, {"zone stay visitor"}},
        // Moved out while inactive: tested at the new place, so nothing.
        {[&] {
             ActivateVisitor(false);
             MoveVisitor(kOutside);
         },
         {}},
        {[&] { ActivateVisitor(true); }, {}},
        // Moved in while inactive: an enter once active again.
        {[&] {
             ActivateVisitor(false);
             MoveVisitor(kInside);
         },
         {}},
        {[&] { ActivateVisitor(true); }, {"zone enter visitor"}},
    });
}

TEST_F(TriggerTest, DestroyingAnObjectInsideRaisesNoExit) {
    Run({
        {[&] { MoveVisitor(kInside); }, {"zone enter visitor"}},
        {[&] { visitor->gameObject()->Destroy(); }, {}},
        {nullptr, {}},
    });
}

TEST_F(TriggerTest, OnlyActiveEnabledHandlersAreCalled) {
    Run({
        {[&] { MoveVisitor(kInside); }, {"zone enter visitor"}},
        {[&] { zoneJournal->SetEnabled(false); }, {}},
        {[&] { zoneJournal->SetEnabled(true); }, {"zone stay visitor"}},
        // A disabled trigger collider is out of the world: no callbacks, no exit.
        {[&] { zone->SetEnabled(false); }, {}},
        {[&] { zone->SetEnabled(true); }, {"zone enter visitor"}},
    });
}

// The zone's object gains a second handler while the visitor is inside, then loses the first
// and gains another in its place: each change is heard from the next step, in component order.
TEST_F(TriggerTest, HandlersAddedAndDestroyedInsideAreHeardFromTheNextStep) {
    Journal second;
    Journal third;
    Run({
        {[&] { MoveVisitor(kInside); }, {"zone enter visitor"}},
        {[&] { zone->gameObject()->AddComponent<TriggerJournal>(second); }, {"zone stay visitor"}},
        {[&] {
             zone->gameObject()->DestroyComponent(*zoneJournal);
             zone->gameObject()->AddComponent<TriggerJournal>(third);
         },
         {}},
    });
    EXPECT_EQ(second, (Journal{"zone stay visitor", "zone stay visitor"}));
    EXPECT_EQ(third, (Journal{"zone stay visitor"}));
}

// A handler changes the components of either object of the step's first pair (gate, first)
// while the gate hears of it: the pair's other calls go to the handlers taken before any was
// called, the step's next pair (gate, second) already to the new ones, and so does the next step.
TEST_F(TriggerTest, HandlersFollowComponentChangesWithinOneDispatch) {
    struct Case {
        const char* change;
        std::function<void(TriggerJournal& self, GameObject& gate, GameObject& second)> run;
        Journal dispatch;
        Journal next;
    };
    const Case cases[] = {
        {"a handler joins the gate",
         [&](TriggerJournal&, GameObject& gate, GameObject&) {
             gate.AddComponent<TriggerJournal>(journal, "gate+");
         },
         {"gate enter first", "gate enter second", "gate+ enter second"},
         {"gate stay first", "gate+ stay first", "gate stay second", "gate+ stay second"}},
        {"a component of another kind joins the gate",
         [&](TriggerJournal&, GameObject& gate, GameObject&) { gate.AddComponent<Inert>(); },
         {"gate enter first", "gate enter second"},
         {"gate stay first", "gate stay second"}},
        {"the handler leaves the gate",
         [&](TriggerJournal& self, GameObject& gate, GameObject&) { gate.DestroyComponent(self); },
         {"gate enter first"},
         {}},
        {"a handler joins the gate in place of the one called",
         [&](TriggerJournal& self, GameObject& gate, GameObject&) {
             gate.AddComponent<TriggerJournal>(journal, "gate+");
             gate.DestroyComponent(self);
         },
         {"gate enter first", "gate+ enter second"},
         {"gate+ stay first", "gate+ stay second"}},
        {"a handler joins the other object of the next pair",
         [&](TriggerJournal&, GameObject&, GameObject& second) {
             second.AddComponent<TriggerJournal>(journal, "second+");
         },
         {"gate enter first", "gate enter second", "second+ enter gate"},
         {"gate stay first", "gate stay second", "second+ stay gate"}},
        {"the other object of the next pair is destroyed",
         [&](TriggerJournal&, GameObject&, GameObject& second) { second.Destroy(); },
         {"gate enter first"},
         {"gate stay first"}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        x += 20.0f;
        BoxCollider* gate = Box("gate", {x, 0, 0}, {2, 2, 2});
        gate->SetTrigger(true);
        auto* handler = gate->gameObject()->AddComponent<TriggerJournal>(journal);
        const Ref<GameObject> first(Sphere("first", {x, 0, 0}, 0.5f)->gameObject());
        const Ref<GameObject> second(Sphere("second", {x, 0, 0}, 0.5f)->gameObject());
        handler->onEnter = [&](Collider& other) {
            if (other.Name() == "first") {
                c.run(*handler, *gate->gameObject(), *second);
            }
        };
        EXPECT_EQ(Frame(), c.dispatch);
        EXPECT_EQ(Frame(), c.next);
        for (const Ref<GameObject>& object : {Ref<GameObject>(gate->gameObject()), first, second}) {
            if (object) {
                object->Destroy();
            }
        }
        Frame();
    }
}

TEST_F(TriggerTest, BothObjectsOfAPairAreCalled) {
    visitor->gameObject()->AddComponent<TriggerJournal>(journal);
    Run({
        {[&] { MoveVisitor(kInside); }, {"zone enter visitor", "visitor enter zone"}},
        {[&] { MoveVisitor(kOutside); }, {"zone exit visitor", "visitor exit zone"}},
    });
}

// Two triggers inside each other make one pair a step; the one that joined the world first
// hears of it first.
TEST_F(TriggerTest, TwoTriggersMeetOnceAStepTheEarlierJoinedFirst) {
    visitor->SetTrigger(true);
    visitor->gameObject()->AddComponent<TriggerJournal>(journal);
    for (const bool zoneRejoins : {false, true}) {
        SCOPED_TRACE(zoneRejoins ? "visitor joined first" : "zone joined first");
        if (zoneRejoins) {
            zone->SetEnabled(false);
            zone->SetEnabled(true);
        }
        const std::string first = zoneRejoins ? "visitor" : "zone";
        const std::string second = zoneRejoins ? "zone" : "visitor";
        const auto both = [&](const std::string& what) {
            return Journal{first + " " + what + " " + second, second + " " + what + " " + first};
        };
        Run({
            {[&] { MoveVisitor(kInside); }, both("enter")},
            {nullptr, both("stay")},
            {[&] { MoveVisitor(kOutside); }, both("exit")},
        });
    }
}

// Turning a collider into a trigger, or back, keeps its place among the world's triggers: of two
// triggers meeting, the one that joined first finds the pair and hears of it first.
TEST_F(TriggerTest, ACollidersTriggerFlagChangesInPlace) {
    BoxCollider* gate = Box("gate", kOutside, {2, 2, 2});
    gate->SetTrigger(true);
    gate->gameObject()->AddComponent<TriggerJournal>(journal);
    visitor->gameObject()->AddComponent<TriggerJournal>(journal);
    Run({
        {nullptr, {"gate enter visitor", "visitor enter gate"}},
        // Now the earlier trigger of the pair, the visitor finds it first.
        {[&] { visitor->SetTrigger(true); }, {"visitor stay gate", "gate stay visitor"}},
        {[&] { visitor->SetTrigger(false); }, {"gate stay visitor", "visitor stay gate"}},
        {[&] { visitor->SetTrigger(true); }, {"visitor stay gate", "gate stay visitor"}},
    });
}

// Pairs of several triggers, each touching colliders made before and after it, come in the
// order of their two collider ids, whichever trigger found them and whenever it joined.
TEST_F(TriggerTest, PairsOfSeveralTriggersComeInIdOrder) {
    Sphere("early", kInside, 0.5f);
    BoxCollider* gate = Box("gate", kInside, {2, 2, 2});
    gate->SetTrigger(true);
    gate->gameObject()->AddComponent<TriggerJournal>(journal);
    Sphere("late", kInside, 0.5f);
    // The zone, made first, now joins last.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    const auto all = [](const std::string& what) {
        return Journal{"zone " + what + " visitor", "zone " + what + " early",
                       "gate " + what + " zone",    "zone " + what + " gate",
                       "zone " + what + " late",    "gate " + what + " visitor",
                       "gate " + what + " early",   "gate " + what + " late"};
    };
    Run({
        {[&] { MoveVisitor(kInside); }, all("enter")},
        {nullptr, all("stay")},
        // The two triggers leave together, still meeting.
        {[&] {
             zone->transform()->SetPosition({0, 20, 0});
             gate->transform()->SetPosition({0, 20, 0});
         },
         {"zone exit visitor", "zone exit early", "gate stay zone", "zone stay gate",
          "zone exit late", "gate exit visitor", "gate exit early", "gate exit late"}},
    });
}

TEST_F(TriggerTest, CallbacksMayDestroyAndMoveObjects) {
    SphereCollider* second = Sphere("second", kOutside + Vector3(0, 3, 0), 0.5f);
    SphereCollider* third = Sphere("third", kOutside + Vector3(0, 6, 0), 0.5f);
    zoneJournal->onEnter = [&](Collider& other) {
        if (other.Name() == "visitor") {
            second->gameObject()->Destroy();
            third->transform()->SetPosition(kOutside);
        }
    };
    MoveVisitor(kInside);
    second->transform()->SetPosition(kInside);
    third->transform()->SetPosition(kInside);
    // Pairs go in id order (visitor, second, third). The first callback destroys second, which
    // is then skipped, and moves third away: its enter of this step still comes, its exit at
    // the next step.
    EXPECT_THAT(Frame(), ElementsAre("zone enter visitor", "zone enter third"));
    EXPECT_THAT(Frame(), ElementsAre("zone stay visitor", "zone exit third"));
}

TEST_F(TriggerTest, ThePhysicsStepSeesMovesOfTheSameFixedStep) {
    visitor->gameObject()->AddComponent<FixedMover>(kInside);
    Run({
        {nullptr, {}},  // the mover starts in this frame's update
        {nullptr, {"zone enter visitor"}},
    });
}

TEST_F(TriggerTest, AVisitorCarriedByItsParentsEntersInTheStepItArrives) {
    GameObject* carrier = Place("carrier", Vector3::zero);
    GameObject* hand = Place("hand", kOutside);
    hand->transform()->SetParent(carrier->transform());
    visitor->transform()->SetParent(hand->transform(), false);
    visitor->transform()->SetLocalPosition(Vector3::zero);
    Run({
        {nullptr, {}},
        {[&] { carrier->transform()->SetPosition(kInside - kOutside); }, {"zone enter visitor"}},
        {[&] {
             carrier->transform()->SetPosition({-3, 0, 0});
         },
         {"zone exit visitor"}},
        // Three times the size, the sphere reaches the zone from where it stands.
        {[&] {
             hand->transform()->SetLocalScale({3, 3, 3});
         },
         {"zone enter visitor"}},
        {[&] { carrier->transform()->SetPosition(Vector3::zero); }, {"zone exit visitor"}},
    });
}

// An upright capsule (height 2, radius 0.5: its segment from y -0.5 to 0.5) and a sphere of
// radius 0.5, either of them the trigger, the capsule standing alone or off a body's centre.
struct SphereCapsuleCase {
    std::string label;
    Vector3 sphereAt;
    bool touches;
};

TEST_F(TriggerTest, SpheresAndCapsulesTouchExactlyWhenTheyMeet) {
    const std::vector<SphereCapsuleCase> cases = {
        {"centre on the capsule's axis", {0, 0.2f, 0}, true},
        {"overlapping its side", {0.9f, 0.3f, 0}, true},
        {"just off its side", {1.05f, 0, 0}, false},
        {"into its top", {0, 1.45f, 0}, true},
        {"just above its top", {0, 1.6f, 0}, false},
        {"against its rim, aslant", {0.6f, 1.2f, 0.1f}, true},
        {"past its rim, aslant", {0.8f, 1.3f, 0.3f}, false},
        {"far away", {7, 0, 0}, false},
    };
    for (const bool sphereIsTrigger : {true, false}) {
        for (const bool onABody : {false, true}) {
            for (const SphereCapsuleCase& c : cases) {
                SCOPED_TRACE(c.label +
                             (sphereIsTrigger ? ", sphere trigger" : ", capsule trigger") +
                             (onABody ? ", capsule on a body" : ""));
                PhysicsScene scene;
                Journal seen;
                GameObject* pillar = scene.Place("pillar", onABody ? Vector3{0, -1, 0} : Vector3{});
                auto* capsule = pillar->AddComponent<CapsuleCollider>();
                capsule->SetHeight(2.0f);
                capsule->SetRadius(0.5f);
                if (onABody) {
                    capsule->SetCenter({0, 1, 0});
                    pillar->AddComponent<Rigidbody>()->SetKinematic(true);
                }
                SphereCollider* ball = scene.Sphere("ball", c.sphereAt, 0.5f);
                Collider& trigger = sphereIsTrigger ? static_cast<Collider&>(*ball) : *capsule;
                trigger.SetTrigger(true);
                trigger.gameObject()->AddComponent<TriggerJournal>(seen);
                scene.StepFixed();
                const std::string other = sphereIsTrigger ? "pillar" : "ball";
                EXPECT_EQ(seen,
                          c.touches ? Journal{trigger.Name() + " enter " + other} : Journal{});
            }
        }
    }
}

// A box pair within each other's bounds is asked again whenever one of them moves, turns or
// changes size, though the last answer for the pair may be kept while neither does.
TEST_F(TriggerTest, BoxesAreJudgedAfreshWhenEitherChanges) {
    // In the turned zone's bounds, off its shape.
    constexpr Vector3 kBeside{1.3f, 0, 1.3f};
    zone->transform()->SetEulerAngles({0, 45, 0});
    BoxCollider* crate = Box("crate", kBeside, {1, 1, 1});
    Run({
        {nullptr, {}},
        {[&] {
             crate->transform()->SetPosition({0.9f, 0, 0.9f});
         },
         {"zone enter crate"}},
        {nullptr, {"zone stay crate"}},
        {[&] { crate->transform()->SetPosition(kBeside); }, {"zone exit crate"}},
        {[&] {
             crate->SetSize({2, 2, 2});
         },
         {"zone enter crate"}},
        {[&] {
             crate->SetSize({1, 1, 1});
         },
         {"zone exit crate"}},
        {[&] {
             zone->transform()->SetEulerAngles({0, 0, 0});
         },
         {"zone enter crate"}},
        {nullptr, {"zone stay crate"}},
    });
}

// In one step some pairs end, some begin and some go on: all come in the order of their ids.
TEST_F(TriggerTest, PairsEndingBeginningAndGoingOnInOneStepComeInIdOrder) {
    SphereCollider* first = Sphere("first", kInside, 0.5f);
    SphereCollider* second = Sphere("second", kOutside, 0.5f);
    SphereCollider* third = Sphere("third", kInside, 0.5f);
    const auto place = [](SphereCollider* sphere, const Vector3& at) {
        sphere->transform()->SetPosition(at);
    };
    Run({
        {nullptr, {"zone enter first", "zone enter third"}},
        {[&] {
             place(first, kOutside);
             place(second, kInside);
         },
         {"zone exit first", "zone enter second", "zone stay third"}},
        {[&] {
             place(first, kInside);
             place(second, kOutside);
             MoveVisitor(kInside);
         },
         {"zone enter visitor", "zone enter first", "zone exit second", "zone stay third"}},
        {[&] {
             place(third, kOutside);
             MoveVisitor(kOutside);
         },
         {"zone exit visitor", "zone stay first", "zone exit third"}},
    });
}

// A box's edges and corners are rounded by its margin (0.04 for a box of size 2).
struct BoxTouchCase {
    std::string label;
    float zoneYaw;
    std::function<Collider*(PhysicsScene&)> visitor;
    bool touches;
};

TEST_F(TriggerTest, BoxesTouchWhatMeetsTheirRoundedShape) {
    const auto sphere = [](Vector3 at, float radius) {
        return [=](PhysicsScene& scene) { return scene.Sphere("visitor", at, radius); };
    };
    const auto capsuleAlongX = [](Vector3 at) {
        return [=](PhysicsScene& scene) {
            auto* capsule = scene.Place("visitor", at)->AddComponent<CapsuleCollider>();
            capsule->SetDirection(0);
            capsule->SetHeight(6.0f);
            capsule->SetRadius(0.2f);
            return capsule;
        };
    };
    const auto turnedBox = [](Vector3 at) {
        return [=](PhysicsScene& scene) {
            BoxCollider* box = scene.Box("visitor", at, {1, 1, 1});
            box->transform()->SetEulerAngles({0, 45, 0});
            return box;
        };
    };
    // A sphere off its body's centre of mass: Bullet holds it in a compound shape.
    const auto sphereOffItsBody = [](Vector3 at) {
        return [=](PhysicsScene& scene) {
            const Vector3 lift{0, 1, 0};
            auto* sphere = scene.Place("visitor", at - lift)->AddComponent<SphereCollider>();
            sphere->SetRadius(0.5f);
            sphere->SetCenter(lift);
            sphere->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
            return sphere;
        };
    };
    const std::vector<BoxTouchCase> cases = {
        {"sphere deep inside", 0, sphere({0.1f, 0, 0}, 0.5f), true},
        // Within a millimetre of the face the closed form is unsure and Bullet decides.
        {"sphere just into a face", 0, sphere({1.4995f, 0, 0}, 0.5f), true},
        {"sphere on a body just into a face", 0, sphereOffItsBody({1.4995f, 0, 0}), true},
        {"sphere on a body just off a face", 0, sphereOffItsBody({1.5005f, 0, 0}), false},
        {"sphere into a face", 0, sphere({1.45f, 0, 0}, 0.5f), true},
        {"sphere off a face", 0, sphere({1.6f, 0, 0}, 0.5f), false},
        {"sphere at a sharp corner's reach, past the rounded one", 0,
         sphere({1.28f, 1.28f, 1.28f}, 0.5f), false},
        {"sphere into a corner", 0, sphere({1.2f, 1.2f, 1.2f}, 0.5f), true},
        {"sphere at a turned zone's edge", 45, sphere({1.6f, 0, 0}, 0.5f), true},
        {"sphere off a turned zone's edge", 45, sphere({2.0f, 0, 0}, 0.5f), false},
        {"capsule through the zone, ends outside", 0, capsuleAlongX({0, 1.1f, 0}), true},
        {"capsule over the zone", 0, capsuleAlongX({0, 1.3f, 0}), false},
        {"turned box's edge into a face", 0, turnedBox({1.6f, 0, 0}), true},
        {"turned box's edge off a face", 0, turnedBox({1.8f, 0, 0}), false},
        {"turned box over an edge of a turned zone", 45, turnedBox({1.8f, 0, 0}), true},
    };
    for (const BoxTouchCase& c : cases) {
        SCOPED_TRACE(c.label);
        PhysicsScene scene;
        Journal seen;
        BoxCollider* zone = scene.Box("zone", Vector3::zero, {2, 2, 2});
        zone->transform()->SetEulerAngles({0, c.zoneYaw, 0});
        zone->SetTrigger(true);
        zone->gameObject()->AddComponent<TriggerJournal>(seen);
        c.visitor(scene);
        scene.StepFixed();
        EXPECT_EQ(seen, c.touches ? Journal{"zone enter visitor"} : Journal{});
    }
}

TEST_F(TriggerTest, CharacterControllersSetOffTriggers) {
    GameObject* player = Place("player", kOutside);
    auto* controller = player->AddComponent<CharacterController>();
    controller->SetStepOffset(0.0f);
    EXPECT_THAT(Frame(), IsEmpty());
    controller->Move({-5, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("zone enter player"));
}

}  // namespace
}  // namespace engine::test

/*
 * Builds object trees in a World from a parsed template or from a live object, and checks that
 * each copy stands on its own. The turret template holds references between its own parts, an
 * inactive branch, a disabled component and a probe that notes when it wakes. Turret parses it,
 * Find collects the parts of one copy, and the two Expect helpers check wiring and values. The
 * remaining tests cover pose, the hook before activation, clones of live objects and the reporting
 * of refused values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Instantiate.h"

namespace scenefile_test {
namespace {

// Ids are local to the template, and a reference may name an object or a component. The field's
// type decides what it gets: "root" becomes a Transform in aim but a Health in spares and owner.
// Barrel is inactive, so Gun below it does not count as active; Holster's object is active, so its
// WakeProbe does wake.
constexpr const char* kTurret = R"({"objects":[{
  "id":"root","name":"Turret","layer":3,"tag":"Enemy","transform":{"position":{"x":1}},
  "components":[{"type":"Health","id":"hp","fields":{"hp":50}}],
  "children":[
    {"id":"barrel","name":"Barrel","active":false,"children":[
      {"name":"Gun","components":[{"type":"Gun","id":"gun","fields":{"damage":7,
        "target":{"ref":"hp"},"muzzle":{"ref":"barrel"},"aim":{"ref":"root"},
        "spares":[{"ref":"root"},null]}}]}]},
    {"name":"Holster","components":[
      {"type":"Holster","enabled":false,"fields":{"weapon":{"ref":"gun"},"owner":{"ref":"root"}}},
      {"type":"WakeProbe"}]}
  ]}]})";

// Uses EXPECT rather than ASSERT because ASSERT needs a function returning void. No asset resolver
// is given, as the template names no other asset.
std::shared_ptr<const Template> Turret() {
    auto parsed = ParseTemplate(kTurret, "Turret.json", {&TestTypes(), nullptr});
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// Plain pointers into one copy; the World owns the objects, so a Parts must not be used after its
// World is gone.
struct Parts {
    GameObject* root;
    Health* health;
    GameObject* barrel;
    Gun* gun;
    Holster* holster;
    WakeProbe* probe;
};

// Looks the parts up by name path relative to the root, so the root's own name, which differs
// between copies, does not matter. Inactive objects are found too.
Parts Find(GameObject* root) {
    Transform* barrel = root->transform()->Find("Barrel");
    Transform* gun = root->transform()->Find("Barrel/Gun");
    Transform* holster = root->transform()->Find("Holster");
    EXPECT_TRUE(barrel && gun && holster);
    return {root,
            root->GetComponent<Health>(),
            barrel->gameObject(),
            gun->gameObject()->GetComponent<Gun>(),
            holster->gameObject()->GetComponent<Holster>(),
            holster->gameObject()->GetComponent<WakeProbe>()};
}

// Every reference of a copy points at that copy's own parts.
void ExpectWiredInside(const Parts& p) {
    ASSERT_TRUE(p.health && p.gun && p.holster);
    EXPECT_EQ(p.gun->target.Get(), p.health);
    EXPECT_EQ(p.gun->muzzle.Get(), p.barrel);
    EXPECT_EQ(p.gun->aim.Get(), p.root->transform());
    ASSERT_EQ(p.gun->spares.size(), 2u);
    EXPECT_EQ(p.gun->spares[0].Get(), p.health) << "an object id gives its first such component";
    EXPECT_EQ(p.holster->weapon.Get(), static_cast<IWeapon*>(p.gun)) << "interface-typed field";
    EXPECT_EQ(p.holster->owner.Get(), p.health);
}

// Holds for fresh copies of the template; the live clone test changes some of these values in its
// source first and checks them itself.
void ExpectTemplateValues(const Parts& p) {
    EXPECT_EQ(p.root->Layer(), 3);
    EXPECT_EQ(p.root->Tag(), "Enemy");
    EXPECT_EQ(p.health->hp, 50);
    EXPECT_EQ(p.gun->damage, 7);
    EXPECT_FALSE(p.gun->spares[1]) << "null reads as an empty handle";
    EXPECT_FALSE(p.barrel->ActiveSelf()) << "the template's active flags are kept";
    EXPECT_TRUE(p.gun->gameObject()->ActiveSelf());
    EXPECT_FALSE(p.gun->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(p.holster->Enabled());
    EXPECT_EQ(p.barrel->Name(), "Barrel") << "only the root is renamed";
}

TEST(Instantiate, TemplateCopiesAreSeparateAndWiredInside) {
    World world;
    const auto turret = Turret();
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});

    const Parts first = Find(Instantiate(world, *turret, {.parent = parent->transform()}));
    const Parts second = Find(Instantiate(world, *turret));
    EXPECT_EQ(first.root->Name(), "Turret(Clone)");
    EXPECT_EQ(second.root->Name(), "Turret(Clone)");
    EXPECT_EQ(first.root->transform()->Parent(), parent->transform());
    // The template's local x of 1 under a parent at 10 gives 11.
    EXPECT_FLOAT_EQ(first.root->transform()->Position().x, 11.0f) << "template pose is local";
    for (const Parts& copy : {first, second}) {
        ExpectWiredInside(copy);
        ExpectTemplateValues(copy);
    }
    // A write to one copy must not reach the other or the template's data.
    first.gun->damage = 99;
    EXPECT_EQ(second.gun->damage, 7);
    EXPECT_NE(first.health, second.health);
}

TEST(Instantiate, WorldPoseOverridesTheTemplateRootPose) {
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The position given is in world space: x ends at 0, neither the 10 of the parent nor the 11
    // that the template's own pose would give.
    GameObject* root = Instantiate(world, *Turret(),
                                   {.parent = parent->transform(), .position = Vector3{0, 2, 0}});
    EXPECT_FLOAT_EQ(root->transform()->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(root->transform()->Position().y, 2.0f);
}

TEST(Instantiate, WholeTreeIsInjectedBeforeAnythingWakes) {
    World world;
    int hookCalls = 0;
    // The hook runs once per call, with the root of the finished but still sleeping tree. What it
    // sets is therefore visible in Awake, which the probe confirms through injectedAtAwake.
    GameObject* root =
        Instantiate(world, *Turret(), {.beforeActivation = [&](GameObject& r) {
                        ++hookCalls;
                        // The argument true includes inactive objects in the search.
                        for (WakeProbe* probe : r.GetComponentsInChildren<WakeProbe>(true)) {
                            EXPECT_EQ(probe->awakeCalls, 0);
                            probe->injected = true;
                        }
                    }});
    const Parts parts = Find(root);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(parts.probe->awakeCalls, 1);
    EXPECT_TRUE(parts.probe->injectedAtAwake);
}

TEST(Instantiate, LiveCloneRemapsInsideReferencesAndKeepsOutsideOnes) {
    World world;
    GameObject* original = Instantiate(world, *Turret());
    Parts source = Find(original);
    GameObject* outsider = world.CreateGameObject("Outsider");
    Health* outsideHealth = outsider->AddComponent<Health>();
    // Points out of the tree being cloned. Such a reference has no counterpart in the copy and so
    // must keep its target, while those inside move to the copy's own parts.
    source.gun->spares[1] = outsideHealth;
    source.gun->damage = 0;  // differs from the constructor's 1: a clone copies it exactly
    source.holster->SetEnabled(true);

    // Cloning a live object has no template to go by, so the registry is passed in to describe the
    // component types.
    const Parts clone = Find(Instantiate(*original, {.types = &TestTypes()}));
    EXPECT_EQ(clone.root->Name(), "Turret(Clone)(Clone)");
    ExpectWiredInside(
        {clone.root, clone.health, clone.barrel, clone.gun, clone.holster, clone.probe});
    EXPECT_EQ(clone.gun->spares[1].Get(), outsideHealth);
    EXPECT_EQ(clone.gun->damage, 0);
    EXPECT_TRUE(clone.holster->Enabled());
    EXPECT_FALSE(clone.barrel->ActiveSelf());
    EXPECT_NE(clone.gun, source.gun);
}

TEST(Instantiate, LiveCloneWithAnUnregisteredComponentCreatesNothing) {
    class Unlisted : public Component {};
    World world;
    GameObject* original = world.CreateGameObject("Original");
    // The unregistered component sits on the child, not on the root, so the refusal has to cover
    // the whole tree. The unchanged object count shows that no half-built copy stays behind.
    world.CreateGameObject("Child", *original->transform())->AddComponent<Unlisted>();
    const std::size_t before = world.ObjectCount();
    LogCapture log;
    EXPECT_EQ(Instantiate(*original, {.types = &TestTypes()}), nullptr);
    EXPECT_EQ(world.ObjectCount(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Original/Child: component type"));
    EXPECT_TRUE(log.Contains("is not registered"));
}

struct Slot {
    int count = 1;
    // Values below 0 are refused and the field keeps its default, here 1.
    static void Describe(Schema<Slot>& s) { s.Field("count", &Slot::count).AtLeast(0); }
};

// Puts described structs in a list, so that a refused value lies below the component's top level
// and its path needs an index, as in slots[1].count.
class Shelf : public Component {
public:
    std::vector<Slot> slots;
    static void Describe(Schema<Shelf>& s) { s.Field("slots", &Shelf::slots); }
};

// Neither the parse's check of the fields nor the later copies report a refused value again.
TEST(Instantiate, ARefusedFieldValueIsReportedOnceForAllCopiesOfItsTemplate) {
    TypeRegistry types;
    types.Register<Health>("Health");
    types.Register<Shelf>("Shelf");
    // Captures from before the parse, so lines from parsing and from all three copies end up in
    // one log.
    LogCapture log;
    World world;
    const auto parsed = ParseTemplate(
        R"({"objects":[{"name":"Crate","children":[{"name":"Lid","components":[
          {"type":"Health","fields":{"hp":-40}},
          {"type":"Shelf","fields":{"slots":[{"count":2},{"count":-6}]}}]}]}]})",
        "templates/Crate.json", {&types, nullptr});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;

    // Each copy falls back to the defaults, 100 for hp and 1 for the second count, though just the
    // first report is logged.
    for (int copy = 0; copy < 3; ++copy) {
        GameObject* crate = Instantiate(world, *parsed.value, {.types = &types});
        ASSERT_NE(crate, nullptr) << "a refused value does not stop the copy";
        GameObject* lid = crate->transform()->Find("Lid")->gameObject();
        EXPECT_EQ(lid->GetComponent<Health>()->hp, 100);
        ASSERT_EQ(lid->GetComponent<Shelf>()->slots.size(), 2u);
        EXPECT_EQ(lid->GetComponent<Shelf>()->slots[1].count, 1);
    }
    std::vector<std::string> lines;
    for (const LogEntry& entry : log.Entries()) {
        lines.push_back(entry.message);
    }
    // Comparing the full list proves there are exactly two lines, one per refused value, and fixes
    // their order and wording.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "templates/Crate.json: Crate/Lid: component \"Health\": hp: -40 refused "
                         "(below 0), using 100",
                         "templates/Crate.json: Crate/Lid: component \"Shelf\": slots[1].count: -6 "
                         "refused (below 0), using 1"}));
}

}  // namespace
}  // namespace scenefile_test

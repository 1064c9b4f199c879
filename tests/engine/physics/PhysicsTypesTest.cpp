/*
 * Checks that the physics components can be filled from the JSON of a scene file through the type
 * registry. Each test registers the physics types in its own registry, and most then place a
 * component and pass it with a JSON text to one helper, which finds the entry by name and lets its
 * schema write the fields. The results are read back through the component's own getters, so a
 * field that is parsed but never applied fails the test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/schema/JsonValue.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class PhysicsTypesTest : public PhysicsFixture {
protected:
    PhysicsTypesTest() { RegisterPhysicsTypes(types); }

    // Reads a scene file's field set into a fresh component of the named type on `object`.
    template <typename T>
    bool Read(const std::string& typeName, const std::string& fields, T& component) {
        const TypeEntry* entry = types.Find(typeName);
        EXPECT_NE(entry, nullptr) << typeName;
        // EXPECT_NE records the failure but does not leave the function, so this return keeps the
        // null entry from being used below.
        if (entry == nullptr) {
            return false;
        }
        EXPECT_EQ(entry->type, std::type_index(typeid(T)));
        const JsonParseResult parsed = ParseJson(fields);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        ReadContext context;
        return entry->schema().ReadObject(parsed.value, entry->fromComponent(&component), context);
    }

    TypeRegistry types;
};

TEST_F(PhysicsTypesTest, SceneFilesSetTheControllersShapeThroughItsSetters) {
    // The object stands at the origin, so a centre at y = 1 and a height of 1.8 put the capsule's
    // top at 1 + 0.9 = 1.9, the value the bounds are checked against.
    auto* controller = Place("Player", Vector3::zero, 8)->AddComponent<CharacterController>();
    ASSERT_TRUE(Read("CharacterController",
                     R"({"center": {"x": 0, "y": 1, "z": 0}, "radius": 0.4, "height": 1.8,
                         "skinWidth": 0.05, "stepOffset": 0.25})",
                     *controller));
    EXPECT_EQ(controller->Center(), Vector3(0.0F, 1.0F, 0.0F));
    EXPECT_FLOAT_EQ(controller->Radius(), 0.4F);
    EXPECT_FLOAT_EQ(controller->Height(), 1.8F);
    EXPECT_FLOAT_EQ(controller->SkinWidth(), 0.05F);
    EXPECT_FLOAT_EQ(controller->StepOffset(), 0.25F);
    // The shape counts in queries: the capsule now reaches 1.8 up.
    EXPECT_NEAR(controller->WorldBounds().Max().y, 1.9F, 1e-4F);
}

TEST_F(PhysicsTypesTest, EachComponentTakesItsFields) {
    auto* box = Place("Crate", Vector3::zero)->AddComponent<BoxCollider>();
    ASSERT_TRUE(
        Read("BoxCollider", R"({"isTrigger": true, "size": {"x": 2, "y": 3, "z": 4}})", *box));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), Vector3(2.0F, 3.0F, 4.0F));

    auto* sphere = Place("Ball", Vector3::zero)->AddComponent<SphereCollider>();
    ASSERT_TRUE(Read("SphereCollider", R"({"radius": 1.5})", *sphere));
    EXPECT_FLOAT_EQ(sphere->Radius(), 1.5F);

    // Direction 0 lays the capsule along x; the value is an axis index.
    auto* capsule = Place("Pole", Vector3::zero)->AddComponent<CapsuleCollider>();
    ASSERT_TRUE(
        Read("CapsuleCollider", R"({"radius": 0.2, "height": 3, "direction": 0})", *capsule));
    EXPECT_EQ(capsule->Direction(), 0);
    EXPECT_FLOAT_EQ(capsule->Height(), 3.0F);

    auto* body = Place("Barrel", Vector3::zero)->AddComponent<Rigidbody>();
    ASSERT_TRUE(
        Read("Rigidbody", R"({"mass": 4, "isKinematic": true, "useGravity": false})", *body));
    EXPECT_FLOAT_EQ(body->Mass(), 4.0F);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
}

TEST_F(PhysicsTypesTest, EveryShapeFitsAReferenceTypedAsACollider) {
    auto* box = Place("Crate", Vector3::zero)->AddComponent<BoxCollider>();
    auto* sphere = Place("Ball", Vector3::zero)->AddComponent<SphereCollider>();
    auto* capsule = Place("Pole", Vector3::zero)->AddComponent<CapsuleCollider>();
    for (Collider* shape : std::initializer_list<Collider*>{box, sphere, capsule}) {
        // typeid on the dereferenced base pointer gives the run-time type, so each shape is looked
        // up under its own entry although the loop sees only a Collider.
        const TypeEntry* entry = types.Find(typeid(*shape));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->schema().IsA(typeid(Collider))) << entry->name;
        // The cast hands back an untyped pointer, so it must be exactly the address of the
        // Collider part; any other address would break whoever reads it as a Collider.
        EXPECT_EQ(entry->schema().CastTo(entry->fromComponent(shape), typeid(Collider)),
                  static_cast<void*>(shape))
            << entry->name;
    }
}

TEST_F(PhysicsTypesTest, ABadValueIsRefusedAsFromCodeNamingTheObject) {
    auto* controller = Place("Player", Vector3::zero)->AddComponent<CharacterController>();
    // The capture must exist before the read, which is what logs the error.
    LogCapture log;
    Read("CharacterController", R"({"radius": -1})", *controller);
    // The radius is still the one the controller had before the read: the refused value neither
    // replaces it nor is clamped into it.
    EXPECT_FLOAT_EQ(controller->Radius(), 0.5F);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player"));
}

}  // namespace
}  // namespace engine::test

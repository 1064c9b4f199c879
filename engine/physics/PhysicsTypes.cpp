/*
 * Binds the physics components' named fields to their getters and setters, and registers the
 * component types by name. The box, sphere and capsule share one helper for what they have in
 * common, then add their own fields. Each field has its own setter, so a component passes through
 * partly loaded shapes, and each accepted shape field asks for its own rebuild.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/schema/ValueTypeSchemas.h"

namespace engine {

namespace {

// Each shape is a Collider for references typed by the base, as in code.
template <typename T>
void DescribeCollider(Schema<T>& s) {
    // The template keyword is needed because the type of s depends on T; without it the < would be
    // read as less-than.
    s.template Implements<Collider>();
    // Both accessors belong to the base class, so the pair serves any T derived from Collider.
    s.Computed("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
}

}  // namespace

void Describe(Schema<BoxCollider>& s) {
    DescribeCollider(s);
    s.Computed("center", &BoxCollider::Center, &BoxCollider::SetCenter);
    s.Computed("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void Describe(Schema<SphereCollider>& s) {
    DescribeCollider(s);
    s.Computed("center", &SphereCollider::Center, &SphereCollider::SetCenter);
    s.Computed("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void Describe(Schema<CapsuleCollider>& s) {
    DescribeCollider(s);
    s.Computed("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter);
    s.Computed("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    s.Computed("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    // The axis travels as a plain number; 3 would be refused and the capsule would keep the axis
    // it had.
    s.Computed("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

// DescribeCollider is not used here, so the controller exposes no isTrigger field and is not
// declared as a Collider for base-typed references.
void Describe(Schema<CharacterController>& s) {
    s.Computed("center", &CharacterController::Center, &CharacterController::SetCenter);
    s.Computed("radius", &CharacterController::Radius, &CharacterController::SetRadius);
    s.Computed("height", &CharacterController::Height, &CharacterController::SetHeight);
    s.Computed("skinWidth", &CharacterController::SkinWidth, &CharacterController::SetSkinWidth);
    s.Computed("stepOffset", &CharacterController::StepOffset, &CharacterController::SetStepOffset);
}

void Describe(Schema<Rigidbody>& s) {
    s.Computed("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    s.Computed("drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
    s.Computed("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
    s.Computed("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
    s.Computed("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
    s.Computed("freezeRotation", &Rigidbody::FreezesRotation, &Rigidbody::SetFreezeRotation);
    s.Computed("centerOfMass", &Rigidbody::CenterOfMass, &Rigidbody::SetCenterOfMass);
}

// These strings are the names scene files use, so renaming a class leaves existing files readable,
// but changing a string does not.
void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Register<BoxCollider>("BoxCollider");
    types.Register<SphereCollider>("SphereCollider");
    types.Register<CapsuleCollider>("CapsuleCollider");
    types.Register<CharacterController>("CharacterController");
    types.Register<Rigidbody>("Rigidbody");
}

}  // namespace engine

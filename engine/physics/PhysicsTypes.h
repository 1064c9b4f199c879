#pragma once

#include "engine/schema/TypeRegistry.h"

namespace engine {

class BoxCollider;
class CapsuleCollider;
class CharacterController;
class Rigidbody;
class SphereCollider;

// The fields scene files and templates may set on the physics components. The components keep
// their settings behind setters, so each field reads and writes through them and a bad value
// is refused (logged) as it would be from code.
void Describe(Schema<BoxCollider>& s);
void Describe(Schema<SphereCollider>& s);
void Describe(Schema<CapsuleCollider>& s);
void Describe(Schema<CharacterController>& s);
void Describe(Schema<Rigidbody>& s);

// The colliders, the character controller and the rigid body, for scene files.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine

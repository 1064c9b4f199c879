/*
 * Gives physics tests a scene world with a physics world on top, helpers that place shapes through
 * one common path, and stepping in fixed slices. A test can derive from the gtest fixture, or make
 * the plain scene itself when it needs several fresh ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine::test {

// A scene World with its physics world and helpers that place primitive colliders.
struct PhysicsScene {
    BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                     int layer = 0) {
        GameObject* object = Place(name, position, layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius,
                           int layer = 0) {
        GameObject* object = Place(name, position, layer);
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

    GameObject* Place(const std::string& name, const Vector3& position, int layer = 0) {
        GameObject* object = world.CreateGameObject(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        return object;
    }

    void StepFixed(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            physics.Step(kFixedStep);
        }
    }

    static constexpr float kFixedStep = 0.02f;

    World world;
    // Declared after the world it is built from: members are destroyed in reverse order, so the
    // scene world outlives it.
    PhysicsWorld physics{world};
};

class PhysicsFixture : public ::testing::Test, public PhysicsScene {
protected:
    // Time is reached through static calls, so what one test left there would carry over to the
    // next.
    PhysicsFixture() { Time::ResetForTests(); }
    ~PhysicsFixture() override { Time::ResetForTests(); }
};

}  // namespace engine::test

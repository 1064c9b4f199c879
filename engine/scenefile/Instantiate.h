#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"

namespace engine {

struct InstantiateOptions {
    Transform* parent = nullptr;  // null: a root object of `scene`
    Scene* scene = nullptr;       // null: the world's active scene
    // The new root's world pose; without them it takes the template root's local pose
    // (relative to the parent, if any).
    std::optional<Vector3> position{};
    std::optional<Quaternion> rotation{};
    // Runs once the whole copy exists with every field set and before anything in it wakes
    // (Awake, OnEnable): injection goes here. Objects wake when it returns.
    std::function<void(GameObject& root)> beforeActivation{};
    // Component types of a live object being cloned; null: TypeRegistry::Global().
    const TypeRegistry* types = nullptr;
};

// A deep copy of a one-root template, named after its root plus "(Clone)", with the
// template's active and enabled flags, and references between its objects and components
// pointing inside the copy. Returns null (logged) when the template has no single root.
GameObject* Instantiate(World& world, const Template& source,
                        const InstantiateOptions& options = {});

// The same for a live object: its tree is copied through its components' schemas. References
// to objects outside the tree keep pointing at them. Returns null (logged), creating nothing,
// when a component's type is not registered.
GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options = {});

struct SceneBuildResult {
    std::vector<GameObject*> roots;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Builds a scene file's root objects into a scene, all injected (beforeActivation) before any
// wakes. Unloading the scene (World::UnloadScene) destroys them again.
SceneBuildResult BuildScene(World& world, Scene& scene, const Template& file,
                            const std::function<void(Scene&)>& beforeActivation = {});

struct SceneLoadResult {
    Scene* scene = nullptr;
    std::vector<GameObject*> roots;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Parses and checks the whole file, then creates a scene of that name holding its objects. A
// bad file (malformed, an unknown component type or field, a dangling reference) creates no
// scene and no object, and the error names the file, the object path and the problem.
SceneLoadResult LoadSceneFile(World& world, std::string sceneName, std::string_view text,
                              std::string fileName, const SceneFileEnvironment& environment = {},
                              const std::function<void(Scene&)>& beforeActivation = {});

}  // namespace engine

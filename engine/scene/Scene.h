#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// A loaded set of root objects. Scenes are owned by the World and stay valid (reading
// IsLoaded() false) after they are unloaded, so holders never dangle.
class Scene {
public:
    Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    World& GetWorld() const { return *world_; }
    // Root objects in sibling order.
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class Transform;

    World* world_;
    std::string name_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine

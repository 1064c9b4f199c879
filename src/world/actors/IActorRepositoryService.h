#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Scene objects of actors by their identifier text, as their `UniqueId` registers them.
class IActorRepositoryService {
public:
    virtual ~IActorRepositoryService() = default;
    // A second object under a live identifier is refused, logged; the first stays.
    virtual void Register(const std::string& id, engine::GameObject& object) = 0;
    // Only when the identifier still names this object; logged when it names nothing.
    virtual void Unregister(const std::string& id, const engine::GameObject& object) = 0;
    // Null, logged, when nothing alive is registered under the identifier.
    virtual engine::GameObject* Get(const std::string& id) = 0;
};

}  // namespace game

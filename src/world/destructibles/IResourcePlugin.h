#pragma once

namespace game {

class ResourceBehaviour;

// Optional behaviour on a resource's object, initialised by the resource each time it
// initialises.
class IResourcePlugin {
public:
    virtual ~IResourcePlugin() = default;
    virtual void Init(ResourceBehaviour& targetResource) = 0;
};

}  // namespace game

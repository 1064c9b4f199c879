#pragma once

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

struct ResourceDropStage;

// A regular or final barrel of a nest level: the stages of loot it drops when broken.
class IZombieNestBarrel {
public:
    virtual ~IZombieNestBarrel() = default;
    virtual const std::string& Guid() const = 0;
    // The barrel object's name, for logs.
    virtual std::string Name() const = 0;
    virtual void SetActive(bool state) = 0;
    // Active and enabled; false for one found destroyed in the saved run.
    virtual bool InPlay() const = 0;
    virtual std::vector<ResourceDropStage>& ResourceDropStages() = 0;
    virtual const std::vector<ResourceDropStage>& ResourceDropStages() const = 0;
    // Where the guidance points the player.
    virtual engine::Transform& BarrelTransform() const = 0;
};

}  // namespace game

#pragma once

namespace engine {
class Transform;
struct Vector3;
}  // namespace engine

namespace game {

// The scene's NPC encounters still waiting, for the run's show-nearest button.
class INpcEncounterRegistryService {
public:
    virtual ~INpcEncounterRegistryService() = default;
    virtual bool HasAnyNpcEncounter() const = 0;
    // The nearest by straight-line distance, destroyed ones skipped; none without any.
    virtual engine::Transform* GetClosestNpcTo(const engine::Vector3& position) = 0;
};

}  // namespace game

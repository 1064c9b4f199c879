#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"

namespace test_support {

// A nest run as its scene services answer: the entry, the mutagen credited, the next barrel
// and the revive points are the test's; the closest revive point is searched as the registry
// does.
class FakeNestRun : public game::IZombieNestsGameplayFacade,
                    public game::IZombieNestsGameplayProgress,
                    public game::IZombieNestBarrelsQueries,
                    public game::IZombieNestRevivePointsQueries {
public:
    engine::Vector3 PlayerSpawnPosition() const override { return entry; }
    game::IZombieNestsGameplayProgress& GameplayProgress() override { return *this; }
    game::IZombieNestBarrelsQueries& BarrelsRegistry() override { return *this; }
    game::IZombieNestRevivePointsQueries& RevivePointsRegistry() override { return *this; }
    void AccumulateMutagen(int amount) override { mutagen += amount; }
    int GetCollectedMutagen() override { return mutagen; }
    const engine::Transform* GetBarrelWithLowestCoordinateZ() const override { return barrel; }
    const engine::Transform* GetClosestRevivePoint(const engine::Vector3& to) const override {
        const engine::Transform* closest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const engine::Transform* point : revivePoints) {
            const float distance = engine::Vector3::Distance(point->Position(), to);
            if (distance < best) {
                best = distance;
                closest = point;
            }
        }
        return closest;
    }

    engine::Vector3 entry{0.0F, 1.0F, 0.0F};
    int mutagen = 0;
    const engine::Transform* barrel = nullptr;
    std::vector<const engine::Transform*> revivePoints;
};

}  // namespace test_support

/*
 * Checks that a nest's cap filters a point's kinds after the unlock rules have done so, and that a
 * mask it empties ends in the walker fallback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/enemies/EnemySpawner2.h"
#include "config/balance/EnemyType.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/nests/IZombieNestsEnemyTracker.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test::nest_cap {

// A nest's cap that is full: it records the set it is asked about and empties it.
class FullNestCap final : public IZombieNestsEnemyTracker {
public:
    void FilterAvailableEnemies(EnemyType& enemyType) override {
        // Recorded before the mask is cleared, so the list shows what arrived and not what was
        // left.
        asked.push_back(enemyType);
        enemyType = EnemyType{};
    }
    std::vector<EnemyType> asked;
};

class NestCapSpawning : public ActorRig {
protected:
    NestCapSpawning()
        : ActorRig([this](engine::DiContainer& c) {
              c.Bind<IZombieNestsEnemyTracker>().FromInstance(cap);
          }) {}

    FullNestCap cap;
};

TEST_F(NestCapSpawning, AFullNestCapSeesTheUnlockedKindsAndTurnsThePointToAWalker) {
    Enemies();  // its unlocks hear the scene change below
    // The unlock rules use the scene name when the event arrives, so it is set first.
    scenes.sceneName = "CampHub";
    scenes.finished.Raise();
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Point A");
    EnemySpawner2* spawner = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        spawner = object->AddComponent<EnemySpawner2>();
        spawner->allowedEnemies = static_cast<EnemyType>(static_cast<int>(EnemyType::Walker) |
                                                         static_cast<int>(EnemyType::Spitter));
        container.Instantiator().InjectGameObject(*object);
    }
    actors.emplace_back(object);

    // This walker is the fallback, not the allowed one: the unlock filter removes the spitter, the
    // cap then clears the walker bit, and the empty mask turns back into a walker.
    EXPECT_EQ(spawner->AvailableEnemies(), EnemyType::Walker);
    // A single entry also shows that one call to AvailableEnemies asks the cap once.
    EXPECT_EQ(cap.asked, (std::vector<EnemyType>{EnemyType::Walker})) << "the spitter is locked";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Allowed enemies list for Point A is empty, spawning Walker"));
}

}  // namespace game::actor_test::nest_cap

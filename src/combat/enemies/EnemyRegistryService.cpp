/*
 * Keeps a list of refs to enemies and answers questions by walking it. A destroyed enemy's entry
 * can linger, reading empty, until the next Unregister or Clear, so the queries here pass over
 * such entries. Register and Unregister change the list first and raise their event afterwards, so
 * a listener already sees the new state.
 */
#include "combat/enemies/EnemyRegistryService.h"

#include <algorithm>
#include <limits>

#include "combat/actors/ActorEnemy.h"
#include "engine/scene/Transform.h"

namespace game {

bool EnemyRegistryService::IsAnyBossAlive() const {
    const std::vector<ActorEnemy*> bosses = GetBossEnemies();
    // GetBossEnemies has dropped the empty refs, so the pointers need no null check; with no
    // bosses the answer is false.
    return std::any_of(bosses.begin(), bosses.end(),
                       [](const ActorEnemy* boss) { return boss->Alive(); });
}

std::vector<ActorEnemy*> EnemyRegistryService::GetBossEnemies() const {
    std::vector<ActorEnemy*> bosses;
    for (const auto& entry : enemies_) {
        if (ActorEnemy* enemy = entry.Get(); enemy != nullptr && enemy->IsBoss()) {
            bosses.push_back(enemy);
        }
    }
    return bosses;
}

ActorEnemy* EnemyRegistryService::GetClosestEnemyTo(const engine::Vector3& position,
                                                    std::span<ActorEnemy* const> except) const {
    // The strict comparison keeps the earlier of two equals: at distances 5, 3 and 3 the second
    // entry wins. An excluded enemy leaves the best distance untouched, and null is returned when
    // nothing qualifies.
    float best = std::numeric_limits<float>::max();
    ActorEnemy* closest = nullptr;
    for (const auto& entry : enemies_) {
        ActorEnemy* enemy = entry.Get();
        if (enemy == nullptr) {
            continue;
        }
        const float distance = engine::Vector3::Distance(position, enemy->transform()->Position());
        if (distance < best && std::find(except.begin(), except.end(), enemy) == except.end()) {
            closest = enemy;
            best = distance;
        }
    }
    return closest;
}

int EnemyRegistryService::GetAliveEnemyCount() const {
    return static_cast<int>(std::count_if(enemies_.begin(), enemies_.end(), [](const auto& entry) {
        const ActorEnemy* enemy = entry.Get();
        return enemy != nullptr && enemy->Alive();
    }));
}

void EnemyRegistryService::Register(ActorEnemy& enemy) {
    const engine::Ref<ActorEnemy> ref(&enemy);
    if (std::find(enemies_.begin(), enemies_.end(), ref) != enemies_.end()) {
        return;
    }
    enemies_.push_back(ref);
    registered_.Raise(enemy);
}

// An enemy unregisters as its object is destroyed, when refs to it already read empty: the
// entries that went empty leave with it.
void EnemyRegistryService::Unregister(ActorEnemy& enemy) {
    std::erase_if(enemies_, [&enemy](const engine::Ref<ActorEnemy>& entry) {
        const ActorEnemy* listed = entry.Get();
        return listed == nullptr || listed == &enemy;
    });
    unregistered_.Raise(enemy);
}

// Alive() is asked of the ref here, not of the enemy as in GetAliveEnemyCount.
bool EnemyRegistryService::HasAnyEnemy() const {
    return std::any_of(enemies_.begin(), enemies_.end(),
                       [](const engine::Ref<ActorEnemy>& entry) { return entry.Alive(); });
}

}  // namespace game

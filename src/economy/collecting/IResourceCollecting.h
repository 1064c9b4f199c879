#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"

namespace game {

// Grants collected resources: with the HUD's flight where there is one, or at once.
class IResourceCollecting {
public:
    virtual ~IResourceCollecting() = default;
    // Grants the amount with the source on arrival of its flight from `from` over `duration`,
    // then runs `onCollected` (may be empty).
    virtual void CollectWithUi(const std::string& key, int amount, const engine::Vector3& from,
                               std::string_view source, float targetScale, float duration,
                               std::function<void()> onCollected, ResourceCollectMethod method) = 0;
    // Grants the amount with the source now.
    virtual void ImmediateCollect(const std::string& key, int amount, std::string_view source,
                                  ResourceCollectMethod method) = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"

namespace game {

// The one place that grants a picked-up resource: into the inventory when its HUD icon lands
// (at once without a HUD), or into the running nest's mutagen a second of real time later.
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
    // Makes every credit still flying or waiting now.
    virtual void ForceCollect() = 0;
};

}  // namespace game

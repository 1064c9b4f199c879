#pragma once

#include "economy/collecting/IResourceCollecting.h"
#include "engine/di/Declarations.h"

namespace game {

class IInventory;

// The scene's resource collector. Until the HUD flies collected icons, a collection with the
// interface grants at once and then calls back, as one without an interface does.
class ResourceCollecting final : public IResourceCollecting {
public:
    using Deps = engine::Deps<IInventory>;
    using Contracts = engine::Contracts<IResourceCollecting>;

    explicit ResourceCollecting(IInventory& inventory) : inventory_(inventory) {}

    void CollectWithUi(const std::string& key, int amount, const engine::Vector3& from,
                       std::string_view source, float targetScale, float duration,
                       std::function<void()> onCollected, ResourceCollectMethod method) override;
    void ImmediateCollect(const std::string& key, int amount, std::string_view source,
                          ResourceCollectMethod method) override;

private:
    IInventory& inventory_;
};

}  // namespace game

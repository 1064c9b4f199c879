#pragma once

#include <vector>

#include "combat/projectiles/HitInfo.h"
#include "combat/projectiles/IImpactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The impact handlers of a projectile's object, in their order there, collected once.
class ImpactHandlers {
public:
    void Collect(const engine::GameObject& object);
    // Every handler whose part still exists gets its own copy of the hit.
    void Run(const HitInfo& hitInfo) const;

private:
    struct Entry {
        engine::Ref<engine::Component> part;
        IImpactHandler* handler = nullptr;
    };
    std::vector<Entry> handlers_;
};

}  // namespace game

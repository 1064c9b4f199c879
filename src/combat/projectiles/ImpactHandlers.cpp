#include "combat/projectiles/ImpactHandlers.h"

#include "engine/scene/GameObject.h"

namespace game {

void ImpactHandlers::Collect(const engine::GameObject& object) {
    handlers_.clear();
    for (IImpactHandler* handler : object.GetComponents<IImpactHandler>()) {
        handlers_.push_back(
            {engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(handler)), handler});
    }
}

void ImpactHandlers::Run(const HitInfo& hitInfo) const {
    // A copy: a handler may pool the projectile, which changes nothing here, but a destroyed
    // part is skipped.
    const std::vector<Entry> handlers = handlers_;
    for (const Entry& entry : handlers) {
        if (entry.part.Get() != nullptr) {
            entry.handler->OnImpact(hitInfo);
        }
    }
}

}  // namespace game

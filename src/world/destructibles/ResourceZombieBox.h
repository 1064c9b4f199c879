#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/ICustomOnHitResource.h"

namespace game {

class FloatingInfo;
class IUIManager;

// A resource that only breaks once the player wears a combat weapon; until then each hit
// shows the can't-be-harvested hint, one at a time, and does no damage.
class ResourceZombieBox final : public engine::Component,
                                public engine::IInjectable,
                                public ICustomOnHitResource {
public:
    static void Describe(engine::Schema<ResourceZombieBox>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    bool CanHit() const override;
    bool TryOnHit(ResourceBehaviour& resourceBehaviour) override;

private:
    IUIManager* uiManager_ = nullptr;
    engine::Ref<FloatingInfo> floatingInfo_;
};

}  // namespace game

#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "world/triggers/SmallWidgetsTrigger.h"

namespace engine {
class RectTransform;
}

namespace game {

class IFeatureUnlocks;
class IInventory;
class ResourceConfig;

// The garage truck's area: without its resource it shows its own hint; with it, the way to the
// expeditions (the HUD's map button steps aside meanwhile) or, while they are locked, the
// broken bridge to fix.
class HubTruckAreaTrigger : public SmallWidgetsTrigger {
public:
    engine::AssetRef<ResourceConfig> getResourceToComplete;
    engine::Ref<engine::RectTransform> buttonVisualOriginRect;

    static void Describe(engine::Schema<HubTruckAreaTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IFeatureUnlocks& featureUnlockService);

protected:
    void ShowDialog() override;
    void CloseDialog() override;

private:
    bool ExpeditionsUnlocked() const;
    void ShowHudMapButton(bool shown) const;

    IInventory* inventoryService_ = nullptr;
    IFeatureUnlocks* featureUnlockService_ = nullptr;
};

}  // namespace game

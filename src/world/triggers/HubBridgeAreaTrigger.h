#pragma once

#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "world/triggers/SmallWidgetsTrigger.h"

namespace game {

class IFeatureUnlocks;
class IInventory;
class ResourceConfig;

// The broken bridge's area: its hint shows once per stay, to a player who holds its resource
// and has the expeditions unlocked.
class HubBridgeAreaTrigger : public SmallWidgetsTrigger {
public:
    engine::AssetRef<ResourceConfig> getResourceToComplete;

    static void Describe(engine::Schema<HubBridgeAreaTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IFeatureUnlocks& featureUnlockService);

    bool IsShowingButton() const { return isShowingButton_; }

protected:
    void ShowDialog() override;
    void CloseDialog() override;

private:
    IInventory* inventoryService_ = nullptr;
    IFeatureUnlocks* featureUnlockService_ = nullptr;
    bool isShowingButton_ = false;
};

}  // namespace game

#pragma once

#include "config/records/MapConfig.h"
#include "engine/core/Event.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "objectives/Objective.h"

namespace game {

class ISceneService;
class IZonesFacade;
class UIManagerProvider;

// Travel to a hub. Its map configuration names the hub; entering that hub completes it, current
// or not. A tap shows the hub on the expedition map, whose buttons point the player there while
// it runs.
class EnterHubObjective : public Objective {
public:
    engine::AssetRef<MapConfig> mapConfig;

    static void Describe(engine::Schema<EnterHubObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructEnterHub(ISceneService& sceneService, IZonesFacade& zonesFacade,
                           UIManagerProvider& uiManagerProvider);

    void OnObjectiveClicked() override;

private:
    void Entered(const MapConfig& entered);

    UIManagerProvider* uiManagerProvider_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game

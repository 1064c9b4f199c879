#pragma once

#include "engine/di/Injectable.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class INavigationService;

// Hands the scene's path-finding system to the navigation service when the scene is injected.
class HarvestSceneDataProvider : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::NavigationSystem> astarPath;

    static void Describe(engine::Schema<HarvestSceneDataProvider>& s) {
        s.Field("astarPath", &HarvestSceneDataProvider::astarPath);
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);
};

}  // namespace game

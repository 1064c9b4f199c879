#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/graphics/IGraphicsQualityService.h"

namespace game {

// On weak graphics hardware, swaps one heavy material for a cheaper one once the map has
// initialised. Materials are named in the scene file and compared by name. The headless
// renderer has no renderers or materials, so there is nothing to swap yet: only the checks
// and their log lines run.
class PoorCpuMaterialSwaper : public engine::Component, public engine::IInjectable {
public:
    // Material names; empty when not set.
    std::string materialToReplace;
    std::string replaceWithMaterial;

    static void Describe(engine::Schema<PoorCpuMaterialSwaper>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &PoorCpuMaterialSwaper::Construct);
    }
    void Construct(IMap& map, IGraphicsQualityService& graphicsQualityService);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwapMaterials();

    IMap* map_ = nullptr;
    IGraphicsQualityService* graphicsQualityService_ = nullptr;
    engine::ScopedSubscription mapInitialized_;
};

}  // namespace game

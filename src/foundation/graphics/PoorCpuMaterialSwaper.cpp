#include "foundation/graphics/PoorCpuMaterialSwaper.h"

#include "engine/core/Log.h"

namespace game {

void PoorCpuMaterialSwaper::Describe(engine::Schema<PoorCpuMaterialSwaper>& s) {
    s.Field("materialToReplace", &PoorCpuMaterialSwaper::materialToReplace);
    s.Field("replaceWithMaterial", &PoorCpuMaterialSwaper::replaceWithMaterial);
}

void PoorCpuMaterialSwaper::Construct(IMap& map, IGraphicsQualityService& graphicsQualityService) {
    map_ = &map;
    graphicsQualityService_ = &graphicsQualityService;
}

void PoorCpuMaterialSwaper::OnEnable() {
    if (map_ == nullptr) {
        engine::log::Error("PoorCpuMaterialSwaper: " + Name() + " was not injected");
        return;
    }
    mapInitialized_ =
        engine::ScopedSubscription(map_->OnMapInitialized(), [this] { SwapMaterials(); });
}

void PoorCpuMaterialSwaper::OnDisable() {
    mapInitialized_.Reset();
}

void PoorCpuMaterialSwaper::SwapMaterials() {
    if (!graphicsQualityService_->IsWeakCPU()) {
        return;
    }
    if (materialToReplace.empty()) {
        engine::log::Info("PoorCpuMaterialSwaper: Material to replace is null");
    }
    if (replaceWithMaterial.empty()) {
        engine::log::Info("PoorCpuMaterialSwaper: replace with material is null");
    }
    // The renderers of the loaded scenes would be visited here; the headless renderer has none.
}

}  // namespace game

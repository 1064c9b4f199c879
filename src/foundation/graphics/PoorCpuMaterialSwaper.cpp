/*
 * Subscribes to the map's initialised event while enabled; when it is raised, walks the world's
 * renderers and gives those with the matching material name one shared replacement. Construct has
 * to run before OnEnable, and the quality service has to be initialised before the map event,
 * because the weak-device flag is read at that moment.
 */
#include "foundation/graphics/PoorCpuMaterialSwaper.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

void PoorCpuMaterialSwaper::Describe(engine::Schema<PoorCpuMaterialSwaper>& s) {
    s.Field("materialToReplace", &PoorCpuMaterialSwaper::materialToReplace);
    s.Field("replaceWithMaterial", &PoorCpuMaterialSwaper::replaceWithMaterial);
    s.Field("replaceWithShader", &PoorCpuMaterialSwaper::replaceWithShader);
}

void PoorCpuMaterialSwaper::Construct(IMap& map, IGraphicsQualityService& graphicsQualityService) {
    map_ = &map;
    graphicsQualityService_ = &graphicsQualityService;
}

void PoorCpuMaterialSwaper::OnEnable() {
    // One check covers both pointers, since Construct sets them together. SwapMaterials relies on
    // it: it is reached only through the subscription made below.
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

std::shared_ptr<engine::Material> PoorCpuMaterialSwaper::Replacement() {
    // Only a success is kept. If a name is missing or the shader is not registered, the next call
    // tries again and logs again.
    if (!replacement_ && !replaceWithMaterial.empty()) {
        if (auto shader = engine::Shader::Find(replaceWithShader)) {
            replacement_ = std::make_shared<engine::Material>(replaceWithMaterial, shader);
        }
    }
    if (!replacement_) {
        engine::log::Info("PoorCpuMaterialSwaper: replace with material is null");
    }
    return replacement_;
}

void PoorCpuMaterialSwaper::SwapMaterials() {
    if (!graphicsQualityService_->IsWeakCPU()) {
        return;
    }
    if (materialToReplace.empty()) {
        engine::log::Info("PoorCpuMaterialSwaper: Material to replace is null");
    }
    // Asked for even when materialToReplace is empty, so that both missing names are logged in one
    // run.
    const std::shared_ptr<engine::Material> replacement = Replacement();
    // Without a replacement a matching renderer would be left with nothing to draw.
    if (materialToReplace.empty() || !replacement) {
        return;
    }
    for (engine::Renderer* renderer :
         gameObject()->GetWorld().FindObjectsOfType<engine::Renderer>()) {
        const std::shared_ptr<engine::Material> material = renderer->SharedMaterial();
        if (!material) {
            engine::log::Info("PoorCpuMaterialSwaper: GameObject " +
                              renderer->gameObject()->Name() + " sharedMaterial is null");
        } else if (material->Name() == materialToReplace) {
            // A later map event then sees the replacement's name on this renderer and leaves it
            // alone, unless both names are equal.
            renderer->SetSharedMaterial(replacement);
        }
    }
}

}  // namespace game

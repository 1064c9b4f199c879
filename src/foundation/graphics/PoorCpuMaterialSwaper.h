#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/graphics/IGraphicsQualityService.h"

namespace engine {
class Material;
}

namespace game {

// On weak graphics hardware, swaps one heavy material for a cheaper one in every renderer of
// the loaded scenes once the map has initialised. Materials are compared by name; the cheap
// one is named in the scene file with the shader it draws with, and every swapped renderer
// shares that one material.
class PoorCpuMaterialSwaper : public engine::Component, public engine::IInjectable {
public:
    // Material names; empty when not set.
    std::string materialToReplace;
    std::string replaceWithMaterial;
    // The registered shader the cheap material draws with.
    std::string replaceWithShader;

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
    // The cheap material, made once; null (logged) when it is not fully named.
    std::shared_ptr<engine::Material> Replacement();

    IMap* map_ = nullptr;
    IGraphicsQualityService* graphicsQualityService_ = nullptr;
    engine::ScopedSubscription mapInitialized_;
    std::shared_ptr<engine::Material> replacement_;
};

}  // namespace game

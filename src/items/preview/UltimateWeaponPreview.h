#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class EquipmentConfig;
class IAssets;
class IRendererFlash;

// The previewed ultimate's own model on the equipment figure, on the interface layer.
class UltimateWeaponPreview final : public engine::Component, public engine::IInjectable {
public:
    static constexpr int kInterfaceLayer = 5;

    engine::Ref<engine::Transform> previewHolder;
    std::string defaultMaterial;
    std::string silluetteMaterial;
    engine::Ref<IRendererFlash> flashComponent;

    static void Describe(engine::Schema<UltimateWeaponPreview>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAssets& assets);

    // Replaces the shown model with the configuration's preview model.
    void Show(const EquipmentConfig& config);
    void Hide();
    // Both ignored while no model is shown.
    void EnableSilluette(bool value);
    void OnUpgrade();

    engine::MeshRenderer* ShownRenderer() const { return meshRenderer_.Get(); }

private:
    IAssets* assets_ = nullptr;
    engine::Ref<engine::MeshRenderer> meshRenderer_;
};

}  // namespace game

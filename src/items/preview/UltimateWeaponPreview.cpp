/*
 * Puts one model at a time under a holder and changes the look of its mesh. Show loads and places
 * the model and keeps its renderer in meshRenderer_, which EnableSilluette and OnUpgrade then work
 * on, so Show has to come first. Construct supplies the asset service that Show needs to load
 * anything.
 */
#include "items/preview/UltimateWeaponPreview.h"

#include <memory>

#include "assets/IAssets.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/audiofx/IRendererFlash.h"

namespace game {

void UltimateWeaponPreview::Describe(engine::Schema<UltimateWeaponPreview>& s) {
    s.Field("previewHolder", &UltimateWeaponPreview::previewHolder);
    s.Field("defaultMaterial", &UltimateWeaponPreview::defaultMaterial);
    s.Field("silluetteMaterial", &UltimateWeaponPreview::silluetteMaterial);
    s.Field("flashComponent", &UltimateWeaponPreview::flashComponent);
}

void UltimateWeaponPreview::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &UltimateWeaponPreview::Construct);
}

void UltimateWeaponPreview::Construct(IAssets& assets) {
    assets_ = &assets;
}

void UltimateWeaponPreview::Show(const EquipmentConfig& config) {
    gameObject()->SetActive(true);
    // Forgotten before any early return, so a failed or empty show leaves no renderer of the
    // previous model to work on.
    meshRenderer_.Reset();
    engine::Transform* holder = previewHolder.Get();
    if (holder == nullptr) {
        return;
    }
    // Cleared before the model path is checked, so a configuration without a preview model leaves
    // the holder empty.
    holder->gameObject()->DestroyChildren();
    if (config.previewModel.empty() || assets_ == nullptr) {
        return;
    }
    const std::shared_ptr<engine::Template> model =
        assets_->Load<engine::Template>(config.previewModel);
    // A failed load and a failed instantiation both end as null and share the error below.
    engine::GameObject* shown =
        model != nullptr ? assets_->Instantiate(*model, engine::Vector3::zero, holder) : nullptr;
    if (shown == nullptr) {
        engine::log::Error("The preview model \"" + config.previewModel + "\" of \"" + config.Id +
                           "\" could not be made");
        return;
    }
    shown->SetLayerRecursively(kInterfaceLayer);
    // One renderer is kept, so the silhouette and the flash reach a single mesh even if the model
    // has several.
    meshRenderer_ = shown->GetComponentInChildren<engine::MeshRenderer>(true);
}

// The model and its renderer are kept, so the look can still be changed while hidden.
void UltimateWeaponPreview::Hide() {
    gameObject()->SetActive(false);
}

void UltimateWeaponPreview::EnableSilluette(bool value) {
    if (engine::MeshRenderer* renderer = meshRenderer_.Get()) {
        // Show does not choose a material itself, so a new model keeps its own until this is
        // called.
        renderer->SetSharedMaterial(
            std::make_shared<engine::Material>(value ? silluetteMaterial : defaultMaterial));
    }
}

void UltimateWeaponPreview::OnUpgrade() {
    engine::MeshRenderer* renderer = meshRenderer_.Get();
    if (IRendererFlash* flash = flashComponent.Get(); flash != nullptr && renderer != nullptr) {
        flash->Flash({renderer});
    }
}

}  // namespace game

/*
 * Swaps the material on the weapon model's live renderers and flashes them, looking the renderers
 * up through the CombatWeaponView on the same object at each call, so a rebuilt model needs no
 * notice here.
 */
#include "items/preview/CombatWeaponPreview.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IRendererFlash.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/CombatWeaponVisual.h"

namespace game {

void CombatWeaponPreview::Describe(engine::Schema<CombatWeaponPreview>& s) {
    s.Field("sillueteMaterial", &CombatWeaponPreview::sillueteMaterial);
    s.Field("defaultMaterial", &CombatWeaponPreview::defaultMaterial);
    s.Field("flashComponent", &CombatWeaponPreview::flashComponent);
}

std::vector<engine::Renderer*> CombatWeaponPreview::Renderers() const {
    std::vector<engine::Renderer*> renderers;
    const auto* view = gameObject()->GetComponent<CombatWeaponView>();
    // No view or no visual yet gives an empty list, which makes both public methods leave the
    // model alone.
    const CombatWeaponVisual* visual = view != nullptr ? view->Visual() : nullptr;
    if (visual == nullptr) {
        return renderers;
    }
    for (const engine::Ref<engine::MeshRenderer>& renderer : visual->meshRenderers) {
        if (engine::MeshRenderer* live = renderer.Get()) {
            renderers.push_back(live);
        }
    }
    return renderers;
}

void CombatWeaponPreview::EnableSilluette(bool value) {
    // One material object is shared by all parts of the model.
    const auto material =
        std::make_shared<engine::Material>(value ? sillueteMaterial : defaultMaterial);
    for (engine::Renderer* renderer : Renderers()) {
        renderer->SetSharedMaterial(material);
    }
}

void CombatWeaponPreview::OnUpgrade() {
    const std::vector<engine::Renderer*> renderers = Renderers();
    // Flash is not called with an empty list, as when the model has no visual.
    if (IRendererFlash* flash = flashComponent.Get(); flash != nullptr && !renderers.empty()) {
        flash->Flash(renderers);
    }
}

}  // namespace game

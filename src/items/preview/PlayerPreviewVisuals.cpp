/*
 * Dresses the preview body and decides which of its renderers show as silhouettes. EnableSilluette
 * puts on the worn set, then the previewed piece, resets the body materials and finally gives the
 * silhouette to the head and the other body parts. The previewed piece's renderer is remembered in
 * activeRenderer_ for OnUpgrade to flash later.
 */
#include "items/preview/PlayerPreviewVisuals.h"

#include <memory>

#include "config/records/EquipmentConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Material.h"
#include "foundation/contracts/audiofx/IRendererFlash.h"
#include "foundation/utils/RenderExtensions.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

namespace {

// Materials are named by address; the headless renderer knows them by name.
std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) {
    return std::make_shared<engine::Material>(name);
}

bool IsBodyPiece(const EquipmentConfig& config) {
    const ItemType type = config.GetType();
    return type != ItemType::Weapon && type != ItemType::Ultimate;
}

}  // namespace

void PlayerPreviewVisuals::Describe(engine::Schema<PlayerPreviewVisuals>& s) {
    s.Base<CharacterVisuals>();
    s.Field("headRenderer", &PlayerPreviewVisuals::headRenderer);
    s.Field("silluetteMaterial", &PlayerPreviewVisuals::silluetteMaterial);
    s.Field("flashComponent", &PlayerPreviewVisuals::flashComponent);
}

void PlayerPreviewVisuals::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerPreviewVisuals::Construct);
}

void PlayerPreviewVisuals::Construct(IPlayerCoreFacade& playerCore) {
    playerCore_ = &playerCore;
}

PlayerEquipment* PlayerPreviewVisuals::Equipment() {
    // The player may not exist yet when the preview is injected, so it is looked up on use. A
    // found component is cached; a failed lookup leaves the cache empty and the next call tries
    // again.
    if (!playerEquipment_ && playerCore_ != nullptr) {
        if (PlayerBehaviour* player = playerCore_->PlayerProvider().GetPlayer()) {
            playerEquipment_ = player->GetPlugin<PlayerEquipment>();
        }
    }
    return playerEquipment_.Get();
}

void PlayerPreviewVisuals::EnableSilluette(const EquipmentConfig* equipmentConfig) {
    // Without a player the worn list is empty, and a previewed body piece is still put on.
    PlayerEquipment* equipment = Equipment();
    EnableSilluette(equipmentConfig, equipment != nullptr ? equipment->GatherAllEquipment()
                                                          : std::vector<const EquipmentConfig*>{});
}

void PlayerPreviewVisuals::EnableSilluette(const EquipmentConfig* equipmentConfig,
                                           const std::vector<const EquipmentConfig*>& worn) {
    DisplayEquipment(worn, true);
    const auto* body = dynamic_cast<const BodyEquipmentConfig*>(equipmentConfig);
    // The cast gives null for a null config or another record type; a weapon or ultimate is ruled
    // out as well, and in these cases the whole body becomes a silhouette.
    if (body != nullptr && IsBodyPiece(*body)) {
        // Comes after the worn set, so a worn piece of the same type isn't put on over the
        // previewed one.
        Equip(*body, false);
    }
    // Has to come before the silhouettes: both write slot 0, and the later write wins.
    SetAllDefault();
    EnableSillueteApart(body != nullptr && IsBodyPiece(*body) ? RendererOf(body->GetType())
                                                              : nullptr);
}

void PlayerPreviewVisuals::SetAllDefault() {
    for (engine::SkinnedMeshRenderer* renderer : BodyRenderers()) {
        Extensions::SetMaterial(*renderer, MaterialNamed(defaultMaterial), 0);
    }
}

void PlayerPreviewVisuals::SetAllSilluette() {
    for (engine::SkinnedMeshRenderer* renderer : BodyRenderers()) {
        Silhouette(renderer);
    }
}

void PlayerPreviewVisuals::EnableSillueteApart(engine::SkinnedMeshRenderer* renderer) {
    // The head isn't in BodyRenderers, so it is handled here for both outcomes below.
    Silhouette(headRenderer.Get());
    if (renderer == nullptr) {
        SetAllSilluette();
        return;
    }
    for (engine::SkinnedMeshRenderer* other : BodyRenderers()) {
        if (other != renderer) {
            Silhouette(other);
        }
    }
    // Slot 1 keeps the look the piece was just put on with: headless materials carry no
    // texture for the default material to take over.
    Extensions::SetMaterial(*renderer, MaterialNamed(silluetteMaterial), 0);
    activeRenderer_ = renderer;
}

void PlayerPreviewVisuals::OnUpgrade() {
    if (IRendererFlash* flash = flashComponent.Get()) {
        flash->Flash({activeRenderer_.Get()});
    }
}

void PlayerPreviewVisuals::Silhouette(engine::SkinnedMeshRenderer* renderer) {
    if (renderer != nullptr) {
        Extensions::SetMaterials(*renderer, MaterialNamed(silluetteMaterial));
    }
}

std::vector<engine::SkinnedMeshRenderer*> PlayerPreviewVisuals::BodyRenderers() const {
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    // Unset references are left out, so callers use the pointers without a test.
    for (const auto* ref : {&topRenderer, &pantsRenderer, &shoesRenderer, &glovesRenderer}) {
        if (engine::SkinnedMeshRenderer* renderer = ref->Get()) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

}  // namespace game

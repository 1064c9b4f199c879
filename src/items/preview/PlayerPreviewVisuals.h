#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/CharacterVisuals.h"

namespace game {

class EquipmentConfig;
class IPlayerCoreFacade;
class IRendererFlash;
class PlayerEquipment;

// The body of the equipment preview's figure: what the player wears drawn in silhouette, the
// previewed body piece in its own look, and the flash of that piece on an upgrade. It never
// follows the player's equipment by itself.
class PlayerPreviewVisuals final : public CharacterVisuals, public engine::IInjectable {
public:
    engine::Ref<engine::SkinnedMeshRenderer> headRenderer;
    std::string silluetteMaterial;
    engine::Ref<IRendererFlash> flashComponent;

    static void Describe(engine::Schema<PlayerPreviewVisuals>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerCoreFacade& playerCore);

    // The worn pieces in silhouette and the given one (none: nothing) in its own look.
    void EnableSilluette(const EquipmentConfig* equipmentConfig);
    void EnableSilluette(const EquipmentConfig* equipmentConfig,
                         const std::vector<const EquipmentConfig*>& worn);
    // Everything in silhouette but the renderer's own-look slot; none: everything.
    void EnableSillueteApart(engine::SkinnedMeshRenderer* renderer);
    void SetAllDefault();
    void SetAllSilluette();
    void OnUpgrade();
    // The player's equipment plugin, taken on first use; null without a player.
    PlayerEquipment* Equipment();

    engine::SkinnedMeshRenderer* ActiveRenderer() const { return activeRenderer_.Get(); }

private:
    std::vector<engine::SkinnedMeshRenderer*> BodyRenderers() const;
    void Silhouette(engine::SkinnedMeshRenderer* renderer);

    IPlayerCoreFacade* playerCore_ = nullptr;
    engine::Ref<PlayerEquipment> playerEquipment_;
    engine::Ref<engine::SkinnedMeshRenderer> activeRenderer_;
};

}  // namespace game

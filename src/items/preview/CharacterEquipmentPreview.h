#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "items/preview/CharacterPreview.h"

namespace game {

class CombatWeaponPreview;
class EquipmentConfig;
class IAssets;
class PlayerPreviewVisuals;
class UltimateWeaponPreview;
struct AnimationArgs;
struct PreviewAnimation;

// The equipment preview's figure: one piece in its own look on the figure, everything else
// worn in silhouette, the weapon or ultimate model when the piece is one, the piece's
// entrance, and a punch and flash on an upgrade. It never goes back to idle by itself.
class CharacterEquipmentPreview final : public CharacterPreview {
public:
    static constexpr float kUpgradePunch = 0.1F;
    static constexpr float kUpgradePunchSeconds = 0.3F;
    static constexpr int kUpgradePunchVibrato = 10;
    static constexpr float kUpgradePunchElasticity = 1.0F;

    engine::Ref<PlayerPreviewVisuals> playerVisuals;
    engine::Ref<UltimateWeaponPreview> ultimateWeaponPreview;

    static void Describe(engine::Schema<CharacterEquipmentPreview>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPreview(IAssets& assets);

    void Setup(const EquipmentConfig& equipmentConfig, engine::Transform* pivot);
    void Upgrade();
    void PreparePreviewAnimation(const EquipmentConfig& equipmentConfig);
    void PlayPreviewAnimation(const PreviewAnimation& previewAnimation);

    // The weapon placed for the piece and the piece's two preview clips played in turn.
    void OnEquip(ItemType type) override;
    void OnProcess() override {}

    const EquipmentConfig* PreviewedConfig() const { return equipmentConfig_; }

private:
    CombatWeaponPreview* WeaponPreview() const;
    void PlayPreviewClips();
    void Run(engine::Tween tween, const AnimationArgs& args);

    IAssets* assets_ = nullptr;
    const EquipmentConfig* equipmentConfig_ = nullptr;
    engine::Ref<engine::Transform> pivot_;
};

}  // namespace game

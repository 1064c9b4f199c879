#pragma once

#include <vector>

#include "config/balance/TrinketsRarity.h"
#include "config/records/TrinketConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {
class LegacyAnimation;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class TrinketItemWidget;
class TrinketsCostWidget;

// What the large icon of the enhancer shows on a selection or an upgrade: a flash only where
// a new look starts, a punch and a shake; all on unscaled time, the game being paused.
class IconAnimations : public engine::Component {
public:
    static constexpr engine::Vector3 shakeStrengthIcon{0.0f, 0.0f, 8.0f};

    engine::Ref<engine::RectTransform> iconPreview;  // set in the layout
    engine::Ref<engine::LegacyAnimation> animationPlayer;
    engine::AssetRef<engine::AnimationClip> iconFlashAnimation;
    engine::Ref<engine::ParticleSystem> previewVfxBack;
    engine::Ref<engine::ParticleSystem> previewVfxFront;

    static void Describe(engine::Schema<IconAnimations>& s);

    int Flashes() const { return flashes_; }

protected:
    void AnimateIconUpgrade(bool flash);

private:
    int flashes_ = 0;
};

class TrinketsAnimations final : public IconAnimations {
public:
    static constexpr engine::Vector3 shakeStrengthTrinketItemWidget{0.0f, 0.0f, 0.5f};

    static void Describe(engine::Schema<TrinketsAnimations>& s) { s.Base<IconAnimations>(); }

    void OnUpgrade(TrinketItemWidget* widget, TrinketType type, TrinketsRarity rarity);
    // Animates only a change; the first selection of Lighter does not animate.
    void OnTrinketSelected(TrinketType type);
    void AnimateCostsWidgets(const std::vector<TrinketsCostWidget*>& costWidgets);

private:
    TrinketType selectedTrinket_ = TrinketType::Lighter;
};

class CharmsAnimations final : public IconAnimations {
public:
    static void Describe(engine::Schema<CharmsAnimations>& s) { s.Base<IconAnimations>(); }

    // Flashes when the level changes the charm's look.
    void OnUpgrade(const CharmConfig* charm, int level);
};

}  // namespace game

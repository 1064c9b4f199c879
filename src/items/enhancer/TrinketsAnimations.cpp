/*
 * Plays the enhancer's tweens, clip and particles. Trinket and charm upgrades meet in
 * AnimateIconUpgrade, where a breakpoint adds the flash to the usual icon movement. Punch and
 * Shake do not end earlier tweens on their target, so callers run Finish first.
 */
#include "items/enhancer/TrinketsAnimations.h"

#include "config/records/TrinketsDatabase.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "items/enhancer/TrinketItemWidget.h"
#include "items/enhancer/TrinketsCostWidget.h"

namespace game {
namespace {

void Finish(engine::Transform& target) {
    // Works on the whole target, not on one kind of tween, so it belongs before a group of them:
    // between Punch and Shake it would end the punch just started.
    engine::TweenManager::Current().KillTarget(&target, true);
}

void Punch(engine::Transform& target, float amount, float duration, int vibrato, engine::Ease ease,
           float delay = 0.0f) {
    engine::DoPunchScale(target, {amount, amount, amount}, duration, vibrato, 1.0f)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true);
}

void Shake(engine::Transform& target, float duration, const engine::Vector3& strength) {
    engine::DoShakeRotation(target, duration, strength, 5, 90.0f, true)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

void Play(engine::ParticleSystem* vfx) {
    if (vfx != nullptr) {
        vfx->Play();
    }
}

}  // namespace

void IconAnimations::Describe(engine::Schema<IconAnimations>& s) {
    s.Field("iconPreview", &IconAnimations::iconPreview);
    s.Field("animationPlayer", &IconAnimations::animationPlayer);
    s.Field("iconFlashAnimation", &IconAnimations::iconFlashAnimation);
    s.Field("previewVfxBack", &IconAnimations::previewVfxBack);
    s.Field("previewVfxFront", &IconAnimations::previewVfxFront);
}

void IconAnimations::AnimateIconUpgrade(bool flash) {
    if (flash) {
        // Counts each requested flash, even when the clip or its player is not set.
        ++flashes_;
        const engine::AnimationClip* clip = iconFlashAnimation.Get();
        if (engine::LegacyAnimation* player = animationPlayer.Get(); player && clip) {
            player->Play(clip->name);
        }
        Play(previewVfxFront.Get());
    }
    if (engine::RectTransform* icon = iconPreview.Get()) {
        Finish(*icon);
        Punch(*icon, -0.15f, 0.8f, 5, engine::Ease::OutSine);
        Shake(*icon, 0.3f, shakeStrengthIcon);
    }
    Play(previewVfxBack.Get());
}

void TrinketsAnimations::OnUpgrade(TrinketItemWidget* widget, TrinketType type,
                                   TrinketsRarity rarity) {
    (void)type;
    // The preview icon is animated before the widget is tested, so an upgrade without a cell still
    // gets its feedback there.
    AnimateIconUpgrade(TrinketsDatabase::IsRarityBreakpoint(rarity));
    if (widget == nullptr) {
        return;
    }
    engine::Transform& slot = *widget->transform();
    Finish(slot);
    Punch(slot, -0.02f, 0.4f, 5, engine::Ease::OutSine);
    Shake(slot, 0.15f, shakeStrengthTrinketItemWidget);
    widget->PlayParticles();
    widget->AnimateStars();
}

void TrinketsAnimations::OnTrinketSelected(TrinketType type) {
    // Selecting the same trinket again does not replay the movement. The new type is stored before
    // the icon is looked up, so it is remembered even without an icon.
    if (type == selectedTrinket_) {
        return;
    }
    selectedTrinket_ = type;
    engine::RectTransform* icon = iconPreview.Get();
    if (icon == nullptr) {
        return;
    }
    Finish(*icon);
    Punch(*icon, -0.15f, 0.2f, 10, engine::Ease::OutSine);
    // The icon jumps to a tilt of 10 degrees and turns back to zero, so it ends upright whatever
    // angle an interrupted tween left. This has to follow Finish, which could otherwise end the
    // new rotation.
    icon->SetLocalEulerAngles({0.0f, 0.0f, -10.0f});
    engine::DoLocalRotate(*icon, {0.0f, 0.0f, 0.0f}, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

void TrinketsAnimations::AnimateCostsWidgets(const std::vector<TrinketsCostWidget*>& costWidgets) {
    for (std::size_t k = 0; k < costWidgets.size(); ++k) {
        if (costWidgets[k] == nullptr) {
            continue;
        }
        engine::Transform& cell = *costWidgets[k]->transform();
        Finish(cell);
        // The delay makes the cells move in a wave: 0 for the first, 0.03 for the second, 0.06 for
        // the third. A null cell is skipped but keeps its place in the timing.
        Punch(cell, -0.08f, 0.2f, 10, engine::Ease::OutBack, static_cast<float>(k) * 0.03f);
    }
}

void CharmsAnimations::OnUpgrade(const CharmConfig* charm, int level) {
    // Without a charm config the icon still moves, just without the flash.
    AnimateIconUpgrade(charm != nullptr && charm->IsShapeBreakpoint(level));
}

}  // namespace game

/*
 * Shows and hides the loot badges through the alpha of their canvas group, and announces an
 * appearance with a sound and a counter.
 */
#include "expeditions/ui/LootBadges.h"

#include "expeditions/ui/EventSound.h"

namespace game {

void LootBadgeWidget::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0F);
    }
}

void LootBadgeWidget::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0F);
    }
}

// A badge with no canvas group reads as hidden, and any alpha above zero counts as shown.
bool LootBadgeWidget::Shown() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group != nullptr && group->Alpha() > 0.0F;
}

void LootBadgeWidget::Appear(SoundEventKey Events::*sound) {
    Show();
    PlayEventSound(GetSounds(), sound);
    ++appearances_;
}

void BonusStickerWidget::Describe(engine::Schema<BonusStickerWidget>& s) {
    // The field is declared in the base class, so its member pointer has the base's type; the cast
    // turns it into one of the derived widget.
    s.Field("canvasGroup", static_cast<engine::Ref<engine::CanvasGroup> BonusStickerWidget::*>(
                               &BonusStickerWidget::canvasGroup));
    s.Field("audible", &BonusStickerWidget::audible);
}

void VipBadgeWidget::Describe(engine::Schema<VipBadgeWidget>& s) {
    s.Field("canvasGroup", static_cast<engine::Ref<engine::CanvasGroup> VipBadgeWidget::*>(
                               &VipBadgeWidget::canvasGroup));
}

}  // namespace game

#include "expeditions/ui/LootBadges.h"

#include "foundation/contracts/audiofx/ISounds.h"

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

bool LootBadgeWidget::Shown() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group != nullptr && group->Alpha() > 0.0F;
}

void LootBadgeWidget::Appear(const char* sound) {
    Show();
    if (ISounds* sounds = GetSounds(); sounds != nullptr && sound != nullptr) {
        sounds->Play2D(sound, {});
    }
    ++appearances_;
}

void BonusStickerWidget::Describe(engine::Schema<BonusStickerWidget>& s) {
    s.Field("canvasGroup", static_cast<engine::Ref<engine::CanvasGroup> BonusStickerWidget::*>(
                               &BonusStickerWidget::canvasGroup));
    s.Field("audible", &BonusStickerWidget::audible);
}

void VipBadgeWidget::Describe(engine::Schema<VipBadgeWidget>& s) {
    s.Field("canvasGroup", static_cast<engine::Ref<engine::CanvasGroup> VipBadgeWidget::*>(
                               &VipBadgeWidget::canvasGroup));
}

}  // namespace game

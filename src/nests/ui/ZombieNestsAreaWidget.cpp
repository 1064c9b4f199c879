/*
 * Looks up one level widget by zero-based slot and passes whole-card changes on to every level
 * widget, skipping empty references.
 */
#include "nests/ui/ZombieNestsAreaWidget.h"

namespace game {

void ZombieNestsAreaWidget::Describe(engine::Schema<ZombieNestsAreaWidget>& s) {
    s.Field("levelWidgets", &ZombieNestsAreaWidget::levelWidgets);
}

ZombieNestsLevelWidget* ZombieNestsAreaWidget::LevelWidget(int slot) const {
    // With five widgets, slots 0 to 4 pass while -1 and 5 give null. A valid slot can still give
    // null when its reference is empty.
    if (slot < 0 || slot >= LevelCount()) {
        return nullptr;
    }
    return levelWidgets[static_cast<std::size_t>(slot)].Get();
}

void ZombieNestsAreaWidget::HideCompletedLevels() {
    for (const engine::Ref<ZombieNestsLevelWidget>& level : levelWidgets) {
        if (ZombieNestsLevelWidget* widget = level.Get()) {
            widget->HideCompletedLevels();
        }
    }
}

void ZombieNestsAreaWidget::RestoreLevelWidgets() {
    for (const engine::Ref<ZombieNestsLevelWidget>& level : levelWidgets) {
        if (ZombieNestsLevelWidget* widget = level.Get()) {
            widget->Restore();
        }
    }
}

}  // namespace game

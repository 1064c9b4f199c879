/*
 * Sets up one difficulty button of a snapping carousel. Setup stores the lock state and number,
 * writes the number and picks the matching background address, while the glow is switched
 * separately and is left alone by Setup.
 */
#include "expeditions/bosses/BossDifficultyButtonWidget.h"

#include <string>

#include "expeditions/map/ShowObject.h"

namespace game {

void BossDifficultyButtonWidget::Describe(engine::Schema<BossDifficultyButtonWidget>& s) {
    // Includes the scroll widget's own described fields; the lines below add only this class's.
    s.Base<SnapScrollWidget>();
    s.Field("background", &BossDifficultyButtonWidget::background);
    s.Field("levelText", &BossDifficultyButtonWidget::levelText);
    s.Field("unlockedSprite", &BossDifficultyButtonWidget::unlockedSprite);
    s.Field("lockedSprite", &BossDifficultyButtonWidget::lockedSprite);
    s.Field("glow", &BossDifficultyButtonWidget::glow);
}

void BossDifficultyButtonWidget::Setup(bool isLocked, int levelNumber) {
    isLocked_ = isLocked;
    levelNumber_ = levelNumber;
    // Only the address is recorded here, and ShownBackground reports it.
    shownBackground_ = isLocked ? lockedSprite : unlockedSprite;
    if (engine::Text* text = levelText.Get()) {
        text->SetText(std::to_string(levelNumber));
    }
}

void BossDifficultyButtonWidget::SetGlowState(bool value) {
    SetShown(glow, value);
}

}  // namespace game

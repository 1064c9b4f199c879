/*
 * Shows and hides a panel that breaks an item-find value into three signed texts. Show fills the
 * texts and then turns the panel on; Hide and IsShown work on the panel alone, so its active flag
 * is the only record of whether the breakdown is open. A missing text or panel is skipped.
 */
#include "ui/widgets/BossInfoWidget.h"

#include <string>

#include "foundation/utils/NumberText.h"

namespace game {

namespace {

void WriteSummand(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) {
        target->SetText("+" + value);
    }
}

}  // namespace

void BossInfoWidget::Describe(engine::Schema<BossInfoWidget>& s) {
    s.Field("panel", &BossInfoWidget::panel);
    s.Field("playerItemFindText", &BossInfoWidget::playerItemFindText);
    s.Field("difficultyBonusText", &BossInfoWidget::difficultyBonusText);
    s.Field("baseItemFindText", &BossInfoWidget::baseItemFindText);
}

void BossInfoWidget::Show(const BossItemFindSummands& summands) {
    WriteSummand(playerItemFindText, Extensions::ToPrettyNumber(summands.playerItemFind));
    WriteSummand(difficultyBonusText, std::to_string(summands.difficultyBonus));
    WriteSummand(baseItemFindText, std::to_string(summands.baseItemFind));
    // The panel goes on last, so it never appears with the numbers of an earlier boss.
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
}

void BossInfoWidget::Hide() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

bool BossInfoWidget::IsShown() const {
    const engine::GameObject* shown = panel.Get();
    // A missing panel counts as hidden.
    return shown != nullptr && shown->ActiveSelf();
}

}  // namespace game

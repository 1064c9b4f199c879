/*
 * Writes the separate summands of item find into a panel and shows it for the button that was
 * tapped. BossTooltip passes its own transform to Show, which reads the values afresh, so the
 * panel holds the figures of that moment and does not follow later changes. While enabled, the
 * panel listens to the carousel and hides on a new index, which keeps the figures of a former
 * difficulty off the screen.
 */
#include "expeditions/bosses/BossInfoWidget.h"

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossFightCalculatorService.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "expeditions/bosses/BossDifficultySnapScrollView.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"

namespace game {

void BossInfoWidget::Describe(engine::Schema<BossInfoWidget>& s) {
    s.Base<InfoWidget>();
    s.Field("itemFindText", &BossInfoWidget::itemFindText);
    s.Field("difficultyText", &BossInfoWidget::difficultyText);
    s.Field("baseText", &BossInfoWidget::baseText);
    s.Field("difficultyScrollView", &BossInfoWidget::difficultyScrollView);
}

void BossInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    InfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossInfoWidget::Construct);
}

void BossInfoWidget::Construct(IBossFacade& bossFacade, IPlayerCoreFacade& playerCore) {
    bossFacade_ = &bossFacade;
    playerCore_ = &playerCore;
}

void BossInfoWidget::Show(engine::Transform& target) {
    // The panel is animated in even when Construct has not run; its texts then keep what they
    // held.
    AnimateShow(target);
    if (bossFacade_ == nullptr || playerCore_ == nullptr) {
        return;
    }
    const EnemyType boss = bossFacade_->CurrentBossType();
    IBossFightCalculatorService& calculator = bossFacade_->Calculator();
    WriteSummand(itemFindText, playerCore_->Stats().GetStat(PlayerStatTypeId::ItemFind));
    // The difficulty comes from the facade and not from the carousel, so the facade must already
    // hold the selected one.
    WriteSummand(difficultyText, calculator.CalculateItemFindBonusForDifficulty(
                                     boss, bossFacade_->CurrentBossDifficulty()));
    WriteSummand(baseText, calculator.CalculateBaseItemFind(boss));
}

void BossInfoWidget::OnEnable() {
    InfoWidget::OnEnable();
    if (BossDifficultySnapScrollView* view = difficultyScrollView.Get()) {
        difficultyChanged_ =
            engine::ScopedSubscription(view->OnIndexChanged, [this](int) { Hide(); });
    }
}

void BossInfoWidget::OnDisable() {
    InfoWidget::OnDisable();
    // Assigning an empty subscription ends the current one, so a disabled panel no longer reacts;
    // OnEnable makes a new one.
    difficultyChanged_ = {};
}

void BossTooltip::Describe(engine::Schema<BossTooltip>& s) {
    s.Base<Button>();
    s.Field("bossInfoWidget", &BossTooltip::bossInfoWidget);
}

void BossTooltip::ClickPerformed() {
    Button::ClickPerformed();
    if (BossInfoWidget* panel = bossInfoWidget.Get()) {
        panel->Show(*transform());
    }
}

}  // namespace game

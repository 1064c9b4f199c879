/*
 * Rebuilds the row of pooled buttons for one boss and then hands the carousel its starting index.
 * Setup is a coroutine that waits for the pool once per level, so a second call can start while
 * the first is suspended; the setups_ counter tells them apart, and the older one stops at its
 * next check. Construct must have run before, since Setup uses the injected pointers unchecked.
 */
#include "expeditions/bosses/BossDifficultyWidget.h"

#include "assets/pools/IUiPool.h"
#include "combat/bosses/IBossFacade.h"
#include "expeditions/bosses/BossDifficultyButtonWidget.h"
#include "expeditions/bosses/BossDifficultySnapScrollView.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

void BossDifficultyWidget::Describe(engine::Schema<BossDifficultyWidget>& s) {
    s.Field("snapScrollView", &BossDifficultyWidget::snapScrollView);
}

void BossDifficultyWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossDifficultyWidget::Construct);
}

void BossDifficultyWidget::Construct(IUiPool& uiPool, IBossFacade& bossFacade,
                                     IPlayerCalculatorFacade& playerCalculator) {
    uiPool_ = &uiPool;
    bossFacade_ = &bossFacade;
    playerCalculator_ = &playerCalculator;
}

engine::Task<void> BossDifficultyWidget::Setup(EnemyType enemyType, int difficultyLevels) {
    const engine::LifetimeWatch alive = Watch();
    const int setup = ++setups_;
    for (const engine::Ref<BossDifficultyButtonWidget>& button : difficultyButtons_) {
        uiPool_->Put(button.Get());
    }
    difficultyButtons_.clear();
    BossDifficultySnapScrollView* view = snapScrollView.Get();
    if (view != nullptr) {
        view->Cleanup();
    }
    // Read once before the waits, so all levels are judged against the same power.
    const int playerPower = playerCalculator_->GetTotalCombatPower();
    int selected = 0;
    for (int level = 1; level <= difficultyLevels; ++level) {
        const int required =
            bossFacade_->Calculator().CalculateCombatPowerForDifficulty(enemyType, level);
        BossDifficultyButtonWidget* button = co_await uiPool_->TakeBossDifficultyButton();
        if (alive.Expired() || setup != setups_) {
            // A newer set-up owns the row; this one's button goes back.
            uiPool_->Put(button);
            co_return;
        }
        if (button == nullptr) {
            continue;
        }
        // Equal power still locks. With a player power of 500 and requirements of 300, 450 and
        // 500, levels 1 and 2 are open and 3 is locked, so selected ends at 2 and the carousel
        // gets index 1.
        const bool locked = required >= playerPower;
        if (!locked) {
            selected = level;
        }
        button->Setup(locked, level);
        difficultyButtons_.emplace_back(button);
        if (view != nullptr) {
            view->Add(*button);
        }
    }
    if (view != nullptr) {
        co_await view->Setup(selected - 1);
    }
}

}  // namespace game

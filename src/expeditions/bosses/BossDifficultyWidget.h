#pragma once

#include <vector>

#include "config/balance/EnemyType.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace game {

class BossDifficultyButtonWidget;
class BossDifficultySnapScrollView;
class IBossFacade;
class IPlayerCalculatorFacade;
class IUiPool;

// The boss dialog's row of difficulty buttons, pooled and rebuilt at each set-up.
class BossDifficultyWidget final : public Widget {
public:
    engine::Ref<BossDifficultySnapScrollView> snapScrollView;

    static void Describe(engine::Schema<BossDifficultyWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IUiPool& uiPool, IBossFacade& bossFacade,
                   IPlayerCalculatorFacade& playerCalculator);

    // A difficulty is locked when its boss combat power reaches the player's; the carousel
    // starts at the highest unlocked one (index -1 with none).
    engine::Task<void> Setup(EnemyType enemyType, int difficultyLevels);

    BossDifficultySnapScrollView* SnapScrollView() const { return snapScrollView.Get(); }
    const std::vector<engine::Ref<BossDifficultyButtonWidget>>& Buttons() const {
        return difficultyButtons_;
    }

private:
    IUiPool* uiPool_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    std::vector<engine::Ref<BossDifficultyButtonWidget>> difficultyButtons_;
    int setups_ = 0;
};

}  // namespace game

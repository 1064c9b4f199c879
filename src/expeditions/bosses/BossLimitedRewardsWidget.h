/*
 * Declares a widget that shows the reward tiles of one boss at one difficulty and keeps them in
 * two lists, one for resources and one for equipment. Construct supplies the pool, boss facade and
 * configs, whose pointers stay null until it runs. Setup is a task, so a second call can begin
 * before an earlier one has ended.
 */
#pragma once

#include <vector>

#include "config/balance/EnemyType.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Widget.h"

namespace game {

class BossLimitedEquipmentRewardWidget;
class BossLimitedResourceRewardWidget;
class IBossFacade;
class IConfigsService;
class IUiPool;

// The rare rewards of the selected difficulty, with how often each was received. A newer
// set-up supersedes one still waiting: only the newest one's tiles remain.
class BossLimitedRewardsWidget final : public Widget {
public:
    engine::Ref<engine::RectTransform> rewardsContent;

    static void Describe(engine::Schema<BossLimitedRewardsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    // The using line above keeps the base overloads of Construct visible, which this declaration
    // would otherwise hide.
    void Construct(IUiPool& uiPool, IBossFacade& bossFacade, IConfigsService& configs);

    engine::Task<void> Setup(EnemyType enemyType, int difficultyLevel);

    // Refers to the widget's own list, so a later change to the tiles shows through it.
    const std::vector<engine::Ref<BossLimitedResourceRewardWidget>>& ResourceTiles() const {
        return unlockedResources_;
    }
    const std::vector<engine::Ref<BossLimitedEquipmentRewardWidget>>& EquipmentTiles() const {
        return unlockedEquipment_;
    }

private:
    void Cleanup();
    void Place(engine::Component& tile);

    IUiPool* uiPool_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    std::vector<engine::Ref<BossLimitedResourceRewardWidget>> unlockedResources_;
    std::vector<engine::Ref<BossLimitedEquipmentRewardWidget>> unlockedEquipment_;
    int setups_ = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {

class BossAvatarWidget;
class BossDifficultyWidget;
class BossGuaranteedRewardsWidget;
class BossLimitedRewardsWidget;
class BossRequirementsWidget;
class IBossFacade;
class IConfigsService;
class IPlayerCalculatorFacade;

// Where a boss fight starts: the boss of one zone, its difficulties, the rewards and the
// requirements of the selected one, and the enter button. The selection itself lives in the
// boss data provider.
class ExpeditionBossDifficultyDialog final : public Dialog {
public:
    engine::Ref<BossAvatarWidget> bossAvatarWidget;
    engine::Ref<BossLimitedRewardsWidget> bossLimitedRewardsWidget;
    engine::Ref<BossGuaranteedRewardsWidget> bossGuaranteedRewardsWidget;
    engine::Ref<BossDifficultyWidget> bossDifficultyWidget;
    engine::Ref<BossRequirementsWidget> bossRequirementsWidget;
    engine::Ref<Button> closeButtonSecondary;
    std::string scrollSound;  // a sound event; optional

    static void Describe(engine::Schema<ExpeditionBossDifficultyDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    using Dialog::Open;
    void Construct(IBossFacade& bossFacade, IConfigsService& configs,
                   IPlayerCalculatorFacade& playerCalculator);

    // Opens once the zone's boss configuration is loaded; a zone without one is logged and
    // opens nothing. A newer Open wins over one still loading.
    engine::Task<void> Open(ExpeditionZoneName zoneName);
    void HandleDifficultyIndexChange(int index);

    // False while the shown boss lists no difficulty: there is nothing to enter.
    bool HasDifficulties() const { return difficulties_ > 0; }
    int ContentSetups() const { return contentSetups_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> SetupWidgets();

    IBossFacade* bossFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    int openings_ = 0;
    int difficulties_ = 0;
    int contentSetups_ = 0;
    engine::ScopedSubscription indexChanged_;
    engine::ScopedSubscription closePressed_;
};

}  // namespace game

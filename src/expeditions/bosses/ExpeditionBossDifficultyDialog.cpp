/*
 * Prepares the boss dialog for one zone and keeps its content in step with the selected
 * difficulty. Open loads the boss configuration, writes the boss, the zone and a starting
 * difficulty into the shared data provider, and only then fills the widgets and shows the dialog.
 * Scrolling to another difficulty writes the new selection and refills the widgets through the
 * same SetupWidgets. Both tasks wait for configurations, so each takes a number from its own
 * counter and drops out if the dialog is gone or a later call has raised that counter.
 */
#include "expeditions/bosses/ExpeditionBossDifficultyDialog.h"

#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/EnemyConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/bosses/BossAvatarWidget.h"
#include "expeditions/bosses/BossDifficultySnapScrollView.h"
#include "expeditions/bosses/BossDifficultyWidget.h"
#include "expeditions/bosses/BossGuaranteedRewardsWidget.h"
#include "expeditions/bosses/BossLimitedRewardsWidget.h"
#include "expeditions/bosses/BossRequirementsWidget.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/utils/EnumInfo.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

void ExpeditionBossDifficultyDialog::Describe(engine::Schema<ExpeditionBossDifficultyDialog>& s) {
    // closeButton is inherited, so its address has the base class's member pointer type; the cast
    // turns it into a member pointer of this class.
    s.Field("closeButton", static_cast<engine::Ref<Button> ExpeditionBossDifficultyDialog::*>(
                               &ExpeditionBossDifficultyDialog::closeButton));
    s.Field("bossAvatarWidget", &ExpeditionBossDifficultyDialog::bossAvatarWidget);
    s.Field("bossLimitedRewardsWidget", &ExpeditionBossDifficultyDialog::bossLimitedRewardsWidget);
    s.Field("bossGuaranteedRewardsWidget",
            &ExpeditionBossDifficultyDialog::bossGuaranteedRewardsWidget);
    s.Field("bossDifficultyWidget", &ExpeditionBossDifficultyDialog::bossDifficultyWidget);
    s.Field("bossRequirementsWidget", &ExpeditionBossDifficultyDialog::bossRequirementsWidget);
    s.Field("closeButtonSecondary", &ExpeditionBossDifficultyDialog::closeButtonSecondary);
    s.Field("scrollSound", &ExpeditionBossDifficultyDialog::scrollSound);
}

void ExpeditionBossDifficultyDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionBossDifficultyDialog::Construct);
}

void ExpeditionBossDifficultyDialog::Construct(IBossFacade& bossFacade, IConfigsService& configs,
                                               IPlayerCalculatorFacade& playerCalculator) {
    bossFacade_ = &bossFacade;
    configs_ = &configs;
    playerCalculator_ = &playerCalculator;
}

engine::Task<void> ExpeditionBossDifficultyDialog::Open(ExpeditionZoneName zoneName) {
    const engine::LifetimeWatch alive = Watch();
    // If a second Open starts while the first still loads, the first holds 1 and openings_ becomes
    // 2, so the first finds the mismatch after its wait and leaves the selection alone.
    const int opening = ++openings_;
    const auto config = co_await bossFacade_->Configs().GetBossLevelConfig(zoneName);
    // The lifetime test must come first: once the dialog is destroyed, openings_ may no longer be
    // read.
    if (alive.Expired() || opening != openings_) {
        co_return;
    }
    if (config == nullptr) {
        engine::log::Error("[ExpeditionBossDifficultyDialog] No boss configuration for zone " +
                           EnumText(zoneName) + ": nothing opened");
        co_return;
    }
    // HasDifficulties reads this count, and the enter button refuses while it is 0. A boss without
    // difficulties is logged but the dialog still opens.
    difficulties_ = config->DifficultiesCount();
    if (difficulties_ == 0) {
        engine::log::Error("[ExpeditionBossDifficultyDialog] The boss of zone " +
                           EnumText(zoneName) + " lists no difficulty: nothing can be entered");
    }
    // The selection must be complete before SetupWidgets runs, because that method takes no
    // arguments and reads boss, difficulty and zone back through the facade.
    IBossDataProviderService& selection = bossFacade_->DataProvider();
    selection.SetCurrentBossType(config->enemyType);
    selection.SetZoneName(zoneName);
    selection.SetCurrentBossDifficulty(bossFacade_->GetAvailableDifficultyForCP(
        playerCalculator_->GetTotalCombatPower(), *config));
    // Neither set-up is awaited, so the dialog opens without waiting for them to finish.
    SetupWidgets().Forget();
    if (BossDifficultyWidget* difficulties = bossDifficultyWidget.Get()) {
        difficulties->Setup(config->enemyType, difficulties_).Forget();
    }
    Dialog::Open();
}

engine::Task<void> ExpeditionBossDifficultyDialog::SetupWidgets() {
    const engine::LifetimeWatch alive = Watch();
    // Quick scrolling can leave several set-ups waiting at once; only the one whose number still
    // equals contentSetups_ fills the widgets.
    const int setup = ++contentSetups_;
    const EnemyType boss = bossFacade_->CurrentBossType();
    const int difficulty = bossFacade_->CurrentBossDifficulty();
    const auto enemyConfig = co_await configs_->GetEnemyConfigByType(boss);
    // A newer set-up started meanwhile holds the current difficulty; this one's is stale.
    if (alive.Expired() || setup != contentSetups_) {
        co_return;
    }
    if (BossLimitedRewardsWidget* limited = bossLimitedRewardsWidget.Get()) {
        limited->Setup(boss, difficulty).Forget();
    }
    if (BossGuaranteedRewardsWidget* guaranteed = bossGuaranteedRewardsWidget.Get()) {
        guaranteed->Setup(difficulty);
    }
    // Without an enemy configuration (logged by the configurations) the portrait stays.
    if (BossAvatarWidget* avatar = bossAvatarWidget.Get(); avatar != nullptr && enemyConfig) {
        avatar->Setup(*enemyConfig, bossFacade_->DataProvider().ZoneName());
    }
    if (BossRequirementsWidget* requirements = bossRequirementsWidget.Get()) {
        requirements->Setup();
    }
}

void ExpeditionBossDifficultyDialog::HandleDifficultyIndexChange(int index) {
    // A negative index stands for no difficulty, so the selection, content and sound stay as they
    // are.
    if (index < 0) {
        return;
    }
    // Indexes count from 0 and difficulties from 1, so index 2 selects difficulty 3. The store
    // comes first because SetupWidgets reads the difficulty back.
    bossFacade_->DataProvider().SetCurrentBossDifficulty(index + 1);
    SetupWidgets().Forget();
    if (!scrollSound.empty() && GetSounds() != nullptr) {
        GetSounds()->Play2D(scrollSound);
    }
}

void ExpeditionBossDifficultyDialog::OnEnable() {
    // The scroll view is reached through the difficulty widget, and either may be missing;
    // scrolling is then not followed, while the secondary close button is still wired below.
    BossDifficultyWidget* difficulties = bossDifficultyWidget.Get();
    if (BossDifficultySnapScrollView* view =
            difficulties != nullptr ? difficulties->SnapScrollView() : nullptr) {
        indexChanged_ = engine::ScopedSubscription(
            view->OnIndexChanged, [this](int index) { HandleDifficultyIndexChange(index); });
    }
    if (Button* button = closeButtonSecondary.Get()) {
        closePressed_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
}

void ExpeditionBossDifficultyDialog::OnDisable() {
    indexChanged_ = {};
    closePressed_ = {};
}

}  // namespace game

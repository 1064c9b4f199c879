/*
 * Builds the boss arena for the current zone, starts the boss introduction and hands over to
 * BossFightState. Build takes the zone configuration, then the boss-level configuration, then the
 * arena and the introduction inside it, each step needing the result of the one before. A missing
 * piece on that path throws, while a missing gameplay dialog is only logged. The services shared
 * with other build states sit in AbstractBuildExpeditionState.
 */
#include "flow/states/BuildBossFightState.h"

#include <memory>
#include <stdexcept>

#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "expeditions/progress/BossExpeditionStrategy.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "flow/states/BossFightState.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

BuildBossFightState::BuildBossFightState(
    IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain, IUIManager& uiManager,
    ISounds& sounds, INavigationService& navigationService, IZonesFacade& zonesFacade,
    IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade,
    IPlayerCoreFacade& playerCore, IExpeditionBuilder& expeditionBuilder,
    IExpeditionProgress& expeditionProgress, IBossFacade& bossFacade, IMap& map,
    ILoadingProgressCurtain& progressCurtain)
    : AbstractBuildExpeditionState(stateMachine, loadingCurtain, uiManager, sounds,
                                   navigationService, zonesFacade, analyticsService, premiumFacade,
                                   playerCore),
      expeditionBuilder_(expeditionBuilder),
      expeditionProgress_(expeditionProgress),
      bossFacade_(bossFacade),
      map_(map),
      progressCurtain_(progressCurtain) {}

// Returns true or throws; it has no path that returns false. The expedition strategy is set before
// the first check, so it stays in place even when the build then fails.
engine::Task<bool> BuildBossFightState::Build() {
    expeditionProgress_.SetStrategy<BossExpeditionStrategy>();
    const auto zoneConfig = zonesFacade_.GetCurrentZoneConfig();
    if (zoneConfig == nullptr) {
        throw std::runtime_error("the current zone has no configuration");
    }
    // The boss level is looked up by zone name alone; the current level index plays no part in the
    // choice and is only handed to the builder.
    const std::shared_ptr<const BossLevelConfig> bossLevelConfig =
        co_await bossFacade_.Configs().GetBossLevelConfig(zoneConfig->ZoneName);
    if (bossLevelConfig == nullptr) {
        throw std::runtime_error("the zone has no boss-level configuration");
    }
    // Runs after both configuration checks, so a zone that cannot offer a boss fight keeps its
    // current level progress.
    zonesFacade_.ResetCurrentLevelProgressSaveData();
    expeditionBuilder_.SetLevelIndex(zonesFacade_.CurrentLevelIndex());
    engine::GameObject* arena =
        co_await expeditionBuilder_.BuildBossFight(bossLevelConfig, zoneConfig->ZoneName);
    if (arena == nullptr) {
        throw std::runtime_error("the boss arena of " + bossLevelConfig->name +
                                 " could not be built");
    }
    // The introduction is searched for under the arena root, so an arena prefab has to carry the
    // component on the root or on one of its children.
    auto* introduction = arena->GetComponentInChildren<BossIntroduction>();
    if (introduction == nullptr) {
        throw std::runtime_error("the boss arena " + arena->Name() + " has no BossIntroduction");
    }
    map_.Init();
    // Not awaited: the build goes on and can finish while the introduction is still playing. An
    // await here would hold back the curtain and the change of state.
    introduction->StartIntroduction(bossLevelConfig->enemyType).Forget();
    if (auto* gameplayDialog = uiManager_.GetDialog<ExpeditionGameplayDialog>()) {
        gameplayDialog->SetPanInteractable(false);
    } else {
        // The fight can go on without the dialog, so this does not fail the build; only the pan
        // setting is skipped.
        engine::log::Error("[BuildBossFightState] The scene has no ExpeditionGameplayDialog");
    }
    progressCurtain_.HideWithDelay(0.3F).Forget();
    co_return true;
}

void BuildBossFightState::EnterNextState() {
    stateMachine_.Enter<BossFightState>();
}

// Reads the zone afresh instead of using a result of Build, and copes with a missing
// configuration, so it also works for a build that failed on exactly that. Level 2 of a zone
// without configuration gives "boss fight (no zone) level 2".
std::string BuildBossFightState::DescribeBuild() const {
    const auto zoneConfig = zonesFacade_.GetCurrentZoneConfig();
    return "boss fight " +
           (zoneConfig ? EnumText(zoneConfig->ZoneName) : std::string("(no zone)")) + " level " +
           std::to_string(zonesFacade_.CurrentLevelIndex());
}

}  // namespace game

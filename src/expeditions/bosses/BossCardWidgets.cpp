/*
 * Fills the two parts of a boss card, the portrait and the sticker, from data that arrives
 * asynchronously. The widgets share no state and can be set up independently once their Construct
 * has run. Each setup takes a lifetime watch before its first await and checks it after resuming,
 * because the widget may be destroyed while a load is pending. The portrait only reads its data,
 * while the sticker also writes the save record when it shows a boss as new.
 */
#include "expeditions/bosses/BossCardWidgets.h"

#include <algorithm>
#include <string>

#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/EnemyConfigs.h"
#include "expeditions/map/ShowObject.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/BossRecords.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void BossExpeditionAvatarWidget::Describe(engine::Schema<BossExpeditionAvatarWidget>& s) {
    s.Field("icon", &BossExpeditionAvatarWidget::icon);
    s.Field("nameText", &BossExpeditionAvatarWidget::nameText);
    s.Field("difficultyText", &BossExpeditionAvatarWidget::difficultyText);
}

void BossExpeditionAvatarWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossExpeditionAvatarWidget::Construct);
}

void BossExpeditionAvatarWidget::Construct(ILocalizationService& localization,
                                           IBossFacade& bossFacade, IConfigsService& configs) {
    localization_ = &localization;
    bossFacade_ = &bossFacade;
    configs_ = &configs;
}

engine::Task<void> BossExpeditionAvatarWidget::SetupForZone(ExpeditionZoneName zoneName) {
    // The watch is a local of the coroutine, so it can still be asked after the widget is gone;
    // touching a member first would not be possible then.
    const engine::LifetimeWatch alive = Watch();
    const auto boss = co_await bossFacade_->Configs().GetBossLevelConfig(zoneName);
    if (alive.Expired() || boss == nullptr) {
        co_return;
    }
    const auto enemy = co_await configs_->GetEnemyConfigByType(boss->enemyType);
    if (alive.Expired() || enemy == nullptr) {
        co_return;
    }
    // Setup takes the configuration by reference. Awaiting it here keeps the local enemy handle in
    // this frame until Setup has finished.
    co_await Setup(zoneName, *enemy);
}

engine::Task<void> BossExpeditionAvatarWidget::Setup(ExpeditionZoneName zoneName,
                                                     const EnemyConfig2& enemyConfig) {
    const engine::LifetimeWatch alive = Watch();
    // Everything needed from enemyConfig is read before the await below, so the icon and name
    // change at once and only the difficulty count follows later.
    icon_ = enemyConfig.smallIcon;
    if (engine::Text* text = nameText.Get()) {
        text->SetText(localization_->GetLocalizedString(enemyConfig.uniqueName));
    }
    const int unlocked =
        co_await bossFacade_->DataProvider().GetUnlockedDifficultiesAmount(zoneName);
    if (alive.Expired()) {
        co_return;
    }
    if (engine::Text* text = difficultyText.Get()) {
        TextValues values;
        // The shipped English text reads "{1}": the count fills both places.
        values[0] = std::to_string(unlocked);
        values[1] = values[0];
        text->SetText(localization_->GetLocalizedString("CURRENT_LVL_DIFFICULTY", values));
    }
}

void BossStickersWidget::Describe(engine::Schema<BossStickersWidget>& s) {
    s.Field("defaultSticker", &BossStickersWidget::defaultSticker);
    s.Field("newSticker", &BossStickersWidget::newSticker);
    s.Field("completedSticker", &BossStickersWidget::completedSticker);
}

void BossStickersWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossStickersWidget::Construct);
}

void BossStickersWidget::Construct(IBossFacade& bossFacade, ISaveDataService& saves) {
    bossFacade_ = &bossFacade;
    saves_ = &saves;
}

void BossStickersWidget::Show(const engine::Ref<engine::GameObject>& shown) {
    // Each sticker is compared with the chosen one, so showing one also hides the others, whatever
    // an earlier setup left visible.
    SetShown(defaultSticker, shown == defaultSticker);
    SetShown(newSticker, shown == newSticker);
    SetShown(completedSticker, shown == completedSticker);
}

engine::Task<void> BossStickersWidget::Setup(ExpeditionZoneName zoneName) {
    const engine::LifetimeWatch alive = Watch();
    // The statistics are held as a local copy. Clearing the flag therefore has to go through the
    // loaded save record further down, not through this object.
    const BossStatistics statistics =
        co_await bossFacade_->DataProvider().GetBossStatistics(zoneName);
    if (alive.Expired()) {
        co_return;
    }
    if (statistics.isNew) {
        // The sticker is shown before the flag is cleared, so it stays up for this setup, and a
        // later one that reads the cleared flag goes on to the completed check.
        Show(newSticker);
        const auto record = saves_->LoadData<ExpeditionsSaveData>();
        auto& all = record->bossStatistics;
        // The saved entry is found by enemy type. When none matches, nothing is changed or saved
        // and the new sticker is still shown.
        const auto entry = std::find_if(all.begin(), all.end(), [&](const BossStatistics& boss) {
            return boss.enemyType == statistics.enemyType;
        });
        if (entry != all.end()) {
            entry->isNew = false;
            saves_->SaveData(record);
        }
        co_return;
    }
    const bool completed =
        co_await bossFacade_->Rewards().IsAllLimitedRewardsGranted(statistics.enemyType, {});
    // The reward query is a second suspension, so the earlier lifetime check no longer covers it.
    if (!alive.Expired()) {
        Show(completed ? completedSticker : defaultSticker);
    }
}

}  // namespace game
